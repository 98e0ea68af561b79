#pragma once

#include "runtime/backend/sdl/WindowCompositor.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/DisplayListBuilder.hpp"
#include "runtime/render/DrawnFrame.hpp"
#include "runtime/render/RasterCache.hpp"
#include "runtime/render/TurnedPictures.hpp"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace runtime {

// Composes the stage every frame with an SDL renderer, at the renderer's real output size: the
// 800 × 600 stage is stretched to it on each axis. Each picture of the frame (a cached raster of a
// vector leaf, a bitmap, a filtered subtree) lives in a texture of its own, uploaded once; pictures
// that are moved by whole pixels are copied, others are drawn as two textured triangles with their
// full affine transform and alpha (SDL_RenderGeometry). SDL's software renderer samples those
// nearest-neighbour, which gives turning clock hands jagged edges: there a turned picture is turned
// by cairo with bilinear filtering into the pixels it covers, then copied like an unturned one.
//
// Textures are premultiplied where the renderer can blend that way, else converted to straight
// alpha on upload (SDL's software renderer). A frame whose scene and size did not change is not
// drawn again (render() returns false): an idle screen costs one comparison. A changed scene that
// gives the same pictures at the same places (a timeline showing the same frame again) is not
// drawn either: it costs building the frame's list of pictures. On SDL's software renderer, whose
// window keeps its pixels, only the area where the pictures changed is drawn again.
class SdlCompositor final : public WindowCompositor {
public:
    SdlCompositor(SDL_Renderer* renderer, std::shared_ptr<RasterCache> cache);
    ~SdlCompositor() override;
    SdlCompositor(const SdlCompositor&) = delete;
    SdlCompositor& operator=(const SdlCompositor&) = delete;

    // Draws the stage when something changed since the last drawing (or `force`); returns whether
    // it drew. Present with present().
    bool render(const Stage& stage, bool force = false) override;
    void present() override;
    // The next render() draws even when nothing changed (after an expose, a device reset).
    void invalidate() override { invalid_ = true; }
    bool wantsFrame() const override { return invalid_; }
    bool approximated() const override { return approximated_; }
    void drawExact() override { exactDue_ = true; }
    // Forgets every texture (the renderer lost them).
    void dropTextures() override;
    std::uint64_t framesDrawn() const override { return stats_.framesDrawn; }

    struct Stats {
        std::size_t textures = 0;
        std::uint64_t uploads = 0;
        std::size_t lastItems = 0;
        std::uint64_t framesDrawn = 0;
    };
    const Stats& stats() const { return stats_; }
    bool premultipliedBlending() const { return premultiplied_; }
    RasterCache& cache() { return *cache_; }

private:
    struct Texture {
        std::weak_ptr<const BitmapData> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsedFrame = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        Uint8 alpha = 255;
        bool smooth = false;
    };

    Texture* textureFor(const DrawItem& item);
    void drawItem(const DrawItem& item);
    bool drawnAsFill(const DrawItem& item);
    void evictTextures();

    SDL_Renderer* renderer_;
    std::shared_ptr<RasterCache> cache_;
    DisplayListBuilder builder_;
    DisplayList items_;
    DrawnFrame drawn_;
    Color drawnColor_ = 0;
    std::unordered_map<const BitmapData*, Texture> textures_;
    SDL_BlendMode premultipliedBlend_ = SDL_BLENDMODE_INVALID;
    bool premultiplied_ = false;
    bool keepsPixels_ = false;
    bool turnsInSoftware_ = false;
    TurnedPictures turned_;
    bool invalid_ = true;
    bool approximated_ = false; // the last drawing used a raster of a nearby scale
    bool exactDue_ = false;     // build again with exact rasters, though the scene may hold still
    std::uint64_t drawnScene_ = 0;
    int drawnWidth_ = 0, drawnHeight_ = 0;
    std::uint64_t frame_ = 1;
    Stats stats_;
};

} // namespace runtime
