/*
 * Turns a companion's record into the settings the visual object base is built from, and finishes
 * the overlay once its clip has been added. The settings are made while the constructor is still
 * starting, and the listener placed in them leads back to graphicsLoaded().
 */
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"

#include "reusables/ZoboLegs/FloatingTools/FloatingToolEvents.hpp"
#include "runtime/core/Error.hpp"

#include <cmath>

namespace zobolegs {

// Static because it runs before the base exists: `self` may only be stored for the listener here,
// not used.
VisualObjectInitializerPtr FloatingTool::visualSettings(const FloatingToolInitializer& settings,
                                                        FloatingTool* self, const std::string& className,
                                                        EventsClass eventsClass) {
    auto record = VisualObjectInitializer::create();
    // An unset and an empty file count alike, and a file wins over a name.
    const std::string file = settings.filename().value_or("");
    if (!file.empty()) {
        record->setFileToLoad(file);
        record->setContainer(settings.container);
        record->setShowVisualObjectAfterLoad(true);
    } else {
        const std::string name = settings.name().value_or("");
        // A missing container ends in the same error as a missing child.
        auto clip = settings.container ? runtime::childClip(*settings.container, name) : nullptr;
        if (!clip) {
            const std::string form = "[object " + className + "]";
            throw runtime::Error(form + CLIP_NOT_FOUND_PART_1 + name + CLIP_NOT_FOUND_PART_2 + form);
        }
        record->setContent(clip);
    }
    record->setCustomEventsClass(eventsClass);
    record->setVisualObjectAddedListener([self](runtime::Event& event) { self->graphicsLoaded(event); });
    return record;
}

// The base is initialised first, so the settings and the class name are read before the members
// below move them away.
FloatingTool::FloatingTool(ConstructionKey key, std::shared_ptr<FloatingToolInitializer> settings,
                           std::string className, EventsClass eventsClass)
    : VisualObject(key, visualSettings(*settings, this, className, eventsClass)),
      _floatingToolInitializer(std::move(settings)), className_(std::move(className)) {}

FloatingTool::~FloatingTool() = default;

void FloatingTool::graphicsLoaded(runtime::Event&) {
    const auto clip = content();
    const auto& settings = *_floatingToolInitializer;
    if (clip && settings.location) clip->setPosition(settings.location->x, settings.location->y);
    // The default scale is not a number, which no comparison with == would detect.
    if (clip && !std::isnan(settings.scale)) {
        clip->setScaleX(settings.scale);
        clip->setScaleY(settings.scale);
    }
    // Place and scale are set by now, but what a derived class does after calling this base step
    // comes later than both the handler and the event.
    if (settings.floatingToolConstructedHandler) settings.floatingToolConstructedHandler(*this);
    dispatchEvent(FloatingToolEvents::FLOATING_TOOL_GRAPHICS_LOADED);
}

void FloatingTool::toolConstructed() {
    dispatchEvent(FloatingToolEvents::FLOATING_TOOL_CONSTRUCTED);
}

} // namespace zobolegs
