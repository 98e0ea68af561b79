#pragma once

#include "runtime/backend/sdl/WindowCompositor.hpp"
#include "runtime/render/DisplayListBuilder.hpp"
#include "runtime/render/DrawnFrame.hpp"
#include "runtime/render/RasterCache.hpp"
#include "runtime/render/TurnedPictures.hpp"

#include <SDL.h>

#include <memory>
#include <vector>

namespace runtime {

// Composes the stage with cairo straight into the window's own pixels (SDL's window surface, shared
// memory on X11), for machines without a GPU to draw with. The cached rasters are drawn from where
// they are, with no texture copies; turned and scaled pictures are filtered bilinearly; only the
// places where the pictures changed are drawn again and sent to the screen.
class SdlSurfaceCompositor final : public WindowCompositor {
public:
    // Whether `window`'s surface holds 32-bit pixels cairo can draw on (else use SdlCompositor).
    static bool usable(SDL_Window* window);

    SdlSurfaceCompositor(SDL_Window* window, std::shared_ptr<RasterCache> cache);

    bool render(const Stage& stage, bool force = false) override;
    void present() override;
    void invalidate() override { invalid_ = true; }
    bool wantsFrame() const override { return invalid_; }
    bool approximated() const override { return approximated_; }
    void drawExact() override { exactDue_ = true; }
    void dropTextures() override {
        turned_.clear();
        invalid_ = true;
    }
    std::uint64_t framesDrawn() const override { return framesDrawn_; }

private:
    SDL_Window* window_;
    std::shared_ptr<RasterCache> cache_;
    DisplayListBuilder builder_;
    DisplayList items_;
    DrawnFrame drawn_;
    TurnedPictures turned_;
    Color drawnColor_ = 0;
    std::uint64_t drawnScene_ = 0;
    int drawnWidth_ = 0, drawnHeight_ = 0;
    bool invalid_ = true;
    bool approximated_ = false; // the last drawing used a raster of a nearby scale
    bool exactDue_ = false;     // build again with exact rasters, though the scene may hold still
    std::vector<SDL_Rect> toPresent_;
    std::uint64_t framesDrawn_ = 0;
};

} // namespace runtime
