/*
 * Counts wrong answers down and takes a life, with its clip, each time the count reaches 0. The
 * numbers come from the record at construction and are kept apart from the clips, so counting
 * works even when a clip is missing.
 */
#include "reusables/ZoboLegs/FloatingTools/GameLives.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"

namespace zobolegs {

namespace {

// An alignment that was never set gives no corner, and the overlay then stays where the record's
// location put it.
std::optional<runtime::Point> livesCorner(const std::string& alignment) {
    using F = FloatingToolInitializer;
    if (alignment == F::LEFT_TOP_ALIGN) return Defaults::LIVES_LEFT_TOP_POSITION;
    if (alignment == F::RIGHT_TOP_ALIGN) return Defaults::LIVES_RIGHT_TOP_POSITION;
    if (alignment == F::RIGHT_BOTTOM_ALIGN) return Defaults::LIVES_RIGHT_BOTTOM_POSITION;
    if (alignment == F::LEFT_BOTTOM_ALIGN) return Defaults::LIVES_LEFT_BOTTOM_POSITION;
    return std::nullopt;
}

} // namespace

GameLives::GameLives(ConstructionKey key, int livesCount, std::shared_ptr<LivesInitializer> settings)
    : FloatingTool(key, settings, "GameLives"), _initialLives(livesCount), _lives(livesCount),
      _mistakesPerLife(settings->mistakesPerLife()), _mistakesCounter(settings->mistakesPerLife()) {}

void GameLives::graphicsLoaded(runtime::Event& event) {
    // The base comes first because it applies the record's location, which the corner must
    // override.
    FloatingTool::graphicsLoaded(event);
    if (const auto clip = content())
        if (const auto corner = livesCorner(floatingToolInitializer()->alignment()))
            clip->setPosition(corner->x, corner->y);
}

void GameLives::setLifeVisible(int life, bool visible) {
    if (const auto clip = content())
        if (auto* child = clip->getChildByName("life_" + std::to_string(life))) child->setVisible(visible);
}

bool GameLives::wrongAnswer() {
    // With 2 mistakes per life and 3 lives, the first call goes from 2 to 1 and returns false; the
    // second reaches 0, refills the count to 2, hides "life_3", leaves 2 lives and returns true.
    if (--_mistakesCounter != 0) return false;
    _mistakesCounter = _mistakesPerLife;
    // Hidden before the count drops, since the current count is the number of the clip to hide.
    setLifeVisible(_lives, false);
    --_lives;
    return true;
}

void GameLives::resetLives() {
    _mistakesCounter = _mistakesPerLife;
    _lives = _initialLives;
    for (int life = 1; life <= 3; ++life)
        setLifeVisible(life, true);
}

} // namespace zobolegs
