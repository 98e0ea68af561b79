#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zobolegs {

// The in-place shuffle every list of the game can use (the clock games scramble hour numbers with it).
struct PrototypeAddOns {
    // Nothing to install: shuffle is available to every vector from the start. Kept so that start-up
    // reads as the game's design describes it.
    static void initialize() {}

    // The draw shared by every shuffle: with `remaining` items left, the index round(r × (remaining − 1)),
    // halves rounded up, r from the run's random source. The two end items are therefore half as likely
    // as each inner one; the game's shuffles are meant to behave this way.
    static std::size_t drawIndex(std::size_t remaining);

    // Reorders the list in place: items are drawn one by one into a new order, which is then written
    // back, so the list keeps its identity and length.
    template <class T> static void shuffle(std::vector<T>& list) {
        std::vector<T> drawn = drawAll(list);
        for (auto& item : drawn)
            list.push_back(std::move(item));
    }

    // Empties `source` in drawn order into the returned list.
    template <class T> static std::vector<T> drawAll(std::vector<T>& source) {
        std::vector<T> drawn;
        drawn.reserve(source.size());
        while (!source.empty()) {
            const auto index = static_cast<std::ptrdiff_t>(drawIndex(source.size()));
            drawn.push_back(std::move(source[static_cast<std::size_t>(index)]));
            source.erase(source.begin() + index);
        }
        return drawn;
    }
};

} // namespace zobolegs
