#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace runtime {

// The one source of randomness: numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// Plays back a fixed list of values, over and over (for tests).
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override {
        if (values_.empty()) return 0;
        const double v = values_[index_ % values_.size()];
        ++index_;
        return v;
    }

private:
    std::vector<double> values_;
    std::size_t index_ = 0;
};

} // namespace runtime
