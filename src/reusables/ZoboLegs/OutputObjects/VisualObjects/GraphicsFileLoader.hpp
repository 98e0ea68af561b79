#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SymbolLibrary.hpp"
#include "runtime/time/Scheduler.hpp"

#include <memory>
#include <string>

namespace runtime {
class AnimLoader;
}

namespace zobolegs {

// Reads one graphics file: an animation file (.anim) or a bitmap image (.png). Completion ("complete") or
// failure ("ioError", a runtime::AnimErrorEvent carrying the platform's error text) comes on a later turn,
// never inside load(). unload() stops everything playing in the file and cancels a pending load.
class GraphicsFileLoader : public runtime::EventDispatcher, public runtime::Owner {
public:
    static inline const std::string COMPLETE = "complete";
    static inline const std::string IO_ERROR = "ioError";

    GraphicsFileLoader();
    ~GraphicsFileLoader() override;

    // `folder` is relative to the application folder; both may use either separator.
    void load(const std::string& folder, const std::string& fileName);
    void unload();

    // After completion: the file's root clip (animation files) or its bitmap (images), and the library.
    const std::shared_ptr<runtime::MovieClip>& rootClip() const { return root_; }
    const std::shared_ptr<runtime::Bitmap>& bitmap() const { return bitmap_; }
    std::shared_ptr<const runtime::SymbolLibrary> library() const;

private:
    void onAnimComplete(runtime::Event&);
    void onAnimError(runtime::Event& event);
    void readImage(const std::string& path);

    std::shared_ptr<runtime::AnimLoader> anim_;
    std::shared_ptr<runtime::MovieClip> root_;
    std::shared_ptr<runtime::Bitmap> bitmap_;
};

} // namespace zobolegs
