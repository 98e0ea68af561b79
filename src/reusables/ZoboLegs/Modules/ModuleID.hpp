#pragma once

#include <optional>
#include <string>

namespace zobolegs {

// A module's identity: domain, game and level numbers. All three start unset, and none can be read
// until all three are set (they name progress entries and help files, so a half identity is an error).
class ModuleID {
public:
    static inline const std::string UNSET_ERROR =
        "Cel putin una din proprietatile MODULE_ID nu a fost setata.";

    int indexDomeniu() const;
    int indexJoc() const;
    int indexNivel() const;
    void setIndexDomeniu(int value) { domain_ = value; }
    void setIndexJoc(int value) { game_ = value; }
    void setIndexNivel(int value) { level_ = value; }
    void set(int domain, int game, int level) {
        domain_ = domain;
        game_ = game;
        level_ = level;
    }
    bool complete() const { return domain_ && game_ && level_; }

private:
    int checked(const std::optional<int>& index) const;

    std::optional<int> domain_;
    std::optional<int> game_;
    std::optional<int> level_;
};

} // namespace zobolegs
