#pragma once

#include "../defaults/ConfiguredGame.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include "application/Main.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/LocalConnection.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <memory>
#include <string>
#include <vector>

// A module loader that shows its loading background on the turn after it is made, as a loader that
// loads a file does, and writes what it is asked into the log.
class FakeLoader : public zobolegs::StartUpLoader {
public:
    explicit FakeLoader(std::vector<std::string>& log) : log_(log) {}
    runtime::DisplayObjectPtr displayObject() override { return root; }
    void loadModule(const zobolegs::InitializerClass& initializerClass) override {
        log_.push_back("loadModule " + initializerClass.name());
    }
    std::shared_ptr<runtime::DisplayObjectContainer> root = runtime::DisplayObjectContainer::create();

private:
    std::vector<std::string>& log_;
};

// The application with recording services: how it ended (if it did) and, in `log`, what start-up
// handed over and in which order.
class ApplicationFixture : public ConfiguredGame {
protected:
    ~ApplicationFixture() override {
        run_.stage().removeChildren();
        run_.endOfTurn().flush();
    }

    // Switches, host and wrapper of the run to start.
    void
    configureRun(const std::string& targetOs, const std::string& compileType,
                 const std::string& host = "Linux 6.1",
                 runtime::DesktopWrapper::Presence presence = runtime::DesktopWrapper::Presence::Absent) {
        configure({targetOs, compileType, "NoDebug"});
        hostOs = host;
        makeWrapper(presence);
    }
    void makeWrapper(runtime::DesktopWrapper::Presence presence) {
        wrapper = std::make_unique<runtime::DesktopWrapper>(
            presence, runtime::DesktopWrapperOptions{"/opt/tikolo/", "/home/kid/.local/share/", ""});
        wrapper->setExitHandler([this] { exits.push_back("wrapperExit"); });
    }

    zobolegs::ApplicationServices services() {
        if (!wrapper) makeWrapper(runtime::DesktopWrapper::Presence::Absent);
        native.setExitHandler([this](int code) { exits.push_back("nativeExit " + std::to_string(code)); });
        return {native, *wrapper, [this] { exits.push_back("quit"); }, sockets, hostOs};
    }

    zobolegs::StartUpHooks hooks() {
        zobolegs::StartUpHooks hooks;
        hooks.initializeRewards = [this](const auto& tree, const auto& rewardable) {
            log.push_back("rewards " + std::to_string(tree.size()) + " levels, " +
                          std::to_string(rewardable.size()) + " domains");
        };
        hooks.makeModuleLoader = [this](std::function<void()> loaderCreated) {
            log.push_back("makeModuleLoader");
            loader = std::make_shared<FakeLoader>(log);
            run_.scheduler().callAfter(0, std::move(loaderCreated));
            return loader;
        };
        return hooks;
    }

    // Makes the application, puts it on the stage and lets the turns that start-up waits for pass.
    std::shared_ptr<zobolegs::Main> start() {
        application = zobolegs::Main::create(services(), hooks());
        run_.stage().addChild(application);
        run_.advance(1);
        return application;
    }

    // Another instance holds the application's name.
    void holdInstanceNameElsewhere() {
        otherInstance = std::make_unique<runtime::LocalConnection>(sockets);
        ASSERT_TRUE(otherInstance->claim("ZoboTap - Tikolo"));
    }

    TempFolder temp;
    DebugLines debug;
    runtime::LocalConnectionOptions sockets{temp / "sockets", std::nullopt};
    runtime::NativeApp native;
    std::unique_ptr<runtime::DesktopWrapper> wrapper;
    std::string hostOs = "Linux 6.1";
    std::unique_ptr<runtime::LocalConnection> otherInstance;
    std::vector<std::string> exits;
    std::vector<std::string> log;
    std::shared_ptr<FakeLoader> loader;
    std::shared_ptr<zobolegs::Main> application;
};
