#include "runtime/backend/sdl/WindowCompositor.hpp"

#include "runtime/backend/sdl/SdlCompositor.hpp"
#include "runtime/backend/sdl/SdlSurfaceCompositor.hpp"
#include "runtime/backend/sdl/SdlWindow.hpp"

namespace runtime {

std::unique_ptr<WindowCompositor> makeWindowCompositor(const SdlWindow& window,
                                                       std::shared_ptr<RasterCache> cache) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.renderer(), &info);
    // SDL's software renderer copies every picture into a texture of its own and blends with plain
    // loops; cairo draws the cached rasters where they are, with pixman's vector code.
    if ((info.flags & SDL_RENDERER_SOFTWARE) && SdlSurfaceCompositor::usable(window.window()))
        return std::make_unique<SdlSurfaceCompositor>(window.window(), std::move(cache));
    return std::make_unique<SdlCompositor>(window.renderer(), std::move(cache));
}

} // namespace runtime
