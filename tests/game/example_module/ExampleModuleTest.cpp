#include "game/audio/AudioTestSupport.hpp"
#include "game/example_module/mod_9_9_9/ModuleCode.hpp"

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputRouter.hpp"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ExampleModule : public AudioGame {
protected:
    ExampleModule() { mod_9_9_9::Initializer::registerClass(); }
    ~ExampleModule() override {
        zobolegs::ClassRegistry<example::ModuleSettings>::remove(mod_9_9_9::Initializer::CLASS_NAME);
    }

    // As the loader does: the configuration names the settings class, the registry makes it.
    std::shared_ptr<example::ModuleLogic> load(runtime::DisplayObjectContainer& container,
                                               std::function<void(const std::string&)> report = {}) {
        const zobolegs::InitializerClass named(mod_9_9_9::Initializer::CLASS_NAME);
        settings = std::dynamic_pointer_cast<mod_9_9_9::Initializer>(named.create<example::ModuleSettings>());
        settings->report =
            report ? std::move(report) : [this](const std::string& what) { log.push_back(what); };
        return settings->start(container);
    }
    // A click as the event loop delivers it: on a turn of its own.
    void clickAt(double x, double y) {
        run_.scheduler().callAfter(0, [this, x, y] {
            run_.input().pointerMove(x, y);
            run_.input().pointerDown(x, y);
            run_.input().pointerUp(x, y);
        });
        run_.advance(0);
    }

    std::shared_ptr<mod_9_9_9::Initializer> settings;
    std::vector<std::string> log;
};

TEST_F(ExampleModule, UnloadedFromItsOwnClickItLeavesNothingThatFiresAfterwards) {
    auto holder = runtime::MovieClip::create();
    run_.stage().addChild(holder);
    run_.startFrames();
    // As a loader does: it drops the module it was holding as soon as the module has unloaded, which
    // here is inside the module's own click handler.
    std::shared_ptr<example::ModuleLogic> module;
    module = load(*holder, [this, &module](const std::string& what) {
        log.push_back(what);
        if (what == "unloaded") module.reset();
    });
    const std::weak_ptr<example::ModuleLogic> watch = module;

    run_.advance(1000);
    EXPECT_THAT(log, ElementsAre("blink", "hint", "blink"));
    EXPECT_EQ(system.activeCount(), 1u) << "the narration plays";
    log.clear();

    clickAt(50, 50);
    EXPECT_THAT(log, ElementsAre("next", "unloaded", "after unload"));
    EXPECT_TRUE(watch.expired()) << "released at the end of its turn";
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(system.activeCount(), 0u) << "the narration ended with the module";
    EXPECT_EQ(run_.tweens().runningCount(), 0u);

    log.clear();
    run_.advance(5000);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(run_.errors().empty());
}

TEST_F(ExampleModule, LeftAloneItRunsItsCourse) {
    auto holder = runtime::MovieClip::create();
    run_.stage().addChild(holder);
    run_.startFrames();
    auto module = load(*holder);
    run_.advance(kToneMs + 200);
    EXPECT_THAT(log, ::testing::IsSupersetOf({"hint", "narrated", "faded in"}));
    module->unload();
    EXPECT_EQ(log.back(), "unloaded");
}

} // namespace
