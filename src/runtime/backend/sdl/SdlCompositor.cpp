/*
 * Draws the stage into an SDL renderer from a list of pictures rebuilt whenever the scene, size or
 * a pending flag asks for it. render() first tries to avoid work: it compares versions, then the
 * new list with the one last drawn, and only then clears and draws, clipped to the changed area
 * where the renderer keeps its pixels. Each picture goes through drawItem, which fills, copies or
 * maps it onto triangles, using textures kept between frames by textureFor and thinned out by
 * evictTextures. The flags invalid_ and exactDue_ carry requests over to the next render(), and
 * present() belongs after a render() that returned true.
 */
#include "runtime/backend/sdl/SdlCompositor.hpp"

#include "runtime/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace runtime {
namespace {

// Counted in frames drawn, not in time: an idle screen does not age its textures.
constexpr int kTextureKeepFrames = 50;

Uint8 alphaByte(double alpha) {
    // Clamped before the cast so that an alpha outside 0 to 1 cannot wrap round; 0.5 gives 127.5,
    // rounded to 128.
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Premultiplied pixels written with straight alpha into `out` (rows `pitch` bytes apart), for
// renderers that cannot blend premultiplied.
void writeStraightened(const BitmapData& image, void* out, int pitch) {
    for (int y = 0; y < image.height; ++y) {
        // Source rows are packed at width pixels each, while texture rows are pitch bytes apart,
        // which may be more than width * 4.
        const std::uint32_t* from = image.pixels.data() + std::size_t(y) * image.width;
        auto* to =
            reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out) + std::size_t(y) * pitch);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t px = from[x];
            const std::uint32_t a = px >> 24;
            // Opaque pixels are the same in both forms, and a zero alpha must not reach the
            // division below.
            if (a == 255 || a == 0) {
                to[x] = a == 0 ? 0 : px;
                continue;
            }
            const auto un = [a](std::uint32_t c) {
                // Divides by alpha, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) /
                // 128 = 128. The cap keeps a channel larger than its alpha from spilling into the
                // next channel's bits.
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            to[x] = (a << 24) | (un((px >> 16) & 0xFF) << 16) | (un((px >> 8) & 0xFF) << 8) | un(px & 0xFF);
        }
    }
}

bool coversOpaquely(const DrawItem& item, int width, int height) {
    // A true answer makes render() skip the clear, so it must hold only when no old pixel can show
    // through: upright, unmirrored, fully opaque and reaching all four edges. An 800 × 600 picture
    // at scale 1.5 from (0, 0) covers a 1200 × 900 output, but at tx = 1 it does not.
    const Matrix& m = item.toDevice;
    return item.opaque && item.alpha >= 1 && m.a > 0 && m.b == 0 && m.c == 0 && m.d > 0 && m.tx <= 0 &&
           m.ty <= 0 && m.tx + m.a * item.image->width >= width && m.ty + m.d * item.image->height >= height;
}

} // namespace

SdlCompositor::SdlCompositor(SDL_Renderer* renderer, std::shared_ptr<RasterCache> cache)
    : renderer_(renderer), cache_(std::move(cache)), builder_(*cache_) {
    // Premultiplied "over": src + dst * (1 - src alpha), for colour and alpha alike.
    premultipliedBlend_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Not every renderer accepts a custom blend mode, so one is tried on a throwaway texture. If
    // the texture or the mode is refused, straight alpha is used throughout.
    SDL_Texture* probe =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    premultiplied_ = probe && SDL_SetTextureBlendMode(probe, premultipliedBlend_) == 0;
    if (probe) SDL_DestroyTexture(probe);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // It draws into the window's own pixels, which stay as drawn from one frame to the next.
    keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // It samples turned triangles nearest-neighbour: turned pictures are turned by cairo instead.
    turnsInSoftware_ = keepsPixels_;
    debugLog(std::string("SdlCompositor : renderer ") + (info.name ? info.name : "?") +
             (premultiplied_ ? ", premultiplied blending" : ", straight-alpha blending"));
}

SdlCompositor::~SdlCompositor() {
    // The renderer is not owned here and must outlive this object, since the textures are
    // destroyed through it.
    dropTextures();
}

void SdlCompositor::dropTextures() {
    // The remembered frame goes too, and invalid_ is set, so the next render() draws the whole
    // output instead of comparing with a picture that may be lost.
    drawn_.forget();
    turned_.clear();
    for (auto& [key, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    stats_.textures = 0;
    invalid_ = true;
}

SdlCompositor::Texture* SdlCompositor::textureFor(const DrawItem& item) {
    const BitmapData& image = *item.image;
    auto& entry = textures_[&image];
    // The map is keyed by address, and a new bitmap may be allocated where a freed one was. The
    // weak pointer tells them apart: on a mismatch the old texture is dropped, or the new picture
    // would show the old one's pixels.
    if (entry.texture && entry.image.lock() != item.image) {
        SDL_DestroyTexture(entry.texture);
        entry = Texture{};
    }
    if (!entry.texture) {
        entry.image = item.image;
        // Straight-alpha pictures are written straight into the texture's own pixels: a copy of a
        // full-screen backdrop would briefly cost as much again.
        entry.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                              premultiplied_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING,
                              image.width, image.height);
        if (!entry.texture) {
            debugLog(std::string("SdlCompositor : no texture (") + SDL_GetError() + ")");
            // No empty entry stays behind: the item is left out of this frame, and the next
            // drawing tries again.
            textures_.erase(&image);
            return nullptr;
        }
        if (premultiplied_) {
            SDL_UpdateTexture(entry.texture, nullptr, image.pixels.data(), image.width * 4);
        } else {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) == 0) {
                writeStraightened(image, pixels, pitch);
                SDL_UnlockTexture(entry.texture);
            }
        }
        entry.smooth = !item.smooth; // forces the first setting below
        ++stats_.uploads;
    }
    entry.lastUsedFrame = frame_;
    // An opaque picture at full alpha simply overwrites what is below; at alpha 0.5 even an opaque
    // one has to blend.
    const SDL_BlendMode blend = item.opaque && item.alpha >= 1 ? SDL_BLENDMODE_NONE
                                : premultiplied_               ? premultipliedBlend_
                                                               : SDL_BLENDMODE_BLEND;
    // The entry remembers what was last set, so SDL is called only on a change. A new entry starts
    // at the invalid mode, which forces the first setting.
    if (blend != entry.blend) SDL_SetTextureBlendMode(entry.texture, blend), entry.blend = blend;
    if (entry.smooth != item.smooth) {
        SDL_SetTextureScaleMode(entry.texture, item.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        entry.smooth = item.smooth;
    }
    // The pointer stays good until evictTextures or dropTextures erases the entry, so it is used
    // at once and not kept.
    return &entry;
}

void SdlCompositor::drawItem(const DrawItem& item) {
    if (drawnAsFill(item)) return;
    Texture* texture = textureFor(item);
    if (!texture) return;
    const Uint8 alpha = alphaByte(item.alpha);
    const Matrix& m = item.toDevice;
    const int w = item.image->width, h = item.image->height;
    // Only an unscaled, unturned picture on whole pixels can be copied exactly: tx = 12 is copied,
    // tx = 12.5 goes on to the triangles.
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::round(m.tx) &&
        m.ty == std::round(m.ty)) {
        if (texture->alpha != alpha) {
            SDL_SetTextureAlphaMod(texture->texture, alpha);
            // Premultiplied blending adds the colour as it stands, so it must fade along with
            // alpha: at alpha 128, white 255 becomes 128. Without this a fading picture would
            // glow.
            if (premultiplied_) SDL_SetTextureColorMod(texture->texture, alpha, alpha, alpha);
            texture->alpha = alpha;
        }
        const SDL_Rect dst{int(m.tx), int(m.ty), w, h};
        SDL_RenderCopy(renderer_, texture->texture, nullptr, &dst);
        return;
    }
    if (texture->alpha != 255) {
        SDL_SetTextureAlphaMod(texture->texture, 255);
        SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
        texture->alpha = 255;
    }
    // Here alpha travels in the vertices, again scaling the colour as well when the pixels are
    // premultiplied.
    const SDL_Color color =
        premultiplied_ ? SDL_Color{alpha, alpha, alpha, alpha} : SDL_Color{255, 255, 255, alpha};
    const auto vertex = [&](double u, double v) {
        // u and v run from 0 to 1 and serve twice: as texture coordinates, and times the picture's
        // size as the corner that the matrix moves to the output.
        const Point p = m.apply({u * w, v * h});
        return SDL_Vertex{{float(p.x), float(p.y)}, color, {float(u), float(v)}};
    };
    const SDL_Vertex vertices[4] = {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
    // Two triangles share the diagonal from the top left to the bottom right corner.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture->texture, vertices, 4, indices, 6);
}

// A solid rectangle is filled with its colour: the renderers' scaled copies of a one-pixel texture
// lose it under a clip.
bool SdlCompositor::drawnAsFill(const DrawItem& item) {
    if (!isStretchedPixel(item)) return false;
    const StraightColor c = colorOfStretchedPixel(item);
    const Uint8 alpha = alphaByte(c.alpha);
    // Nothing to draw still counts as handled, so drawItem does not go on to make a texture for
    // it.
    if (alpha == 0) return true;
    const auto byte = [](double part) { return Uint8(std::lround(part * 255)); };
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(c.red), byte(c.green), byte(c.blue), alpha);
    const Matrix& m = item.toDevice;
    // The source is one pixel wide and high, so the matrix scales are the rectangle's size: m.a =
    // 300 means 300 pixels wide.
    const SDL_Rect dst{int(std::lround(m.tx)), int(std::lround(m.ty)), int(std::lround(m.a)),
                       int(std::lround(m.d))};
    SDL_RenderFillRect(renderer_, &dst);
    return true;
}

bool SdlCompositor::render(const Stage& stage, bool force) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Returns before any flag is cleared, so a pending invalidate() or drawExact() is still
    // honoured once the output has a size.
    if (width <= 0 || height <= 0) return false;
    if (!force && !invalid_ && !exactDue_ && stage.sceneVersion() == drawnScene_ && width == drawnWidth_ &&
        height == drawnHeight_)
        return false;

    const double sx = width / stage.stageWidth(), sy = height / stage.stageHeight();
    items_.clear();
    // Exact rasters are asked for during this one build only; later builds may again use rasters
    // of nearby scales.
    cache_->setExactDrawing(exactDue_);
    builder_.build(stage, {{sx, 0, 0, sy, 0, 0}, {0, 0, double(width), double(height)}, sx, sy}, items_);
    cache_->setExactDrawing(false);
    exactDue_ = false;
    // A timeline that moved on to a frame that looks like the last one changes the scene, not the
    // picture: nothing is drawn or presented. The software renderer keeps the last frame's pixels:
    // there only the part that changed is drawn again.
    const bool unchanged =
        !force && !invalid_ && width == drawnWidth_ && height == drawnHeight_ && stage.color() == drawnColor_;
    const PixelArea area = unchanged && keepsPixels_ ? drawn_.changedArea(items_, width, height)
                                                     : PixelArea{0, 0, width, height};
    // Either the list matches the last one drawn or no pixel differs. The scene version is still
    // recorded, so the next call stops at the cheap test above, and the builder and cache still
    // end their frame.
    if ((unchanged && drawn_.shows(items_)) || area.empty()) {
        drawnScene_ = stage.sceneVersion();
        approximated_ = cache_->approximatedThisFrame();
        builder_.endFrame();
        cache_->endFrame();
        items_.clear();
        return false;
    }

    const SDL_Rect changed{area.x, area.y, area.width, area.height};
    const bool clipped = changed.w < width || changed.h < height;
    if (clipped) SDL_RenderSetClipRect(renderer_, &changed);
    // An opaque backdrop over the whole output replaces the clear.
    const bool backdrop = !items_.empty() && coversOpaquely(items_.front(), width, height);
    if (!backdrop) {
        const Color c = stage.color();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // The colour is packed as 0xRRGGBB: 0x3366CC splits into 0x33, 0x66 and 0xCC.
        SDL_SetRenderDrawColor(renderer_, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
        if (clipped)
            SDL_RenderFillRect(renderer_, &changed); // a clear would ignore the clip
        else
            SDL_RenderClear(renderer_);
    }
    for (const auto& item : items_)
        drawItem(turnsInSoftware_ ? turned_.placed(item) : item);
    turned_.endFrame();
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    stats_.lastItems = items_.size();
    ++stats_.framesDrawn;

    // A leaf drawn from a raster of a nearby scale (mid-zoom) gets its exact raster later, which
    // differs from the one drawn: only its place is drawn again then.
    invalid_ = false;
    approximated_ = cache_->approximatedThisFrame();
    drawnScene_ = stage.sceneVersion();
    drawnWidth_ = width, drawnHeight_ = height;
    drawnColor_ = stage.color();
    builder_.endFrame();
    cache_->endFrame();
    // Runs before frame_ moves on, so textures used in this drawing carry the current number and
    // are kept.
    evictTextures();
    // Must come before the list is cleared: the next render() compares its own list with this one.
    drawn_.remember(items_);
    items_.clear();
    ++frame_;
    return true;
}

void SdlCompositor::present() {
    SDL_RenderPresent(renderer_);
}

void SdlCompositor::evictTextures() {
    // At frame 120 the limit is 70: a texture last used in frame 70 goes, one used in 71 stays.
    // Below frame 50 the limit is 0, and as frames count from 1, none goes for its age.
    const std::uint64_t oldest = frame_ >= kTextureKeepFrames ? frame_ - kTextureKeepFrames : 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture whose bitmap has been freed goes at once, whatever its age, as no later item
        // can use it.
        if (it->second.image.expired() || it->second.lastUsedFrame <= oldest) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    stats_.textures = textures_.size();
}

} // namespace runtime
