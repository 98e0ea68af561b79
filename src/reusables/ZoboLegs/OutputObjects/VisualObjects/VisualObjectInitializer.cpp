/*
 * Checks the source-related assignments of a settings record against the fields already set, and
 * ties the ready handler to an object being built. The checks look only at the present state, so
 * the order of calls matters: a container set first blocks a clip, and a clip set first blocks a
 * container. Clearing the earlier field lifts its block.
 */
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectInitializer.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "runtime/core/Error.hpp"

namespace zobolegs {

namespace {

const std::string kTail =
    " is already set and only one of them can be used in the same instance of VisualObjectInitializer";

// Never returns, so a caller's write after it is not reached. Setting a container while a clip is
// set gives "VisualObjectInitializer._container - invalid assignment. _content", followed by the
// tail.
[[noreturn]] void refuse(const std::string& field, const std::string& other) {
    throw runtime::Error("VisualObjectInitializer." + field + " - invalid assignment. " + other + kTail);
}

} // namespace

VisualObjectInitializer::VisualObjectInitializer(std::shared_ptr<runtime::MovieClip> content,
                                                 AddedListener visualObjectAddedListener)
    : content_(std::move(content)), addedListener_(std::move(visualObjectAddedListener)),
      buttonActionEventType_(Defaults::BUTTON_ACTION_EVENT), enabledAlpha_(Defaults::ENABLED_BUTTON_ALPHA),
      disabledAlpha_(Defaults::DISABLED_BUTTON_ALPHA) {}

VisualObjectInitializer::~VisualObjectInitializer() = default;

void VisualObjectInitializer::setContent(std::shared_ptr<runtime::MovieClip> clip) {
    // The link is weak, so a container that has since been destroyed no longer blocks a clip.
    // While it lives, even a null clip is refused.
    if (!container_.expired()) refuse("_content", "_container");
    if (!libraryClass_.empty()) refuse("_content", "_visualObjectLibraryClass");
    content_ = std::move(clip);
}

void VisualObjectInitializer::setFileToLoad(std::string fileName) {
    // The text names _content also when the conflict is the library class.
    if (content_ || !libraryClass_.empty()) refuse("fileToLoad", "_content");
    fileToLoad_ = std::move(fileName);
}

void VisualObjectInitializer::setVisualObjectLibraryClass(LibraryClass libraryClass) {
    if (content_ || !fileToLoad_.empty()) return;
    libraryClass_ = std::move(libraryClass);
}

void VisualObjectInitializer::setContainer(std::shared_ptr<runtime::DisplayObjectContainer> container) {
    if (content_) refuse("_container", "_content");
    container_ = std::move(container);
}

void VisualObjectInitializer::setShowVisualObjectAfterLoad(bool show) {
    if (content_) refuse("_showVisualObjectAfterLoad", "_content");
    showAfterLoad_ = show;
}

void VisualObjectInitializer::addInputController(std::string controllerType, int inputCode) {
    controllers_.push_back({std::move(controllerType), inputCode});
}

// Must run before the object sends its ready event, because a listener added later would miss it.
void VisualObjectInitializer::waitForInitialization(VisualObject& object) {
    if (!addedListener_) return;
    // The handler runs once, for this object, and goes with the object's scope.
    object.scope().listenOnce(object, VisualObjectEvents::ADDED_TO_STAGE, addedListener_);
}

} // namespace zobolegs
