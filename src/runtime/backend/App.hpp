#pragma once

#include "runtime/backend/AppOptions.hpp"

#include <functional>
#include <memory>
#include <string>

namespace runtime {

class NativeApp;
class Runtime;
class SoundSystem;
class Trace;

// The program's shell: from the common options it makes the Runtime (virtual time when headless),
// the sound system (a device, or none when headless), the trace, and the window with its
// compositor (or, headless, a software compositor for shots), then runs the event loop until an
// exit is asked for.
//
// The loop waits for the next due task or for input, feeds input to the stage, runs what is due
// (the frame tick draws through the Runtime's render hook). Headless, the virtual clock jumps from
// one due task to the next, and nothing is drawn unless a shot is asked for (--screenshot, or a
// script's `shot`). Window focus lost and regained reach the stage as deactivate and activate.
class App {
public:
    // Raises runtime::Error when the trace or the script cannot be read or written.
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const AppOptions& options() const;
    // The data folder: --data, else "data" next to the executable.
    const std::string& dataFolder() const;
    Runtime& runtime();
    // The runtime's sound system: SDL's device (or silence on the clock when none opens), or,
    // headless, silence on the virtual clock; its base folder is the runtime's application folder
    // (the data folder's parent). The trace hears it.
    SoundSystem& sound();
    Trace& trace();
    // The runtime's native app; its exit handler ends the loop (requestExit).
    NativeApp& nativeApp();

    // Makes the window (unless headless), calls `buildFirstScreen`, starts the frames and runs the
    // loop; returns the exit code. Writes "exit CODE" to the trace at the end. A window that
    // cannot be made raises runtime::Error.
    int run(const std::function<void(App&)>& buildFirstScreen);
    void requestExit(int code);
    // A screen's pictures are on the stage: told to the trace and to the frame log.
    void screenShown(const std::string& name);
    bool exitRequested() const;

    // Frames drawn so far (on the window, or headless shots).
    std::uint64_t framesDrawn() const;

    // The frame after which --screenshot is taken.
    static constexpr int kScreenshotFrame = 10;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace runtime
