#pragma once

#include "application/ApplicationServices.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/services/LocalConnection.hpp"

#include <memory>
#include <string>

namespace runtime {
class Stage;
}

namespace zobolegs {

class JoystickServerConnection;
class JoystickServerStarter;

// The application object, the root of the game's display tree. Once on the stage it starts the
// application, in this order: the debug text field (text debug mode); the mobile keys (Android and
// iOS, unless the host is Windows); the Mac-on-Windows guard; the single-instance claim; the desktop
// wrapper (desktop builds: start-up goes on when it reports ready); the path separator and the wrapper's
// folders in front of the data paths; the stage's settings; progress; the gamepad client (when
// USE_GAMEPAD_INPUT); and last the module loader, which is asked for the first module once its loading
// background shows. After that it only ends the program on the mobile back, menu and end keys.
//
// Defaults must be initialised before the object reaches the stage.
class Main : public runtime::DisplayObjectContainer, public runtime::Owner {
public:
    // Starts at once when added to the stage (the program adds it as the stage's first child).
    static std::shared_ptr<Main> create(ApplicationServices services, StartUpHooks hooks = {});
    ~Main() override;

    // The application object on the current runtime's stage, or nullptr.
    static Main* applicationInstance();
    // The stage of the application object (the current runtime's stage).
    static runtime::Stage& applicationStage();

    const ApplicationServices& services() const { return services_; }
    bool started() const { return started_; }
    bool runningFromDesktopWrapperCompiledExecutable() const { return runningFromDesktopWrapper_; }
    // Whether this instance holds the single-instance name.
    bool holdsInstanceName() const { return applicationLocalConnection_.isServer(); }
    // Whether the mobile keys and the touch-point input are in use.
    bool mobileKeysActive() const { return mobileKeysActive_; }
    // "landscape" once start-up has set it (the stage keeps no orientation of its own).
    const std::string& screenOrientation() const { return screenOrientation_; }

    StartUpLoader* moduleLoader() const { return moduleLoader_.get(); }
    JoystickServerStarter* joystickServerStarter() const { return joystickServerStarter_.get(); }
    JoystickServerConnection* joystickServerConnection() const { return joystickServerConnection_.get(); }

protected:
    Main(ApplicationServices services, StartUpHooks hooks);

private:
    void addedToStage();
    void startUp();
    void installMobileKeys();
    void deactivateAplication();
    void closeAplication(runtime::Event& event);
    void preventRunningOfMacCompiledContentOnWindows();
    void testForApplicationUniqueInstance();
    void runtimeLibrariesInitialized();
    void inializeDesktopWrapperPaths();
    void initializeApplicationStart();
    void initializeGamepad();
    void joystickServerStarted(bool gamepadDetected);
    void startApplication();
    void loaderCreated();
    std::string hostOsName() const;

    ApplicationServices services_;
    StartUpHooks hooks_;
    runtime::LocalConnection applicationLocalConnection_;
    bool started_ = false;
    bool runningFromDesktopWrapper_ = false;
    bool mobileKeysActive_ = false;
    bool loaderReported_ = false;
    std::string screenOrientation_;
    std::shared_ptr<StartUpLoader> moduleLoader_;
    std::unique_ptr<JoystickServerStarter> joystickServerStarter_;
    std::shared_ptr<JoystickServerConnection> joystickServerConnection_;
};

} // namespace zobolegs
