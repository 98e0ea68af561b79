#pragma once

#include "application/ApplicationServices.hpp"
#include "reusables/ZoboLegs/Modules/ModuleLoader.hpp"

#include <functional>
#include <memory>

namespace zobolegs {

// The module loader as start-up sees it: its screens' container and its load request.
class StartUpModuleLoader : public StartUpLoader {
public:
    StartUpModuleLoader(std::function<void()> loaderCreated, ModuleLoader::LoadedObserver moduleLoaded = {},
                        ModuleLoader::BackgroundFailedObserver backgroundFailed = {});

    runtime::DisplayObjectPtr displayObject() override { return loader_->root(); }
    void loadModule(const InitializerClass& initializerClass) override {
        loader_->loadModule(initializerClass);
    }
    ModuleLoader& loader() { return *loader_; }

private:
    std::shared_ptr<ModuleLoader> loader_;
};

} // namespace zobolegs
