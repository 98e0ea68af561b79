/*
 * Offers an empty holder at once and fills it with the loading background only when the holder
 * reaches the stage. The outcome goes to one of two handlers given at construction, either of
 * which may be empty. Until displayObject() is added to something on the stage, nothing is loaded
 * and neither handler is called.
 */
#include "application/LoadingScreenLoader.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/services/Path.hpp"

namespace zobolegs {

LoadingScreenLoader::LoadingScreenLoader(std::function<void()> loaderCreated,
                                         std::function<void(const std::string& file)> backgroundFailed)
    : holder_(runtime::Sprite::create()), loaderCreated_(std::move(loaderCreated)),
      backgroundFailed_(std::move(backgroundFailed)) {
    holder_->setName("moduleLoader");
    // The background is loaded once the holder is on the stage, as the loader's own screen would be.
    holder_->addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        // The event comes again if the holder is taken off the stage and put back; the check keeps
        // the background already made.
        if (!background_) showLoadingBackground();
    });
}

LoadingScreenLoader::~LoadingScreenLoader() {
    // The background is null when the holder never reached the stage.
    if (background_) background_->unload();
}

runtime::DisplayObjectPtr LoadingScreenLoader::displayObject() {
    return holder_;
}

void LoadingScreenLoader::showLoadingBackground() {
    auto record = VisualObjectInitializer::create(nullptr, [this](runtime::Event&) {
        if (loaderCreated_) loaderCreated_();
    });
    // The record gets its container and file before the visual object is created from it.
    record->setContainer(holder_);
    record->setFileToLoad(Defaults::LOADING_BACKGROUND_FILENAME);
    background_ = VisualObject::create(record);
    background_->addEventListener(VisualObjectEvents::LOAD_ERROR, [this](runtime::Event&) {
        if (backgroundFailed_)
            backgroundFailed_(runtime::Path::normalise(Defaults::LOADING_BACKGROUND_FILENAME));
    });
}

void LoadingScreenLoader::loadModule(const InitializerClass& initializerClass) {
    runtime::debugLog("LoadingScreenLoader : no module can be loaded yet (" + initializerClass.name() + ")");
}

} // namespace zobolegs
