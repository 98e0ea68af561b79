#pragma once

#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"

#include <memory>

namespace zobolegs {

// The lives of a game: one clip per life ("life_1" …), one hidden each time the child has made the
// set number of wrong answers. Placed in its corner once on the screen.
class GameLives : public FloatingTool, public ILives {
public:
    GameLives(ConstructionKey key, int livesCount, std::shared_ptr<LivesInitializer> settings);

    int lives() const override { return _lives; }
    // Stores the count; the clips and the mistake count stay as they are.
    void setLives(int lives) { _lives = lives; }
    bool wrongAnswer() override;
    // All lives back, with "life_1" to "life_3" shown and the mistake count full.
    void resetLives() override;

protected:
    void graphicsLoaded(runtime::Event& event) override;

private:
    void setLifeVisible(int life, bool visible);

    int _initialLives;
    int _lives;
    int _mistakesPerLife;
    int _mistakesCounter;
};

} // namespace zobolegs
