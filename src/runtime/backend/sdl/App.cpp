#include "runtime/backend/App.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/backend/headless/ScriptPlayer.hpp"
#include "runtime/backend/headless/StartChecks.hpp"
#include "runtime/backend/headless/Trace.hpp"
#include "runtime/backend/sdl/SdlInput.hpp"
#include "runtime/backend/sdl/SdlSoundSystem.hpp"
#include "runtime/backend/sdl/SdlWindow.hpp"
#include "runtime/backend/sdl/WindowCompositor.hpp"
#include "runtime/backend/sdl/X11ErrorReport.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "runtime/services/NativeApp.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace runtime {
namespace {

std::string dataFolderOf(const AppOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    return (std::filesystem::path(executableFolder()) / "data").string();
}

// SDL's video for the life of the window.
struct SdlVideo {
    SdlVideo() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw Error(std::string("App : no display (") + SDL_GetError() +
                        "); --headless runs without one");
        // Without a display SDL falls back to drivers that show nothing: the game would run unseen.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw Error("App : no display to open a window on; --headless runs without one");
        }
    }
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

private:
    // Set before SDL's video starts and back after it ends.
    X11ErrorReport errors_;
};

// With TIKOLO_FRAME_LOG=FILE, one line per frame tick: the milliseconds since the program started
// (steady clock) and whether the frame was presented, and between them "MS # NOTE" for a pointer
// press, a screen shown or the frame tick gone to sleep (no frame is late while it sleeps); the window
// benchmarks find the longest gap and the change of screen in it. Unset, nothing is opened and each frame
// pays one null test.
class FrameLog {
public:
    FrameLog() {
        if (const char* path = std::getenv("TIKOLO_FRAME_LOG"); path && *path)
            file_.reset(std::fopen(path, "w"));
    }
    void frame(bool presented) {
        if (!file_) return;
        const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - start_;
        std::fprintf(file_.get(), "%.1f %d\n", since.count(), presented ? 1 : 0);
    }
    void note(const std::string& what) {
        if (!file_) return;
        const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - start_;
        std::fprintf(file_.get(), "%.1f # %s\n", since.count(), what.c_str());
    }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace

struct App::Impl {
    explicit Impl(AppOptions o)
        : options(checkedStart(std::move(o))), dataFolder(dataFolderOf(options)),
          runtime(options.headless ? Runtime::TimeKind::Virtual : Runtime::TimeKind::System,
                  options.headless ? 1 : std::random_device{}()),
          trace(runtime.clock(), options.trace), rasters(std::make_shared<RasterCache>()),
          shots(std::make_shared<CairoCompositor>(rasters)) {
        // The game's data paths ("data/sound/...") lead into the data folder, whatever its name.
        runtime.setDataFolder(dataFolder);
        const std::string applicationFolder = runtime.applicationFolder();
        // No display is the first thing to say, before any sound device is looked for.
        if (!options.headless) video.emplace();
        // The program goes on past an error: the handler that raised it stops, the debug output shows it.
        runtime.setErrorPolicy(Runtime::ErrorPolicy::Report);
        if (options.headless)
            runtime.setSound(std::make_unique<HeadlessSoundSystem>(runtime.scheduler(), applicationFolder));
        else
            runtime.setSound(SdlSoundSystem::open(runtime.scheduler(), applicationFolder));
        runtime.sound().setDataFolder(runtime.dataFolder());
        runtime.sound().setObserver(&trace);
        runtime.native().setExitHandler([this](int code) { requestExit(code); });
        if (options.localTime) runtime.native().followClock(runtime.clock(), *options.localTime);
        runtime.native().setScreenSize(options.hasSize() ? options.width : 800,
                                       options.hasSize() ? options.height : 600);
        runtime.stage().setSnapshotProvider(shots);
        if (!options.script.empty()) {
            ScriptPlayer::Actions actions;
            actions.shot = [this](const std::string& file) { shot(file); };
            actions.quit = [this] { requestExit(0); };
            script = std::make_unique<ScriptPlayer>(runtime.scheduler(), runtime.input(),
                                                    loadInputScript(options.script), std::move(actions));
        }
    }

    ~Impl() {
        runtime.sound().setObserver(nullptr);
        runtime.native().setExitHandler({});
        script.reset();
        runtime.stopFrames();
        runtime.setRenderHook({});
        runtime.stage().setSnapshotProvider(nullptr);
        compositor.reset();
        window.reset();
        video.reset();
    }

    void requestExit(int code) {
        if (exitCode) return;
        exitCode = code;
    }

    // A PNG of the stage: from the window when there is one, else drawn in software. A shot that cannot
    // be written fails the run (status 2): the check that asked for it would otherwise pass unseen.
    void shot(const std::string& file) {
        try {
            if (window) {
                compositor->drawExact();
                compositor->render(runtime.stage(), true);
                writePng(window->readPixels(), file);
                compositor->present();
            } else {
                const int w = options.hasSize() ? options.width : 800,
                          h = options.hasSize() ? options.height : 600;
                shots->writeStagePng(runtime.stage(), w, h, file);
                ++shotsDrawn;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tikolo: the screenshot %s cannot be written (%s); the run ends\n",
                         file.c_str(), error.what());
            requestExit(2);
            return;
        }
        debugLog("App : shot " + file);
    }

    void renderFrame() {
        const bool screenshotDue = !options.screenshot.empty() && !screenshotTaken &&
                                   runtime.frameCount() >= std::uint64_t(kScreenshotFrame);
        if (screenshotDue) {
            screenshotTaken = true;
            shot(options.screenshot);
            // Headless without a script, the shot is all there is to do.
            if (!window && !script) requestExit(0);
            return;
        }
        // The shot is taken on a frame of its own count: frames may not sleep before it.
        if (!options.screenshot.empty() && !screenshotTaken) runtime.requestFrame();
        if (!window) return;
        const bool drawn = compositor->render(runtime.stage());
        if (drawn) compositor->present();
        if (compositor->wantsFrame()) runtime.requestFrame();
        if (drawn && compositor->approximated()) drawExactAfterAPause();
        frameLog.frame(drawn);
        window->showHandCursor(runtime.input().wantsHandCursor());
    }

    // Pictures drawn from rasters of nearby scales get their exact rasters once nothing has been
    // drawn that way for a moment: a pulse on twos is not drawn twice per pose, and a zoom's last
    // frame is sharpened just after it ends.
    void drawExactAfterAPause() {
        auto& scheduler = runtime.scheduler();
        if (exactTask) scheduler.cancel(exactTask);
        exactTask = scheduler.callAfter(kExactAfterMs, [this] {
            exactTask = 0;
            if (!compositor) return;
            compositor->drawExact();
            runtime.requestFrame();
        });
    }

    void openWindow() {
        if (!video) video.emplace();
        SdlWindow::Settings settings;
        settings.windowed = options.windowed;
        if (options.hasSize()) settings.width = options.width, settings.height = options.height;
        window = std::make_unique<SdlWindow>(settings);
        runtime.native().setWindowHandle(window->x11Handle());
        xWindow = window->x11Handle();
        compositor = makeWindowCompositor(*window, rasters);
        input = std::make_unique<SdlInput>(runtime.input());
        windowResized();
        SDL_StartTextInput();
    }

    void windowResized() {
        int w = 0, h = 0;
        window->size(w, h);
        input->setWindowSize(w, h);
        runtime.native().setScreenSize(w, h);
        compositor->invalidate();
        runtime.requestFrame();
    }

    // One event is one turn: an error stops the handler that raised it, then the loop goes on.
    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            requestExit(0);
            return;
        }
        runtime.catchUpFrames();
        try {
            handleWindow(event);
            input->handle(event);
        } catch (...) {
            runtime.reportError(std::current_exception());
        }
        runtime.endOfTurn().flush();
        runtime.wakeFramesIfNeeded();
        window->showHandCursor(runtime.input().wantsHandCursor());
    }

    void handleWindow(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                windowResized();
                runtime.stage().notifyResize();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                compositor->invalidate();
                runtime.requestFrame();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                runtime.stage().notifyActivate(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                runtime.stage().notifyActivate(true);
                break;
            default:
                break;
            }
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) frameLog.note("press");
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            compositor->dropTextures();
            runtime.requestFrame();
        }
    }

    void runWindowed() {
        auto& scheduler = runtime.scheduler();
        while (!exitCode) {
            const auto next = scheduler.nextDueMs();
            const double wait = next ? *next - scheduler.nowMs() : 1000.0;
            const int timeout = static_cast<int>(std::clamp(std::ceil(wait), 0.0, 1000.0));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, timeout)) {
                handle(event);
                while (!exitCode && SDL_PollEvent(&event))
                    handle(event);
            }
            if (!exitCode) scheduler.runDue();
            // Each frame after which the tick sleeps says so: the time to the next one is no gap.
            if (runtime.framesAsleep() && runtime.frameCount() != frameLogAsleepAfter) {
                frameLogAsleepAfter = runtime.frameCount();
                frameLog.note("asleep");
            }
            if (!exitCode && X11ErrorReport::windowGone(xWindow)) {
                // Without its window the game can only be ended from outside, and it would keep the
                // single-instance name, so that no later start would open.
                std::fputs("tikolo: the game's window was closed by another program; the game ends\n",
                           stderr);
                requestExit(1);
            }
        }
    }

    void runHeadless() {
        auto& scheduler = runtime.scheduler();
        while (!exitCode) {
            const auto next = scheduler.nextDueMs();
            if (!next) break; // nothing can happen any more
            runtime.advance(std::max(0.0, *next - scheduler.nowMs()));
        }
    }

    AppOptions options;
    std::string dataFolder;
    Runtime runtime;
    Trace trace;
    std::shared_ptr<RasterCache> rasters;
    std::shared_ptr<CairoCompositor> shots;
    std::unique_ptr<ScriptPlayer> script;
    std::optional<SdlVideo> video;
    std::unique_ptr<SdlWindow> window;
    unsigned long xWindow = 0; // the window's X id, when it is shown through X
    std::unique_ptr<WindowCompositor> compositor;
    std::unique_ptr<SdlInput> input;
    std::optional<int> exitCode;
    bool screenshotTaken = false;
    std::uint64_t shotsDrawn = 0;
    // Longer than a pose held on twos (80 ms), short enough not to be seen as a second step.
    static constexpr double kExactAfterMs = 100;
    TaskId exactTask = 0;
    FrameLog frameLog;
    std::uint64_t frameLogAsleepAfter = ~std::uint64_t(0);
};

App::App(AppOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
App::~App() = default;

const AppOptions& App::options() const {
    return impl_->options;
}
const std::string& App::dataFolder() const {
    return impl_->dataFolder;
}
Runtime& App::runtime() {
    return impl_->runtime;
}
SoundSystem& App::sound() {
    return impl_->runtime.sound();
}
Trace& App::trace() {
    return impl_->trace;
}
NativeApp& App::nativeApp() {
    return impl_->runtime.native();
}
void App::screenShown(const std::string& name) {
    impl_->rasters->screenChanged();
    impl_->trace.moduleLoaded(name);
    impl_->frameLog.note("shown " + name);
}
void App::requestExit(int code) {
    impl_->requestExit(code);
}
bool App::exitRequested() const {
    return impl_->exitCode.has_value();
}

std::uint64_t App::framesDrawn() const {
    return impl_->compositor ? impl_->compositor->framesDrawn() : impl_->shotsDrawn;
}

int App::run(const std::function<void(App&)>& buildFirstScreen) {
    Impl& impl = *impl_;
    if (!impl.options.headless) impl.openWindow();
    impl.runtime.setRenderHook([&impl] { impl.renderFrame(); });
    if (buildFirstScreen) buildFirstScreen(*this);
    impl.runtime.endOfTurn().flush();
    impl.runtime.startFrames();
    // The window shows its first frame now rather than one frame period (40 ms) later.
    if (!impl.options.headless) impl.runtime.scheduler().callAfter(0, [&impl] { impl.runtime.tick(); });
    if (impl.script) impl.script->start();
    if (impl.options.headless)
        impl.runHeadless();
    else
        impl.runWindowed();
    const int code = impl.exitCode.value_or(0);
    impl.trace.exited(code);
    impl.runtime.stopFrames();
    return code;
}

} // namespace runtime
