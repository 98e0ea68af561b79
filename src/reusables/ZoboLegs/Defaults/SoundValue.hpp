#pragma once

#include "runtime/core/Error.hpp"

#include <string>
#include <utility>
#include <vector>

namespace zobolegs {

// A sound entry: one file name, a typed list of file names, or a general list (the background songs).
// The two list kinds are told apart because an override must be of the same kind as the default.
class SoundValue {
public:
    enum class Kind { Text, TextList, GeneralList };

    SoundValue() = default;
    static SoundValue text(std::string name) { return SoundValue(Kind::Text, {std::move(name)}); }
    static SoundValue textList(std::vector<std::string> names) {
        return SoundValue(Kind::TextList, std::move(names));
    }
    static SoundValue generalList(std::vector<std::string> names) {
        return SoundValue(Kind::GeneralList, std::move(names));
    }

    Kind kind() const { return kind_; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ != Kind::Text; }
    bool sameKindAs(const SoundValue& other) const { return kind_ == other.kind_; }

    const std::string& asText() const {
        if (!isText()) throw runtime::Error("SoundValue.asText() : the entry is a list, not a text.");
        return items_.front();
    }
    const std::vector<std::string>& asList() const {
        if (!isList()) throw runtime::Error("SoundValue.asList() : the entry is a text, not a list.");
        return items_;
    }

    bool operator==(const SoundValue&) const = default;

private:
    SoundValue(Kind kind, std::vector<std::string> items) : kind_(kind), items_(std::move(items)) {}

    Kind kind_ = Kind::Text;
    std::vector<std::string> items_{std::string()};
};

} // namespace zobolegs
