/*
 * Builds the module loader that start-up drives and attaches the two observers once it exists, so
 * neither is in place while the ModuleLoader constructor runs.
 */
#include "application/StartUpModuleLoader.hpp"

namespace zobolegs {

StartUpModuleLoader::StartUpModuleLoader(std::function<void()> loaderCreated,
                                         ModuleLoader::LoadedObserver moduleLoaded,
                                         ModuleLoader::BackgroundFailedObserver backgroundFailed)
    : loader_(std::make_shared<ModuleLoader>(std::move(loaderCreated))) {
    loader_->setLoadedObserver(std::move(moduleLoaded));
    loader_->setBackgroundFailedObserver(std::move(backgroundFailed));
}

} // namespace zobolegs
