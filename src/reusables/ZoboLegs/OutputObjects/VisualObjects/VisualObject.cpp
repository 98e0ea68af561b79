/*
 * Brings a clip on stage from one of three sources, adopted content, a graphics file or a library
 * symbol, and runs its input, looks and state from then on. All three routes meet in
 * _addedToStage(), which builds the style, gives the controllers their subject, sends
 * ADDED_TO_STAGE and then enables the object. Input travels from the controllers through
 * _visualObjectEventsListener(), which relays it only while the object is enabled and unlocked.
 * Handlers may unload the object during a notice, so code that continues after a dispatch checks
 * for that again.
 */
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "runtime/Runtime.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/Input/GamepadConnection.hpp"
#include "reusables/ZoboLegs/Input/GamepadInputController.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/Input/MouseInputController.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/GraphicsFileLoader.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectStyle.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/anim/AnimLoader.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"

#include <algorithm>

namespace zobolegs {

using runtime::DisplayEvent;

VisualObject::VisualObject(ConstructionKey, VisualObjectInitializerPtr initializer)
    : initializer_(std::move(initializer)) {
    if (!initializer_) throw runtime::Error("VisualObject error: no VisualObjectInitializer given.");
    // Both can be null when the content is still to be loaded or created; _addedToStage() then
    // falls back to content().
    _visualStyleMC = initializer_->visualStyleMC() ? initializer_->visualStyleMC() : initializer_->content();
    // A custom class replaces the default vocabulary and is not merged with it: a type it does not
    // recognise is treated as foreign by hasOwnEvent().
    eventsClass_ = initializer_->customEventsClass().empty() ? EventsClass::of<VisualObjectEvents>()
                                                             : initializer_->customEventsClass();
    // The record's ready handler is the object's first listener, ahead of any a derived constructor adds.
    // Its type is the object's own, so the base listening (all that runs during construction) is complete.
    initializer_->waitForInitialization(*this);
}

VisualObject::~VisualObject() {
    // Normally unload() has cleaned up already; the listeners go with the scope in any case.
    for (const auto& controller : _inputControllers)
        controller->release();
}

std::shared_ptr<VisualObject> VisualObject::create(VisualObjectInitializerPtr initializer) {
    return make<VisualObject>(std::move(initializer));
}

// --- Construction ---

void VisualObject::initialize() {
    const VisualObjectInitializer& record = *initializer_;
    // Sources are taken in a fixed order: given content wins over a file, and a file over a
    // library class. A record with both content and fileToLoad adopts the content and never loads
    // the file.
    const bool adopt = record.content() != nullptr;
    const bool file = !adopt && !record.fileToLoad().empty();
    if (!adopt && !file && record.visualObjectLibraryClass().empty())
        throw runtime::Error("VisualObject error: the VisualObjectInitializer names no content (content, "
                             "fileToLoad or visualObjectLibraryClass).");
    if (!adopt && !record.container())
        throw runtime::Error("VisualObject error: a VisualObjectInitializer with fileToLoad or "
                             "visualObjectLibraryClass needs a container.");

    // Must come before the branches below, because an adopted clip becomes ready inside
    // adoptContent(), and readiness assigns and enables the controllers.
    createControllers();
    name_ = record.name().value_or("");
    customFolder_ = record.customFilePath();

    if (adopt) {
        adoptContent();
    } else if (file) {
        fileName_ = Utils::getCorrectOSFilepath(record.fileToLoad());
        _container = record.container();
        // The display flag and the load type are set before loading starts, since _addedToStage(),
        // content() and unloading() all decide by them.
        showAfterLoad_ = record.showVisualObjectAfterLoad();
        _loadType = LOADED_FROM_FILE;
        _load();
    } else {
        libraryClass_ = record.visualObjectLibraryClass();
        _container = record.container();
        showAfterLoad_ = record.showVisualObjectAfterLoad();
        _loadType = LOADED_FROM_LIBRARY;
        createFromLibrary();
    }
}

void VisualObject::createControllers() {
    // The default mouse entry is written into the record itself, so it is still there if the same
    // record is used again.
    if (initializer_->inputColtrollersConfigList().empty())
        initializer_->addInputController(InputController::MOUSE_INPUT_CONTROLLER);
    for (const auto& entry : initializer_->inputColtrollersConfigList()) {
        if (entry.kind == InputController::MOUSE_INPUT_CONTROLLER) {
            _inputControllers.push_back(std::make_shared<MouseInputController>(entry.inputCode));
        } else if (entry.kind == InputController::TOUCH_INPUT_CONTROLLER) {
            _inputControllers.push_back(std::make_shared<TouchInputController>(entry.inputCode));
        } else if (entry.kind == InputController::KEYBOARD_INPUT_CONTROLLER) {
            _inputControllers.push_back(std::make_shared<KeyboardInputController>(entry.inputCode));
        } else if (entry.kind == InputController::GAMEPAD_INPUT_CONTROLLER && Defaults::USE_GAMEPAD_INPUT) {
            // There is no clip to give it yet; _addedToStage() supplies the subject to controllers
            // that have none.
            _inputControllers.push_back(std::make_shared<GamepadInputController>(nullptr, entry.inputCode,
                                                                                 currentGamepadConnection()));
        }
    }
}

void VisualObject::adoptContent() {
    outer_ = initializer_->content();
    // This type makes content() return the clip itself and makes unloading() leave it in its
    // parent.
    _loadType = ALREADY_ON_STAGE;
    if (!initializer_->name()) name_ = outer_->name();
    // An adopted clip is taken as being on the stage: ready at once, without a notice.
    _addedToStage();
}

void VisualObject::createFromLibrary() {
    dispatchEvent(VisualObjectEvents::CREATE_FROM_LIBRARY);
    // A CREATE_FROM_LIBRARY handler may have unloaded the object, and then no clip must be created
    // or shown.
    if (unloaded()) return;
    addOuterClip(libraryClass_.instantiate());
}

// --- Loading a file ---

std::string VisualObject::graphicsFolder() const {
    return customFolder_.empty() ? Defaults::ANIM_FILES_PATH : customFolder_;
}

void VisualObject::_load() {
    // The notice goes out first, so a LOAD handler can still call the load off by unloading the
    // object.
    OutputObject::_load();
    if (unloaded()) return;
    Utils::trace_debug("non IOS load");
    fileLoader_ = std::make_shared<GraphicsFileLoader>();
    listen(*fileLoader_, GraphicsFileLoader::COMPLETE, &VisualObject::onFileLoaded);
    listen(*fileLoader_, GraphicsFileLoader::IO_ERROR, &VisualObject::onFileError);
    fileLoader_->load(Utils::localFilePath(graphicsFolder()), Utils::localFilePath(fileName_));
}

void VisualObject::onFileLoaded(runtime::Event& event) {
    _loaded(event);
}

void VisualObject::onFileError(runtime::Event& event) {
    _loadError(event);
}

void VisualObject::_loadError(runtime::Event& error) {
    // Built before the notice below, because a handler that unloads the object clears fileName_
    // and the log line would lose the name.
    const std::string notFound =
        "VisualObject._load error - FILE NOT FOUND : " + graphicsFolder() + fileName_;
    const auto* details = error.as<runtime::AnimErrorEvent>();
    // A failed load is reported in every build, as a sound's is.
    runtime::debugLog(details ? details->message() : error.type());
    OutputObject::_loadError(error);
    runtime::debugLog(notFound);
}

void VisualObject::_loaded(runtime::Event& event) {
    OutputObject::_loaded(event);
    // unloading() empties the file loader but keeps the pointer, so unloaded() is the test that
    // catches a LOADED handler which unloaded the object.
    if (unloaded() || !fileLoader_) return;
    Utils::trace_debug([&] { return "_loaded: " + fileName_; });
    // Null for an image file, which is why getLibraryClass() raises its error for one.
    applicationDomain_ = fileLoader_->library();

    std::shared_ptr<runtime::MovieClip> root;
    // A bitmap is put inside a clip, because loadedRoot() accepts only a MovieClip as the file's
    // root.
    if (const auto& bitmap = fileLoader_->bitmap()) {
        root = runtime::MovieClip::create();
        bitmap->setSmoothing(true);
        root->addChild(bitmap);
    } else {
        root = fileLoader_->rootClip();
    }
    if (!root) return;
    if (Defaults::TARGET_OS == OperatingSystem::ANDROID) root->gotoAndStop(1);

    Utils::trace_debug("finallyAddItToStage");
    // Loaded content has two levels: outer_ is this wrapper and the file's root is its child 0.
    // loadedRoot() finds the root by that index, so nothing may be inserted below it.
    auto wrapper = runtime::MovieClip::create();
    wrapper->setName("container");
    wrapper->addChild(root);
    addOuterClip(std::move(wrapper));
}

void VisualObject::addOuterClip(std::shared_ptr<runtime::MovieClip> clip) {
    outer_ = std::move(clip);
    Utils::trace_debug([&] { return "_addToStage() - " + outer_->name(); });
    // Listening starts before addChild(), which can put the clip on stage at once. If the
    // container is itself off stage, readiness waits until it gets there.
    listen(*outer_, DisplayEvent::ADDED_TO_STAGE, &VisualObject::onOuterAddedToStage);
    if (const auto container = _container.lock())
        container->addChild(outer_);
    else
        runtime::debugLog("VisualObject : the container of " + name_ + " is gone; its content is not shown.");
}

void VisualObject::onOuterAddedToStage(runtime::Event&) {
    _addedToStage();
}

// --- Readiness ---

void VisualObject::_addedToStage() {
    Utils::trace_debug([&] { return "_addedToStage()" + fileName_; });
    // Filled in before the style object is built on this object, and only if neither the record
    // nor setVisualStyleMC() has given a clip.
    if (!_visualStyleMC) _visualStyleMC = content();

    _visualObjectStyle = std::make_unique<VisualObjectStyle>(*this);
    _visualObjectStyle->setUseHandCursor(useHandCursor_);
    // A value set before readiness wins over the record's: with 1.0 in the record and an earlier
    // setEnabledAlpha(0.5), the style starts with 0.5.
    _visualObjectStyle->setEnabledAlpha(pendingEnabledAlpha_.value_or(initializer_->enabledAlpha()));
    _visualObjectStyle->setDisabledAlpha(pendingDisabledAlpha_.value_or(initializer_->disabledAlpha()));

    // Setup belongs to the first arrival only; without this, taking the clip off stage and adding
    // it back would run it all again.
    unlisten(*outer_, DisplayEvent::ADDED_TO_STAGE, &VisualObject::onOuterAddedToStage);
    // Set before the ready notice, so that enable() or disable() called from its handler changes
    // the state and does not merely announce it.
    _contentAvailable = true;
    outer_->setTabEnabled(false);

    // A gamepad controller added before readiness may have its subject already.
    for (const auto& controller : _inputControllers)
        if (!controller->visualObject()) controller->setVisualObject(*outer_);

    dispatchEvent(VisualObjectEvents::ADDED_TO_STAGE);
    // The ready handler may have unloaded the object.
    if (unloaded()) return;

    if (!showAfterLoad_) {
        if (_loadType == LOADED_FROM_FILE) {
            if (const auto root = loadedRoot()) root->setVisible(false);
        } else if (_loadType == LOADED_FROM_LIBRARY) {
            outer_->setVisible(false);
        }
    }

    readyForEnabling_ = true;
    enableIfReady();
    Utils::trace_debug("_addedToStage() execution finshed");
}

void VisualObject::enableIfReady() {
    // A ready handler may have enabled the object already; as enable() announces itself on each
    // call, the check prevents a second ENABLED notice.
    if (readyForEnabling() && !_enabled) enable();
}

void VisualObject::_enforceContentAvailability() const {
    // This holds both before the content arrives and after unload, when outer_ is null again.
    if (!outer_) throw runtime::Error(CONTENT_ERROR);
}

bool VisualObject::hasOwnEvent(const std::string& type) const {
    return eventsClass_.hasEvent(type);
}

// --- Clips ---

std::shared_ptr<runtime::MovieClip> VisualObject::loadedRoot() const {
    if (!outer_ || outer_->numChildren() == 0) return nullptr;
    // Gives null when the first child is not a MovieClip, so callers must test the result.
    return std::dynamic_pointer_cast<runtime::MovieClip>(outer_->childPtrAt(0));
}

std::shared_ptr<runtime::MovieClip> VisualObject::content() const {
    if (!outer_) return nullptr;
    // For a file, the usable clip is the root inside the wrapper; in the other cases it is outer_
    // itself.
    return _loadType == LOADED_FROM_FILE ? loadedRoot() : outer_;
}

void VisualObject::setVisualStyleMC(std::shared_ptr<runtime::DisplayObject> clip) {
    if (!clip)
        throw runtime::Error("VisualObject get visualStyleMC error: valoarea pentru visualStyleMC este null");
    _visualStyleMC = std::move(clip);
}

LibraryClass VisualObject::getLibraryClass(const std::string& className) const {
    // The library is filled in by _loaded(), so the call fails before a file has loaded and for
    // adopted or library-made objects.
    if (!applicationDomain_)
        throw runtime::Error("VisualObject.getLibraryClass() error: Connot get libraryClass - not a library "
                             "class visualObject.");
    // The returned value shares ownership of the library, so it stays usable after this object is
    // unloaded.
    if (applicationDomain_->hasSymbol(className)) return LibraryClass{applicationDomain_, className};
    Utils::trace_debug("_applicationDomain.getDefinition(param_className) failed");
    throw runtime::Error("Class name " + className + " not found in the loaded anim object.");
}

// --- Timeline ---

void VisualObject::play(bool restartIfPlaying) {
    // Before the content exists there is no timeline to move, and only the notice is sent. The
    // other three timeline operations follow the same pattern.
    if (outer_) outer_->play();
    OutputObject::play(restartIfPlaying);
}

void VisualObject::pause() {
    if (outer_) outer_->stop();
    OutputObject::pause();
}

void VisualObject::resume() {
    if (outer_) outer_->play();
    OutputObject::resume();
}

void VisualObject::stop() {
    if (outer_) outer_->stop();
    OutputObject::stop();
}

// --- Unload ---

void VisualObject::unloading() {
    // The scope has ended: the listeners on the loader, the clips and the controllers are gone.
    if (outer_) {
        if (_visualObjectStyle) _visualObjectStyle->unload();
        const auto container = _container.lock();
        // The clip is removed only if this object put it there and it still sits in that
        // container; an adopted clip, or one moved to another parent since, stays where it is.
        if (_loadType != ALREADY_ON_STAGE && container && outer_->parent() == container.get()) {
            Utils::trace_debug([&] { return "unload()  _container.removeChild(_content) - " + fileName_; });
            container->removeChild(*outer_);
        }
        outer_->setUseHandCursor(false);
    }

    removeAllEventListeners();

    // Each controller is disabled before it is released, and the list is emptied only after all of
    // them are done.
    for (const auto& controller : _inputControllers) {
        controller->disable();
        controller->release();
    }
    _inputControllers.clear();

    if (fileLoader_) fileLoader_->unload();
    _visualObjectStyle.reset();
    _visualStyleMC.reset();
    fileName_.clear();
    // Dropped late because the steps above still need the clip; from here on content() returns
    // null.
    outer_.reset();
    OutputObject::unloading();
}

// --- Listening ---

void VisualObject::listenerAdding(const std::string& type) {
    // Checked before anything is added, so a refused listener is not left registered.
    if (!hasOwnEvent(type)) _enforceContentAvailability();
}

// Decides where a newly listened type comes from: the object's own types need no source, input
// types are relayed from each controller, and the rest are taken from the usable clip.
void VisualObject::listenerAdded(const std::string& type) {
    if (hasOwnEvent(type)) return;
    if (InputEvent::hasEvent(type)) {
        for (const auto& controller : _inputControllers)
            subscribeRelay(*controller, type);
        return;
    }
    if (const auto usable = content()) listen(*usable, type, &VisualObject::_visualObjectEventsListener);
}

void VisualObject::listenerRemoved(const std::string& type) {
    // The relay serves all listeners of a type, so it ends with the last one: of two listeners,
    // removing the first changes nothing here.
    if (hasEventListener(type)) return;
    for (const auto& controller : _inputControllers)
        unsubscribeRelay(*controller, type);
}

void VisualObject::subscribeRelay(InputController& controller, const std::string& type) {
    listen(controller, type, &VisualObject::_visualObjectEventsListener);
}

void VisualObject::unsubscribeRelay(InputController& controller, const std::string& type) {
    unlisten(controller, type, &VisualObject::_visualObjectEventsListener);
}

void VisualObject::_visualObjectEventsListener(runtime::Event& event) {
    Utils::trace_debug([&] { return "_visualObjectEventsListener " + event.type(); });
    const auto* input = event.as<InputEvent>();
    // The subscriptions stay in place while the object is disabled or locked; events are simply
    // dropped here, so nothing has to be registered again afterwards.
    if (!_enabled || _inputLocked) return;
    Utils::trace_debug([&] { return "_visualObjectEventsListener dispatching " + event.type(); });
    if (input) {
        // A new event is sent from this object, carrying over just the type and the input code.
        InputEvent relayed(event.type());
        relayed.inputCode = input->inputCode;
        dispatchEvent(relayed);
    } else {
        // An event of the usable clip under a foreign type goes on as a plain event of that type.
        dispatchEvent(event.type());
    }
}

void VisualObject::setIsPressed(bool pressed) {
    for (const auto& controller : _inputControllers)
        controller->setIsPressed(pressed);
}

// --- Looks and state ---

void VisualObject::setControllersEnabled(bool enabled) {
    // A snapshot: a controller's handlers may change the list.
    const auto controllers = _inputControllers;
    for (const auto& controller : controllers)
        enabled ? controller->enable() : controller->disable();
}

void VisualObject::show() {
    dispatchEvent(VisualObjectEvents::SHOW);
    // Tested after the notice, since a SHOW handler may have unloaded the object. The handler also
    // still sees the old visibility.
    if (outer_) outer_->setVisible(true);
}

void VisualObject::hide() {
    dispatchEvent(VisualObjectEvents::HIDE);
    if (outer_) outer_->setVisible(false);
}

// Changes the state only if content is available and the object is not yet enabled, but sends
// ENABLED in any case. While input is locked only the flag changes: after lockInput() and
// enable(), it is unlockInput() that applies the normal style and starts the controllers.
void VisualObject::enable() {
    if (_contentAvailable && !_enabled) {
        _enabled = true;
        if (!_inputLocked) {
            if (_visualObjectStyle) _visualObjectStyle->setVisualStyle(VisualObjectStyle::NORMAL);
            setControllersEnabled(true);
        }
    }
    dispatchEvent(VisualObjectEvents::ENABLED);
}

void VisualObject::disable() {
    // Before readiness only the notice is sent, and _addedToStage() will still enable the object
    // later.
    if (_contentAvailable && _enabled) {
        _enabled = false;
        if (_visualObjectStyle) _visualObjectStyle->setVisualStyle(VisualObjectStyle::DISABLED);
        setControllersEnabled(false);
    }
    dispatchEvent(VisualObjectEvents::DISABLED);
}

// The lock is kept apart from _enabled, which stays as it was so that unlockInput() knows what to
// restore. It also works before readiness: the flag is kept, and the later enable() leaves the
// controllers off.
void VisualObject::lockInput() {
    if (!_inputLocked) {
        _inputLocked = true;
        if (_enabled && _visualObjectStyle) _visualObjectStyle->setVisualStyle(VisualObjectStyle::DISABLED);
        setControllersEnabled(false);
    }
    dispatchEvent(VisualObjectEvents::INPUT_LOCKED);
}

void VisualObject::unlockInput() {
    if (_inputLocked) {
        _inputLocked = false;
        // A disabled object stays disabled when unlocked; only the lock flag is cleared.
        if (_enabled) {
            if (_visualObjectStyle) _visualObjectStyle->setVisualStyle(VisualObjectStyle::NORMAL);
            setControllersEnabled(true);
        }
    }
    dispatchEvent(VisualObjectEvents::INPUT_UNLOCKED);
}

void VisualObject::refreshVisualStyle() {
    if (_visualObjectStyle) _visualObjectStyle->refreshVisualStyle();
}

double VisualObject::disabledAlpha() const {
    // The style holds the value while it exists; otherwise the pending value applies, and the
    // record's if none was set.
    if (_visualObjectStyle) return _visualObjectStyle->disabledAlpha();
    return pendingDisabledAlpha_.value_or(initializer_->disabledAlpha());
}

void VisualObject::setDisabledAlpha(double alpha) {
    if (_visualObjectStyle)
        _visualObjectStyle->setDisabledAlpha(alpha);
    else
        pendingDisabledAlpha_ = alpha;
}

double VisualObject::enabledAlpha() const {
    if (_visualObjectStyle) return _visualObjectStyle->enabledAlpha();
    return pendingEnabledAlpha_.value_or(initializer_->enabledAlpha());
}

void VisualObject::setEnabledAlpha(double alpha) {
    if (_visualObjectStyle)
        _visualObjectStyle->setEnabledAlpha(alpha);
    else
        pendingEnabledAlpha_ = alpha;
}

void VisualObject::setUseHandCursor(bool use) {
    // Remembered as well as applied, because _addedToStage() passes it to a style created later.
    useHandCursor_ = use;
    if (_visualObjectStyle) _visualObjectStyle->setUseHandCursor(use);
}

// --- Gamepad ---

void VisualObject::addGamepadInput(int gamepadCode) {
    // Null before the content exists; _addedToStage() then gives the controller its subject.
    const auto usable = content();
    auto controller =
        std::make_shared<GamepadInputController>(usable.get(), gamepadCode, currentGamepadConnection());
    _inputControllers.push_back(controller);
    // listenerAdded() subscribes only the controllers present at that moment, so one added later
    // has to catch up on the types already listened to.
    for (const auto& type : listenedTypes()) {
        subscribeRelay(*controller, type);
        controller->enable();
    }
}

void VisualObject::removeGamepadInput() {
    std::vector<std::shared_ptr<InputController>> kept;
    for (const auto& controller : _inputControllers) {
        // Selected by device, so gamepad controllers from the record go as well as those from
        // addGamepadInput().
        if (controller->inputDevice() != "gamepad") {
            kept.push_back(controller);
            continue;
        }
        // The relays are cut first, so nothing the controller sends while being disabled reaches
        // this object's listeners.
        scope().unlistenAll(*controller);
        controller->disable();
        controller->release();
    }
    // The list is replaced after the loop, which is still walking the old one until then.
    _inputControllers = std::move(kept);
}

} // namespace zobolegs
