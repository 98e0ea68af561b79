#pragma once

#include "application/ApplicationServices.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"

#include <functional>
#include <memory>

namespace zobolegs {

// Holds the screens until the module loader takes over: shows the loading background and reports
// ready once it is on screen. No module can be loaded through it; a request is told in a debug line.
// When the background's graphics cannot be loaded, `backgroundFailed` is told which file it was.
class LoadingScreenLoader : public StartUpLoader {
public:
    explicit LoadingScreenLoader(std::function<void()> loaderCreated,
                                 std::function<void(const std::string& file)> backgroundFailed = {});
    ~LoadingScreenLoader() override;

    runtime::DisplayObjectPtr displayObject() override;
    void loadModule(const InitializerClass& initializerClass) override;

private:
    void showLoadingBackground();

    std::shared_ptr<runtime::Sprite> holder_;
    std::shared_ptr<VisualObject> background_;
    std::function<void()> loaderCreated_;
    std::function<void(const std::string& file)> backgroundFailed_;
};

} // namespace zobolegs
