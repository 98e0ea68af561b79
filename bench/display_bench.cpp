// Frame cost of the display tree: advancing and hit-testing a tree of about 1,000 objects.
// The program counts heap allocations (operator new is replaced in AllocationCounter.cpp) and reports them
// per frame: a steady frame must not allocate.

#include "AllocationCounter.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/SymbolLibrary.hpp"
#include "runtime/input/InputRouter.hpp"

#include <benchmark/benchmark.h>

namespace {
using namespace runtime;

constexpr int kGroups = 100;
constexpr int kLeavesPerGroup = 9; // 100 groups × (1 + 9) = 1,000 objects under the root

// Builds the library in memory, so no asset file is read: a "leaf" shape and a "group" clip whose
// placements refer to the leaf by its symbol name. Both definitions must be in def->symbols under
// the names used for lookup.
std::shared_ptr<SymbolLibrary> makeLibrary() {
    auto def = std::make_shared<AnimLibraryDef>();
    def->fileName = "bench.anim";
    auto leaf = std::make_shared<SymbolDef>();
    leaf->name = "leaf";
    leaf->kind = SymbolDef::Kind::Shape;
    auto g = std::make_shared<VectorGraphic>();
    // The circle of radius 5 about (5, 5) exactly fills the bounds 0 to 10 set below; a change to
    // one needs the same change to the other.
    g->commands = {
        {DrawCommand::Kind::BeginFill}, {DrawCommand::Kind::Circle, {5, 5, 5}}, {DrawCommand::Kind::EndFill}};
    g->bounds = {0, 0, 10, 10};
    leaf->graphic = g;
    def->symbols["leaf"] = leaf;

    // A 10-frame group whose leaves tween across all its frames.
    auto group = std::make_shared<SymbolDef>();
    group->name = "group";
    group->timeline.totalFrames = 10;
    for (int i = 0; i < kLeavesPerGroup; ++i) {
        ChildPlacement p;
        p.symbol = "leaf";
        p.instanceName = "leaf" + std::to_string(i);
        p.firstFrame = 1;
        p.lastFrame = 10;
        PlacementKey a, b;
        // Leaf i slides 20 to the right, turns and fades, so its placement differs on every frame
        // of the loop: leaf 8 goes from x = 96 on frame 1 to 116 on frame 10.
        a.frame = 1, a.x = i * 12, a.tweenToNext = true;
        b.frame = 10, b.x = i * 12 + 20, b.rotation = 90, b.alpha = 0.5;
        p.keys = {a, b};
        group->timeline.children.push_back(p);
    }
    def->symbols["group"] = group;
    return SymbolLibrary::create(def);
}

// The runtime is declared first, so it is constructed before the library and the clips and
// destroyed after the library.
struct Scene {
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    std::shared_ptr<SymbolLibrary> library = makeLibrary();

    Scene() {
        for (int i = 0; i < kGroups; ++i) {
            auto clip = library->instantiateClip("group");
            // Ten clips to a row, the integer division giving the row: i = 37 lands at (560, 180)
            // and the last, i = 99, at (720, 540).
            clip->setPosition((i % 10) * 80.0, (i / 10) * 60.0);
            rt.stage().addChild(clip);
        }
        rt.runFrames(3); // past the start-up frames, so capacities are settled
    }
};

// Call it after the timed loop, when iterations() holds the number of frames run. `before` must be
// read after the set-up, or the building of the scene is counted as frame cost.
void reportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocationCount() - before) / double(state.iterations()));
}

void BM_FrameCycle_AnimatedTree(benchmark::State& state) {
    Scene scene;
    const long long before = allocationCount();
    for (auto _ : state)
        scene.rt.stage().runFrameCycle();
    reportAllocations(state, before);
}
BENCHMARK(BM_FrameCycle_AnimatedTree);

void BM_FrameCycle_IdleTree(benchmark::State& state) {
    Scene scene;
    // Scene puts nothing but its group clips on the stage, so the cast result is used unchecked.
    for (const auto& child : scene.rt.stage().children())
        child->as<MovieClip>()->stop();
    // One frame passes between the stop and the first count, which keeps work caused by stopping
    // out of the result.
    scene.rt.runFrames(1);
    const long long before = allocationCount();
    for (auto _ : state)
        scene.rt.stage().runFrameCycle();
    reportAllocations(state, before);
}
BENCHMARK(BM_FrameCycle_IdleTree);

// The whole tick as the program runs it: scheduler, tweens, frame cycle, hover refresh.
void BM_RuntimeTick_AnimatedTree(benchmark::State& state) {
    Scene scene;
    scene.rt.input().pointerMove(400, 300);
    scene.rt.runFrames(2);
    const long long before = allocationCount();
    for (auto _ : state)
        scene.rt.runFrames(1);
    reportAllocations(state, before);
}
BENCHMARK(BM_RuntimeTick_AnimatedTree);

// The multipliers scatter the points over an 800 × 600 area without a random generator, so runs
// are repeatable: i = 30 gives (310, 390). DoNotOptimize keeps the compiler from dropping a call
// whose result is unused.
void BM_PointerTarget(benchmark::State& state) {
    Scene scene;
    const auto& input = scene.rt.input();
    int i = 0;
    for (auto _ : state) {
        const Point p{double(i * 37 % 800), double(i * 53 % 600)};
        benchmark::DoNotOptimize(input.targetAt(p));
        ++i;
    }
}
BENCHMARK(BM_PointerTarget);

// Uses the same sequence of points as BM_PointerTarget, but asks the stage itself instead of the
// input router.
void BM_HitTestPointShape(benchmark::State& state) {
    Scene scene;
    const auto& stage = scene.rt.stage();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.hitTestPoint(double(i * 37 % 800), double(i * 53 % 600), true));
        ++i;
    }
}
BENCHMARK(BM_HitTestPointShape);
} // namespace

BENCHMARK_MAIN();
