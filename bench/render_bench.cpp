// Frame cost of the window compositors (third argument: 0 SDL's renderer with textures, 1 cairo on
// the window's pixels, as the program draws on a software renderer) on a busy screen (about 200 shapes, two
// hands turning every frame, three text fields, two glowing buttons) at 800 × 600 and 1920 × 1080, and of an
// idle frame; with the peak resident size. Each frame is the runtime's whole tick: tweens, the display tree's
// frame cycle, and the render hook's drawing and present.
//
// The window is hidden; without a display it uses SDL's dummy video driver and software renderer
// (set SDL_VIDEODRIVER to choose another, e.g. under xvfb-run for the X11 renderers).

#include "runtime/Runtime.hpp"
#include "runtime/backend/sdl/SdlCompositor.hpp"
#include "runtime/backend/sdl/SdlSurfaceCompositor.hpp"
#include "runtime/backend/sdl/SdlWindow.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
using namespace runtime;

// The bounds come from the arguments and are not read from the SVG, so w and h must agree with the
// width and height written in the text.
GraphicPtr svgGraphic(std::string svg, double w, double h) {
    auto g = std::make_shared<VectorGraphic>();
    g->svg = std::move(svg);
    g->bounds = {0, 0, w, h};
    return g;
}

// Rotation is in degrees. The shape is returned so that a caller can keep it, as the scene does
// with the two hands.
std::shared_ptr<Shape> add(DisplayObjectContainer& parent, std::shared_ptr<Shape> shape, double x, double y,
                           double rotation = 0) {
    shape->setPosition(x, y);
    shape->setRotation(rotation);
    parent.addChild(shape);
    return shape;
}

// `draw` runs before this returns and is not stored, so a callback may capture a caller's locals
// by reference, as the flowers do with their colour.
std::shared_ptr<Shape> drawn(const std::function<void(Graphics&)>& draw) {
    auto shape = Shape::create();
    draw(shape->graphics());
    return shape;
}

std::shared_ptr<TextField> text(DisplayObjectContainer& parent, const char* s, double x, double y, double w,
                                double size) {
    auto field = TextField::create();
    field->setBoxSize(w, size * 1.8);
    field->setFontSize(size);
    field->setBold(true);
    field->setColor(0x1F3B73);
    field->setAlign(TextFormat::Align::Center);
    field->setText(s);
    field->setPosition(x, y);
    parent.addChild(field);
    return field;
}

// Keeps only what the benchmarks use later: the hands, to turn them, and the number of shapes,
// which leaves out the text fields.
struct BusyScene {
    std::shared_ptr<Shape> hourHand, minuteHand;
    int shapes = 0;
};

// Nothing here is random, so every run draws the same screen and timings can be compared. The
// layers go in from the background to the texts.
BusyScene buildBusyScene(Stage& stage) {
    BusyScene scene;
    auto root = Sprite::create();
    stage.addChild(root);
    add(*root,
        Shape::create(svgGraphic(
            "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='600'><defs><linearGradient id='s' "
            "x1='0' "
            "y1='0' x2='0' y2='1'><stop offset='0' stop-color='#7EC8F2'/><stop offset='1' "
            "stop-color='#D8F1FF'/></linearGradient></defs><rect width='800' height='600' fill='url(#s)'/>"
            "<path d='M0 470 Q200 380 420 460 T800 440 V600 H0 Z' fill='#8BCB5A'/></svg>",
            800, 600)),
        0, 0);
    // Placed at (200, 120), the 400 × 400 dial has its centre at (400, 320), the point the marks,
    // hands and cap are placed around. Its outer edge is at 186 + 12 / 2 = 192, inside the 200
    // available.
    add(*root,
        Shape::create(
            svgGraphic("<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'><circle "
                       "cx='200' cy='200' r='186' fill='#FFF' stroke='#3A6EA5' stroke-width='12'/></svg>",
                       400, 400)),
        200, 120);
    scene.shapes = 2;
    // Drawn 160 to 174 above its own origin, so turning the shape about that origin carries the
    // mark round the dial. All sixty marks share this one graphic, whereas each flower below gets
    // its own.
    const auto tick = drawn([](Graphics& g) {
        g.beginFill(0x2B3A55);
        g.drawRect(-2, -174, 4, 14);
        g.endFill();
    });
    // Angles past 180 are written as negative ones, keeping them within -174 to 180: i = 30 gives
    // 180, i = 31 gives 186 - 360 = -174.
    for (int i = 0; i < 60; ++i, ++scene.shapes)
        add(*root, Shape::create(tick->graphic()), 400, 320, i * 6 > 180 ? i * 6 - 360 : i * 6);
    for (int i = 0; i < 12; ++i, ++scene.shapes) {
        // Clockwise from the top, since y grows downwards: i = 0 is at (400, 185) and i = 3, a
        // quarter turn, at (535, 320).
        const double a = i * std::numbers::pi / 6;
        add(*root, drawn([](Graphics& g) {
            g.beginFill(0xF2B134);
            g.drawCircle(0, 0, 9);
        }),
            400 + 135 * std::sin(a), 320 - 135 * std::cos(a));
    }
    // Flowers over the grass and balloons in the sky, each its own art.
    for (int i = 0; i < 118; ++i, ++scene.shapes) {
        // Each channel steps on its own cycle and none overflows into the next, red and green
        // reaching at most 0xE0 and blue 0xA0. For i = 7 the sum is 0xC00000 + 0x006000 + 0x40 +
        // 0x202020 = 0xE08060.
        const Color color = 0x400000u * (i % 4) + 0x003000u * (i % 5) + 0x40u * (i % 3) + 0x202020u;
        // Five petals a fifth of a turn apart (1.2566 radians is 72 degrees). Odd i goes to the
        // grass, y 470 to 579, and even i to the sky, y 20 to 109: i = 1 is at (87, 483), i = 2 at
        // (154, 78).
        add(*root, drawn([&](Graphics& g) {
            g.lineStyle(2, 0xFFFFFF);
            g.beginFill(color);
            for (int p = 0; p < 5; ++p)
                g.drawCircle(8 * std::cos(p * 1.2566), 8 * std::sin(p * 1.2566), 6);
            g.endFill();
        }),
            20 + (i * 67) % 760, i % 2 ? 470 + (i * 13) % 110 : 20 + (i * 29) % 90);
    }
    // The origin is the pivot: both hands reach 20 below it, and 95 or 150 above it, so
    // setRotation alone turns them about the dial's centre.
    scene.hourHand = add(*root, drawn([](Graphics& g) {
        g.beginFill(0x2B3A55);
        g.drawRoundRect(-8, -95, 16, 115, 16);
    }),
                         400, 320);
    scene.minuteHand = add(*root, drawn([](Graphics& g) {
        g.beginFill(0xE5533D);
        g.drawRoundRect(-5, -150, 10, 170, 10);
    }),
                           400, 320);
    add(*root, drawn([](Graphics& g) {
        g.beginFill(0xF2B134);
        g.drawCircle(0, 0, 12);
    }),
        400, 320);
    // The two hands and the cap. With the buttons below the count ends at 2 + 60 + 12 + 118 + 3 +
    // 2 = 197.
    scene.shapes += 3;
    for (int i = 0; i < 2; ++i, ++scene.shapes) {
        auto button = Sprite::create();
        button->addChild(drawn([i](Graphics& g) {
            g.lineStyle(6, 0xFFFFFF);
            g.beginFill(i ? 0x43A047 : 0xFB8C00);
            g.drawCircle(0, 0, 44);
        }));
        button->setPosition(i ? 690 : 110, 520);
        button->setFilters({GlowFilter{0x000000, 0.35, 12, 12, 1.2, 2}});
        root->addChild(button);
    }
    text(*root, "Cât este ceasul? Învățăm ora!", 20, 22, 760, 34);
    text(*root, "Ora 10 și 10 minute", 250, 530, 300, 26);
    text(*root, "Scor: 12", 620, 140, 160, 22);
    return scene;
}

// kind 0: SDL's renderer with textures (SdlCompositor); kind 1: what the program draws with on a
// software renderer, cairo on the window's pixels (SdlSurfaceCompositor).
struct Rig {
    explicit Rig(int width, int height, int kind = 0) {
        // The last argument 0 keeps a driver the user has already chosen. It must be set before
        // the video subsystem starts, which is when SDL reads it.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = std::make_unique<SdlWindow>(SdlWindow::Settings{true, width, height, true});
        auto cache = std::make_shared<RasterCache>();
        // The window is asked for its renderer only in the textured case; SDL does not allow a
        // renderer and direct use of the window's surface on the same window.
        if (kind == 1) {
            compositor = std::make_unique<SdlSurfaceCompositor>(window->window(), cache);
        } else {
            auto textured = std::make_unique<SdlCompositor>(window->renderer(), cache);
            // A plain pointer to the object `compositor` owns, taken before the move and left null
            // for kind 1. It serves only to read the statistics.
            textures = textured.get();
            compositor = std::move(textured);
        }
        scene = buildBusyScene(runtime.stage());
        // The hook holds `this`, so a Rig must stay where it was built; its unique_ptr members and
        // declared destructor rule out copying and moving. Nothing is presented when render()
        // returns false.
        runtime.setRenderHook([this] {
            if (compositor->render(runtime.stage())) compositor->present();
        });
    }
    // The order matters: the hook uses the compositor, the compositor was made from the window or
    // its renderer, and the window needs SDL's video subsystem. The runtime, as the first member,
    // goes last, after this body.
    ~Rig() {
        runtime.setRenderHook({});
        compositor.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Runtime runtime{Runtime::TimeKind::Virtual, 1};
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<WindowCompositor> compositor;
    SdlCompositor* textures = nullptr;
    BusyScene scene;
};

// Linux gives ru_maxrss in kilobytes. It is the peak of the whole process and never falls, so a
// benchmark run later also shows the peak of those before it.
double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Sorts the caller's samples in place and picks by index: of 200 samples the median is number 100
// and the 95th percentile number 190, counted from 0; of 5 they are numbers 2 and 4, the latter
// the slowest. Without samples no counter is set.
void reportFrames(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["peak_rss_MB"] = peakResidentMb();
}

// Takes its own clock readings around each call, because the benchmark library reports an average
// and the median and 95th percentile need the single times.
template <class Frame> void timeFrames(benchmark::State& state, Frame&& frame) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    reportFrames(state, ms);
}

void BM_BusyFrame(benchmark::State& state) {
    Rig rig(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    rig.runtime.tick(); // first frame: rasters and uploads
    state.counters["shapes"] = rig.scene.shapes;
    timeFrames(state, [&] {
        // The hands keep a clock's ratio, 6 degrees to 0.5, one minute per frame. Since both
        // change before every tick, no timed frame is an idle one.
        rig.scene.minuteHand->setRotation(rig.scene.minuteHand->rotation() + 6);
        rig.scene.hourHand->setRotation(rig.scene.hourHand->rotation() + 0.5);
        rig.runtime.tick();
    });
    if (rig.textures) {
        state.counters["items"] = double(rig.textures->stats().lastItems);
        state.counters["textures"] = double(rig.textures->stats().textures);
    }
}

// The first tick, which draws everything, is left out of the timing; after it nothing in the scene
// is changed between ticks.
void BM_IdleFrame(benchmark::State& state) {
    Rig rig(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    rig.runtime.tick();
    timeFrames(state, [&] { rig.runtime.tick(); });
}

void BM_FirstFrame(benchmark::State& state) {
    // Everything rasterised and uploaded anew: what a screen change costs.
    timeFrames(state, [&] {
        state.PauseTiming();
        // A new Rig brings a new window, RasterCache and compositor, so the tick cannot reuse
        // anything these held in the iteration before.
        auto rig = std::make_unique<Rig>(int(state.range(0)), int(state.range(1)), int(state.range(2)));
        state.ResumeTiming();
        rig->runtime.tick();
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    });
}

} // namespace

// The arguments are width, height and compositor kind, read back as range(0) to range(2). The
// minimum time of 2 seconds gives the percentiles more frames to rest on.
BENCHMARK(BM_BusyFrame)
    ->Args({800, 600, 0})
    ->Args({800, 600, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK(BM_IdleFrame)
    ->Args({800, 600, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame)
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_MAIN();
