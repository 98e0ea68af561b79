// The mascot's end of a game: the options over a translucent backdrop, their spoken labels, the
// bonus picture, and the centring that both use.
#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/FloatingTools/ZoboStates.hpp"
#include "reusables/ZoboLegs/Input/InputActivityDetector.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/SystemBrowser.hpp"

namespace zobolegs {

namespace {

// Stage size that the centring and the backdrop are computed against: the middle is x = 400, and
// half the height is 300.
constexpr double STAGE_WIDTH = 800;
constexpr double STAGE_HEIGHT = 600;

} // namespace

// Puts the mascot on the options frame, starts the spoken prompt and wraps that frame's buttons.
// The roll-over labels come later, when the prompt ends and attachOptionLabels runs.
void ZoboStates::showOptions(bool showNextLevelButton, bool replayGameFromTheStart,
                             bool chooseAnotherGameFromMarket) {
    silence();
    // A backdrop left by the bonus picture is reused. Adding one sends BACKGROUND_ADDED, whose
    // listener may unload the mascot, hence the check that follows.
    if (!background_) addBackground();
    if (unloaded()) return;
    replayGameFromTheStart_ = replayGameFromTheStart;
    chooseAnotherGameFromMarket_ = chooseAnotherGameFromMarket;
    stopPatienceTimer();
    // Buttons of an earlier call are unloaded before the frame changes, because they wrap child
    // clips of the frame shown until now.
    for (const auto& button : optionButtons_)
        button->unload();
    optionButtons_.clear();
    goToState(showNextLevelButton ? OPTIONS_NEXT_FRAME : OPTIONS_PREV_FRAME);
    releaseChooseSound();
    chooseOptionSound_ =
        AudioObject::create({Module::moduleSound("CHOOSE_OPTION_FILENAME")}, true,
                            AudioObject::DEFAULT_CHANNEL, false, AudioObject::DEFAULT_VOLUME);
    listen(*chooseOptionSound_, AudioObjectEvents::SEQUENCE_COMPLETE, &ZoboStates::attachOptionLabels);
    // Needs the clip to be on its new frame already, as the buttons are looked up among that
    // frame's children.
    createOptionButtons();
    scaleToCenter();
}

// Wraps the named child of the current frame as a button and returns null when the frame has no
// such child. The name is copied to the record because onOptionPressed and attachOptionLabels tell
// the buttons apart by it.
ButtonPtr ZoboStates::optionButton(const std::string& name) {
    const auto clip = content();
    auto adopted = clip ? runtime::childClip(*clip, name) : nullptr;
    if (!adopted) return nullptr;
    auto record = VisualObjectInitializer::create(adopted);
    record->setName(name);
    auto button = Button::create(record);
    listen(*button, InputEvent::PRESSED, &ZoboStates::onOptionPressed);
    optionButtons_.push_back(button);
    return button;
}

void ZoboStates::createOptionButtons() {
    optionButton("bt_repeat");
    // A frame with the next-level button offers no other-game button.
    if (!optionButton("bt_next")) optionButton("bt_main");
}

// Turns a press into the event for the button's name. A target that is not a VisualObject gives an
// empty name, which matches no branch, so no event is sent.
void ZoboStates::onOptionPressed(runtime::Event& event) {
    const auto* pressed = dynamic_cast<const VisualObject*>(event.target());
    const std::string name = pressed ? pressed->name() : "";
    // In the market mode bt_next leads to the store instead of the next level, so this test must
    // come before the general handling of bt_next.
    if (name == "bt_next" && chooseAnotherGameFromMarket_) {
        storeAction();
        return;
    }
    releaseChooseSound();
    if (name == "bt_repeat")
        dispatchEvent(REPLAY_LEVEL);
    else if (name == "bt_next")
        dispatchEvent(PLAY_NEXT_LEVEL);
    else if (name == "bt_main")
        dispatchEvent(CHOOSE_ANOTHER_GAME);
}

// Drops the prompt together with its listeners. If an option is pressed before the prompt ends,
// attachOptionLabels is therefore not called and the buttons stay without labels.
void ZoboStates::releaseChooseSound() {
    if (!chooseOptionSound_) return;
    // Moving the pointer out empties the member first, so a nested call returns at once, while the
    // local keeps the sound alive until unload() is done.
    const auto sound = std::move(chooseOptionSound_);
    scope().unlistenAll(*sound);
    sound->unload();
}

// Runs when the prompt has ended: rests the mouth on its first frame and gives each option button
// a roll-over sound that moves the mouth while it plays.
void ZoboStates::attachOptionLabels() {
    releaseChooseSound();
    if (auto* gura = mouth()) gura->gotoAndStop(1);
    for (const auto& button : optionButtons_) {
        const std::string& name = button->name();
        std::string label;
        if (name == "bt_repeat")
            label = Module::moduleSound(replayGameFromTheStart_ ? "REPLAY_GAME_FILENAME"
                                                                : "REPLAY_LEVEL_FILENAME");
        else if (name == "bt_next")
            label = chooseAnotherGameFromMarket_ ? DefaultSounds::get().CHOOSE_ANOTHER_GAME_FILENAME.asText()
                                                 : DefaultSounds::get().NEXT_LEVEL_FILENAME.asText();
        else
            label = Module::moduleSound("CHOOSE_ANOTHER_GAME_FILENAME");
        auto sound = AudioObject::create({label}, false, AudioObject::DEFAULT_CHANNEL, false,
                                         AudioObject::DEFAULT_VOLUME);
        // The mouth is looked up at each event instead of being captured, since the clip may have
        // changed frame by then. With no mouth on the frame the label plays without animation.
        listen(*sound, AudioObjectEvents::PLAY, [this](runtime::Event&) {
            if (auto* gura = mouth()) gura->play();
        });
        listen(*sound, AudioObjectEvents::SEQUENCE_COMPLETE, [this](runtime::Event&) {
            if (auto* gura = mouth()) gura->gotoAndStop(1);
        });
        button->setRollOverSound(sound);
        optionLabels_.push_back(std::move(sound));
    }
}

// On Windows the prompt is released and LOAD_EXIT_MODULE is sent. Elsewhere a page is opened and
// the prompt goes on, so its end can still attach the labels. A target that is neither iOS nor Mac
// gets the Android page.
void ZoboStates::storeAction() {
    const std::string& os = Defaults::TARGET_OS;
    if (os == OperatingSystem::WINDOWS) {
        releaseChooseSound();
        dispatchEvent(LOAD_EXIT_MODULE);
        return;
    }
    const std::string& page = os == OperatingSystem::IOS   ? IOS_STORE_PAGE
                              : os == OperatingSystem::MAC ? MAC_PRODUCTS_PAGE
                                                           : ANDROID_STORE_PAGE;
    runtime::openInBrowser(page);
}

// Follows content, "zobo", "gura" and returns null as soon as one is absent. The pointer does not
// own the clip, so use it at once and do not store it.
runtime::MovieClip* ZoboStates::mouth() const {
    const auto clip = content();
    const auto body = clip ? runtime::childClip(*clip, "zobo") : nullptr;
    return body ? runtime::childClip(*body, "gura").get() : nullptr;
}

// --- Bonus ---

void ZoboStates::showBonusAnimation(int frame) {
    stopPatienceTimer();
    goToState(BONUS_ANIMATION_FRAME);
    bonusFrame_ = frame;
    silence();
    // The picture is a frame of the inner "zobo" clip, reachable only after goToState has put the
    // outer clip on the bonus frame.
    if (const auto clip = content())
        if (const auto inner = runtime::childClip(*clip, "zobo")) inner->gotoAndStop(bonusFrame_);
    // When no sound is started, bonusSound_ keeps its former value.
    if (auto started = stateSound(Module::moduleSound("REWARD_ANIMATION_SOUND"), AudioObject::DEFAULT_VOLUME,
                                  REWARD_CHANNEL))
        bonusSound_ = std::move(started);
    scaleToCenter();
    // Unlike showOptions, this replaces an existing backdrop, which also arms a new wait for the
    // press that continues.
    addBackground();
}

// --- Placement ---

void ZoboStates::scaleToCenter() {
    const auto clip = content();
    auto* stage = clip ? clip->stage() : nullptr;
    // Without a stage there is no space to measure the bounds in, so the clip is left as it is.
    if (!clip || !stage) return;
    clip->setHeight(STAGE_HEIGHT / 2);
    // Copying the vertical scale that setHeight produced keeps the mascot's proportions.
    clip->setScaleX(clip->scaleY());
    clip->setX(STAGE_WIDTH / 2);
    // The clip's origin need not be the middle of its picture, so the margins are measured and
    // evened out. With bounds.x = 350 and width 200, left is 350 and right is 250, so x moves back
    // by 50 and both margins become 300.
    const auto bounds = clip->getBounds(*stage);
    const double left = bounds.x;
    const double right = STAGE_WIDTH - (bounds.x + bounds.width);
    const double top = bounds.y;
    const double bottom = STAGE_HEIGHT - (bounds.y + bounds.height);
    // The mascot's parents are not scaled, so a shift on the stage is the same shift in its parent.
    clip->setX(clip->x() - (left - right) / 2);
    clip->setY(clip->y() - (top - bottom) / 2);
}

// The container that holds the mascot's outer clip, or null when there is no outer clip or it has
// no parent. addBackground then adds nothing and sends no event.
runtime::DisplayObjectContainer* ZoboStates::moduleGraphics() const {
    const auto holder = outerClip();
    return holder ? holder->parent() : nullptr;
}

void ZoboStates::addBackground() {
    auto* graphics = moduleGraphics();
    if (!graphics) return;
    // Held weakly, so remembering the parent does not keep the module's graphics alive.
    backgroundParent_ = std::static_pointer_cast<runtime::DisplayObjectContainer>(graphics->shared());
    auto clip = runtime::MovieClip::create();
    clip->setName("background");
    auto fill = runtime::Shape::create();
    fill->graphics().beginFill(BACKGROUND_COLOR, BACKGROUND_ALPHA);
    fill->graphics().drawRect(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    fill->graphics().endFill();
    clip->addChild(fill);
    // The old backdrop loses its listeners and is unloaded before background_ is overwritten, so
    // it can no longer trigger onBackgroundPressed.
    if (background_) {
        scope().unlistenAll(*background_);
        background_->unload();
    }
    graphics->addChild(clip);
    background_ = VisualObject::create(VisualObjectInitializer::create(clip));
    // addChild has just put the backdrop on top of the other children, so the mascot has to be
    // brought forward after it.
    sendZoboToFront();
    // From here a press on either the backdrop or the mascot continues the sequence. The event
    // goes out last, when the backdrop, the flag and both listeners are in place.
    waitingForContinue_ = true;
    listen(*background_, InputEvent::PRESSED, &ZoboStates::onBackgroundPressed);
    listen(*this, InputEvent::PRESSED, &ZoboStates::onBackgroundPressed);
    dispatchEvent(BACKGROUND_ADDED);
}

// Sends CONTINUE_SEQUENCE once for each wait. The flag and the listeners are cleared before the
// event, so a handler that adds a new backdrop does not have its fresh wait undone here.
void ZoboStates::onBackgroundPressed(runtime::Event&) {
    if (!waitingForContinue_) return;
    waitingForContinue_ = false;
    if (background_) unlisten(*background_, InputEvent::PRESSED, &ZoboStates::onBackgroundPressed);
    unlisten(*this, InputEvent::PRESSED, &ZoboStates::onBackgroundPressed);
    dispatchEvent(CONTINUE_SEQUENCE);
}

} // namespace zobolegs
