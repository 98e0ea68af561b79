#pragma once

#include "../defaults/ConfiguredGame.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputRouter.hpp"

#include <string>
#include <vector>

namespace visualtest {

using namespace zobolegs;

// Records the types it hears, in order, together with marks the test writes in between.
struct EventLog {
    std::vector<std::string> entries;

    void mark(const std::string& text) { entries.push_back("| " + text); }
    // Listens on the object for each type (through the object, so the listeners are recorded there).
    void listen(VisualObject& object, const std::vector<std::string>& types) {
        for (const auto& type : types)
            object.addEventListener(type, [this](runtime::Event& e) { entries.push_back(e.type()); });
    }
    void listenOwnTypes(VisualObject& object) {
        std::vector<std::string> types;
        for (const std::string* t : ownTypes())
            types.push_back(*t);
        listen(object, types);
    }
    static std::vector<const std::string*> ownTypes() {
        using E = VisualObjectEvents;
        return {&E::SHOW,       &E::HIDE,    &E::INPUT_LOCKED,   &E::INPUT_UNLOCKED,
                &E::DISABLED,   &E::ENABLED, &E::LOAD,           &E::CREATE_FROM_LIBRARY,
                &E::LOAD_ERROR, &E::LOADED,  &E::ADDED_TO_STAGE, &E::UNLOAD};
    }
    void clear() { entries.clear(); }
};

// A visual object that starts listening in its constructor, before its start runs, so that the events
// sent while it is being built are heard too.
class RecordedVisual : public VisualObject {
public:
    RecordedVisual(ConstructionKey key, VisualObjectInitializerPtr init, EventLog& log)
        : VisualObject(key, std::move(init)) {
        log.listenOwnTypes(*this);
    }
};

// A configured run whose graphics folder is the fixtures' "visual" folder.
class VisualTest : public ConfiguredGame {
protected:
    VisualTest() {
        // A file load completes on the next millisecond.
        settleMs_ = 1;
        run_.setApplicationFolder(std::string(TIKOLO_FIXTURES_DIR) + "/game/");
        Defaults::ANIM_FILES_PATH = "visual\\";
    }

    runtime::Stage& stage() { return run_.stage(); }
    runtime::InputRouter& input() { return run_.input(); }

    std::shared_ptr<runtime::MovieClip> containerOnStage() {
        auto holder = runtime::MovieClip::create();
        stage().addChild(holder);
        return holder;
    }
    // A 100 × 100 clip with a 50 × 50 child "inner" at (25, 25), placed at (x, y) on the stage.
    std::shared_ptr<runtime::MovieClip> squareOnStage(double x = 0, double y = 0,
                                                      const std::string& name = "square") {
        auto clip = runtime::MovieClip::create();
        clip->setName(name);
        clip->graphics().beginFill(0x3366CC);
        clip->graphics().drawRect(0, 0, 100, 100);
        clip->graphics().endFill();
        auto inner = runtime::MovieClip::create();
        inner->setName("inner");
        inner->graphics().beginFill(0xFFFFFF);
        inner->graphics().drawRect(0, 0, 50, 50);
        inner->graphics().endFill();
        inner->setPosition(25, 25);
        clip->addChild(inner);
        clip->setPosition(x, y);
        stage().addChild(clip);
        return clip;
    }
    static VisualObjectInitializerPtr fileRecord(const std::string& file,
                                                 std::shared_ptr<runtime::DisplayObjectContainer> container) {
        auto record = VisualObjectInitializer::create();
        record->setFileToLoad(file);
        record->setContainer(std::move(container));
        return record;
    }
};

} // namespace visualtest
