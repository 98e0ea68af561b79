#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"

namespace zobolegs {

// A game level.
class GameModule : public Module {
public:
    using Module::Module;

protected:
    // The mark of this level in the progress store, by the domain, game and level of MODULE_ID; read
    // from the store each time, so it is always what the store holds now.
    int levelMark() const;
    void setLevelMark(int mark);
};

} // namespace zobolegs
