#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/GameStartEmoticonsChoice.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/input/InputEvents.hpp"

namespace zobolegs {

GameStartEmoticonsChoice::GameStartEmoticonsChoice() {
    addSequenceItem([this] { showEmoticonsWindow(); });
}

GameStartEmoticonsChoice::~GameStartEmoticonsChoice() = default;

std::shared_ptr<runtime::MovieClip> GameStartEmoticonsChoice::windowChild(const std::string& name) const {
    const auto content = window_ ? window_->content() : nullptr;
    auto* child = content ? content->getChildByName(name) : nullptr;
    return child ? std::dynamic_pointer_cast<runtime::MovieClip>(child->shared()) : nullptr;
}

void GameStartEmoticonsChoice::setZoboFrame(int frame) const {
    if (const auto zobo = windowChild("zobo")) zobo->gotoAndStop(frame);
}

void GameStartEmoticonsChoice::showEmoticonsWindow() {
    buttonsEnabled_ = false;
    if (_zoboStates) _zoboStates->hide();
    auto settings = VisualObjectInitializer::create();
    settings->setFileToLoad(Defaults::EMOTICONS_WINDOW_FILENAME);
    settings->setContainer(_container);
    window_ = Window::create(settings);
    window_->addEventListener(OutputObjectEvents::ADDED_TO_STAGE, this,
                              &GameStartEmoticonsChoice::windowOnStage);
}

void GameStartEmoticonsChoice::windowOnStage() {
    invitation_ = AudioObject::create({INVITATION});
    invitation_->addEventListener(AudioObjectEvents::SEQUENCE_COMPLETE, this,
                                  &GameStartEmoticonsChoice::enableChoice);
    if (auto* zobo = dynamic_cast<IZoboStates*>(_zoboStates.get())) zobo->showSpeakingState();
    setZoboFrame(1);
    for (int k = 1; k <= EMOTICONS; ++k) {
        const auto clip = windowChild("bt" + std::to_string(k));
        if (!clip) {
            runtime::debugLog("GameStartEmoticonsChoice: the window has no bt" + std::to_string(k));
            continue;
        }
        auto record = VisualObjectInitializer::create();
        record->setContent(clip);
        auto button = Button::create(record);
        button->setUseHandCursor(true);
        button->setRollOverSoundFileName(emoticonSound(k));
        if (!buttonsEnabled_) button->disable();
        button->addEventListener(ButtonEvents::TRIGGER_ADDED_TO_STAGE,
                                 [this, weak = std::weak_ptr(button)](runtime::Event&) {
                                     if (const auto b = weak.lock(); b && !buttonsEnabled_) b->disable();
                                 });
        button->addEventListener(ButtonEvents::CLICK, this, &GameStartEmoticonsChoice::emoticonClicked);
        window_->addButton(button);
        buttons_[k - 1] = button;
    }
    if (const auto content = window_->content())
        windowClick_ = content->addEventListener(runtime::MouseEvent::CLICK,
                                                 [this](runtime::Event&) { windowClicked(); });
}

void GameStartEmoticonsChoice::windowClicked() {
    // The first click only stops the invitation.
    if (buttonsEnabled_) return;
    if (invitation_) invitation_->stop();
    enableChoice();
}

void GameStartEmoticonsChoice::enableChoice() {
    if (buttonsEnabled_ || !window_) return;
    setZoboFrame(2);
    stopListeningToWindowClicks();
    for (const auto& button : buttons_)
        if (button) button->enable();
    buttonsEnabled_ = true;
}

void GameStartEmoticonsChoice::stopListeningToWindowClicks() {
    if (windowClick_ && window_ && window_->content())
        window_->content()->removeEventListener(runtime::MouseEvent::CLICK, windowClick_);
    windowClick_ = 0;
}

void GameStartEmoticonsChoice::emoticonClicked(runtime::Event& event) {
    if (!buttonsEnabled_) return;
    int chosen = 0;
    for (int k = 1; k <= EMOTICONS; ++k)
        if (buttons_[k - 1] && event.currentTarget() == buttons_[k - 1].get()) chosen = k;
    if (!chosen) return;
    stopListeningToWindowClicks();
    setZoboFrame(2);
    const auto& button = buttons_[chosen - 1];
    button->setDisabledAlpha(1);
    choosenEmoticon = chosen;
    for (const auto& each : buttons_)
        if (each) each->disable();
    buttonsEnabled_ = false;
    effect_ = AudioObject::create({CHOSEN});

    // The emoticon leaves the window for the module's graphics, on top, where it was on the screen.
    flying_ = button->content();
    const auto zobo = windowChild("zobo");
    if (!flying_ || !_container || !zobo) {
        flyEnded();
        return;
    }
    const auto from = _container->globalToLocal(flying_->localToGlobal({0, 0}));
    const auto target = _container->globalToLocal(zobo->parent()->localToGlobal({zobo->x(), zobo->y()}));
    _container->addChild(flying_);
    flying_->setPosition(from.x, from.y);
    const double fromScale = flying_->scaleX();
    const std::weak_ptr<runtime::MovieClip> moving = flying_;
    runtime::TweenProperty progress;
    progress.set = [moving, from, target, fromScale](double t) {
        const auto clip = moving.lock();
        if (!clip) return;
        clip->setPosition(from.x + (target.x - from.x) * t,
                          from.y + (target.y + FLY_BELOW_ZOBO - from.y) * t);
        clip->setScaleX(fromScale + (FLY_SCALE - fromScale) * t);
        clip->setScaleY(fromScale + (FLY_SCALE - fromScale) * t);
    };
    progress.from = 0;
    progress.to = 1;
    tween_ = std::make_shared<runtime::Tween>(runtime::Runtime::current().tweens(),
                                              std::vector<runtime::TweenProperty>{progress}, FLY_MS);
    tween_->watchTarget(flying_->lifetime());
    tween_->addEventListener(runtime::Tween::COMPLETE, this, &GameStartEmoticonsChoice::flyEnded);
    tween_->start();
}

void GameStartEmoticonsChoice::flyEnded() {
    if (tween_) tween_->stop();
    effect_ = AudioObject::create({MAGIC});
    effect_->addEventListener(AudioObjectEvents::SEQUENCE_COMPLETE, this,
                              &GameStartEmoticonsChoice::magicEnded);
    if (const auto magic = windowChild("magie")) {
        magic->setAlpha(1);
        magic->gotoAndPlay(2);
    }
    if (flying_ && flying_->parent()) flying_->parent()->removeChild(*flying_);
    flying_.reset();
}

void GameStartEmoticonsChoice::magicEnded() {
    if (window_) window_->unload();
    window_.reset();
    buttons_ = {};
    if (invitation_) invitation_->unload();
    invitation_.reset();
    if (_zoboStates) _zoboStates->show();
    nextHandler();
}

void GameStartEmoticonsChoice::endRun() {
    if (tween_) tween_->stop();
    tween_.reset();
    if (flying_ && flying_->parent()) flying_->parent()->removeChild(*flying_);
    flying_.reset();
    stopListeningToWindowClicks();
    for (auto* sound : {&invitation_, &effect_}) {
        if (*sound) (*sound)->unload();
        sound->reset();
    }
    if (window_) window_->unload();
    window_.reset();
    buttons_ = {};
    buttonsEnabled_ = false;
}

} // namespace zobolegs
