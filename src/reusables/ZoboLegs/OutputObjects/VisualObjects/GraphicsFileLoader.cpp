/*
 * Loads one file at a time and reports the outcome through its own COMPLETE or IO_ERROR. The
 * extension picks the path: animations go to an AnimLoader whose events are translated here,
 * images are read by readImage() on a later turn. Either way the result is stored before COMPLETE
 * goes out, so a handler can fetch it at once.
 */
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/GraphicsFileLoader.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/anim/AnimLoader.hpp"
#include "runtime/render/ImageFile.hpp"
#include "runtime/services/Path.hpp"

#include <algorithm>
#include <cctype>

namespace zobolegs {

namespace {

std::string lowerExtension(const std::string& name) {
    std::string ext = runtime::Path::extension(name);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::ranges::transform(ext, ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

} // namespace

GraphicsFileLoader::GraphicsFileLoader() = default;

GraphicsFileLoader::~GraphicsFileLoader() {
    unload();
}

void GraphicsFileLoader::load(const std::string& folder, const std::string& fileName) {
    // Drops the previous file and any load still pending, so the loader can be reused.
    unload();
    auto& run = runtime::Runtime::current();
    const std::string base = runtime::Path::join(run.applicationFolder(), runtime::Path::normalise(folder));
    const std::string ext = lowerExtension(fileName);
    // A name without an extension counts as an animation: "hero" and "hero.ANIM" go to the
    // AnimLoader, "hero.PNG" to readImage().
    if (ext == "anim" || ext.empty()) {
        anim_ = std::make_shared<runtime::AnimLoader>(base, run.animCache());
        listen(*anim_, runtime::AnimLoader::COMPLETE, &GraphicsFileLoader::onAnimComplete);
        listen(*anim_, runtime::AnimLoader::IO_ERROR, &GraphicsFileLoader::onAnimError);
        anim_->load(fileName);
        return;
    }
    const std::string path = runtime::Path::join(base, runtime::Path::normalise(fileName));
    callLater(0, [this, path] { readImage(path); });
}

void GraphicsFileLoader::unload() {
    // The pending image read and the listeners on the file's loader end with what is recorded.
    scope().releaseAll();
    if (anim_) {
        anim_->unload();
        anim_.reset();
    }
    root_.reset();
    bitmap_.reset();
}

std::shared_ptr<const runtime::SymbolLibrary> GraphicsFileLoader::library() const {
    return anim_ ? anim_->library() : nullptr;
}

void GraphicsFileLoader::onAnimComplete(runtime::Event&) {
    root_ = anim_->content();
    dispatchEvent(COMPLETE);
}

void GraphicsFileLoader::onAnimError(runtime::Event& event) {
    const auto* error = event.as<runtime::AnimErrorEvent>();
    // An event that is not an AnimErrorEvent carries no text, so a general message stands in.
    runtime::AnimErrorEvent forwarded(IO_ERROR, error ? error->message() : std::string("load failed"));
    dispatchEvent(forwarded);
}

void GraphicsFileLoader::readImage(const std::string& path) {
    std::string failure;
    const std::string extension = lowerExtension(path);
    if (extension != "png" && extension != "jpg" && extension != "jpeg") {
        failure = "GraphicsFileLoader : " + path + " : no decoder for this kind of image";
    } else {
        try {
            bitmap_ = runtime::Bitmap::create(
                std::make_shared<const runtime::BitmapData>(runtime::readImageFile(path)));
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    // Dispatched outside the try block, so an exception from a listener is not mistaken for a
    // failed read.
    if (!failure.empty()) {
        runtime::AnimErrorEvent error(IO_ERROR, failure);
        dispatchEvent(error);
        return;
    }
    dispatchEvent(COMPLETE);
}

} // namespace zobolegs
