#pragma once

#include "reusables/ZoboLegs/OutputObjects/EventVocabulary.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/LibraryClass.hpp"
#include "runtime/core/Event.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/MovieClip.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

class VisualObject;

// One entry of a settings record's controller list: a kind of InputController and its input code.
struct InputControllerConfig {
    std::string kind;
    int inputCode = -1;
    bool operator==(const InputControllerConfig&) const = default;
};

// The settings from which a VisualObject (and every class derived from it) is built: exactly one content
// source (a clip on the display tree, a graphics file, or a library class), where new content goes, the
// name, the two alphas of the looks, the events class, the input controllers and the ready handler.
//
// The setters keep the sources apart: a clip to adopt is never combined with the fields that only
// loaded or created content uses. A refused assignment raises runtime::Error and leaves the record as
// it was. The record is shared: each object built from it keeps a link, and a record may be reused.
class VisualObjectInitializer {
public:
    using AddedListener = std::function<void(runtime::Event&)>;

    // Stores both arguments without any check.
    explicit VisualObjectInitializer(std::shared_ptr<runtime::MovieClip> content = nullptr,
                                     AddedListener visualObjectAddedListener = {});
    virtual ~VisualObjectInitializer();
    static std::shared_ptr<VisualObjectInitializer>
    create(std::shared_ptr<runtime::MovieClip> content = nullptr,
           AddedListener visualObjectAddedListener = {}) {
        return std::make_shared<VisualObjectInitializer>(std::move(content),
                                                         std::move(visualObjectAddedListener));
    }

    // A clip already on the display tree, adopted unchanged. Refused while a container or a library
    // class is set.
    const std::shared_ptr<runtime::MovieClip>& content() const { return content_; }
    void setContent(std::shared_ptr<runtime::MovieClip> clip);

    // A graphics file (.anim or bitmap image) relative to the graphics folder, or to customFilePath.
    // Refused while a clip or a library class is set.
    const std::string& fileToLoad() const { return fileToLoad_; }
    void setFileToLoad(std::string fileName);

    // Dropped without an error while a clip is set or a file is named.
    const LibraryClass& visualObjectLibraryClass() const { return libraryClass_; }
    void setVisualObjectLibraryClass(LibraryClass libraryClass);

    // Where loaded or created content is added. Refused while a clip is set. Held weakly: the
    // container is an ancestor in the display tree, which an object must not keep alive.
    std::shared_ptr<runtime::DisplayObjectContainer> container() const { return container_.lock(); }
    void setContainer(std::shared_ptr<runtime::DisplayObjectContainer> container);

    // Called once per object built from the record, with its "outputObjectAdded" event.
    const AddedListener& visualObjectAddedListener() const { return addedListener_; }
    void setVisualObjectAddedListener(AddedListener listener) { addedListener_ = std::move(listener); }

    // False leaves loaded or created content invisible once the object is ready. Refused while a clip is set.
    bool showVisualObjectAfterLoad() const { return showAfterLoad_; }
    void setShowVisualObjectAfterLoad(bool show);

    // The type a button sends when its hover countdown completes.
    const std::string& buttonActionEventType() const { return buttonActionEventType_; }
    void setButtonActionEventType(std::string type) { buttonActionEventType_ = std::move(type); }

    // No value gives an adopted clip its instance name and leaves other objects without a name.
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name) { name_ = std::move(name); }

    // Empty means VisualObjectEvents.
    const EventsClass& customEventsClass() const { return customEventsClass_; }
    void setCustomEventsClass(EventsClass eventsClass) { customEventsClass_ = eventsClass; }

    // Folder used instead of the graphics folder when not empty.
    const std::string& customFilePath() const { return customFilePath_; }
    void setCustomFilePath(std::string path) { customFilePath_ = std::move(path); }

    double enabledAlpha() const { return enabledAlpha_; }
    void setEnabledAlpha(double alpha) { enabledAlpha_ = alpha; }
    // Exactly 1 also drops the blur of the disabled look.
    double disabledAlpha() const { return disabledAlpha_; }
    void setDisabledAlpha(double alpha) { disabledAlpha_ = alpha; }

    // The clip that receives the looks; none means the adopted clip, else the object's usable clip.
    const std::shared_ptr<runtime::DisplayObject>& visualStyleMC() const { return visualStyleMC_; }
    void setVisualStyleMC(std::shared_ptr<runtime::DisplayObject> clip) { visualStyleMC_ = std::move(clip); }

    // The controllers to create, in order; empty means one mouse controller (added here by the first
    // object built from the record).
    const std::vector<InputControllerConfig>& inputColtrollersConfigList() const { return controllers_; }
    void addInputController(std::string controllerType, int inputCode = -1);

    // Called by the VisualObject while it is built: with a ready handler, listens on the object for
    // "outputObjectAdded", and at that event stops listening and calls the handler.
    void waitForInitialization(VisualObject& object);

private:
    std::shared_ptr<runtime::MovieClip> content_;
    std::string fileToLoad_;
    LibraryClass libraryClass_;
    std::weak_ptr<runtime::DisplayObjectContainer> container_;
    AddedListener addedListener_;
    bool showAfterLoad_ = true;
    std::string buttonActionEventType_;
    std::optional<std::string> name_;
    EventsClass customEventsClass_;
    std::string customFilePath_;
    double enabledAlpha_;
    double disabledAlpha_;
    std::shared_ptr<runtime::DisplayObject> visualStyleMC_;
    std::vector<InputControllerConfig> controllers_;
};

using VisualObjectInitializerPtr = std::shared_ptr<VisualObjectInitializer>;

} // namespace zobolegs
