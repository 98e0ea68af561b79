#pragma once

#include "reusables/ZoboLegs/FloatingTools/FloatingToolEvents.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingToolInitializer.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"

#include <memory>
#include <string>

namespace zobolegs {

// The base of every companion overlay (menu bar, mascot, lives, hourglass, reward status). Its clip is
// either loaded from the record's file into the record's container, or adopted from the container's
// child of the record's name (ready at once, inside create()). Once the clip is on the stage the ready
// step places and scales it, calls the record's constructed handler with the overlay and sends
// "floatingToolGraphicsLoaded". Built through make<T>(), so the ready step reaches the derived class.
class FloatingTool : public VisualObject {
public:
    static inline const std::string CLIP_NOT_FOUND_PART_1 = " : Clipul cu numele ";
    static inline const std::string CLIP_NOT_FOUND_PART_2 =
        " nu a fost gasit pe stage. Verificati numele sau daca acesta este deja instantiat in momentul "
        "crearii obiectului ";

    // `className` is the overlay's own class name, used in its text form ("[object WindowMenu]").
    // `eventsClass`: the types the overlay answers for itself.
    FloatingTool(ConstructionKey key, std::shared_ptr<FloatingToolInitializer> settings,
                 std::string className, EventsClass eventsClass = EventsClass::of<FloatingToolEvents>());
    ~FloatingTool() override;

    const std::shared_ptr<FloatingToolInitializer>& floatingToolInitializer() const {
        return _floatingToolInitializer;
    }
    std::string textForm() const { return "[object " + className_ + "]"; }

protected:
    // The ready step; derived classes call the base exactly once.
    virtual void graphicsLoaded(runtime::Event& event);
    // Sends "floatingToolConstructed" (only the menu bar does).
    void toolConstructed();

    std::shared_ptr<FloatingToolInitializer> _floatingToolInitializer;

private:
    static VisualObjectInitializerPtr visualSettings(const FloatingToolInitializer& settings,
                                                     FloatingTool* self, const std::string& className,
                                                     EventsClass eventsClass);

    std::string className_;
};

} // namespace zobolegs
