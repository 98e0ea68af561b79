/*
 * Turns a requested name into a file under the loader's folder, and that file into a symbol
 * library with one root clip. load() just notes the name and queues complete(), which does the
 * work on a later turn and sends the outcome as an event. Starting another load, unloading or
 * destroying the loader cancels the queued task, which holds a bare pointer to it.
 */
#include "runtime/anim/AnimLoader.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/anim/AnimCache.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SymbolLibrary.hpp"
#include "runtime/services/Path.hpp"

namespace runtime {

AnimLoader::AnimLoader(std::string folder, std::shared_ptr<AnimCache> cache,
                       const FrameScriptRegistry* scripts)
    : folder_(std::move(folder)), cache_(std::move(cache)), scripts_(scripts) {}

AnimLoader::~AnimLoader() {
    cancelPending();
}

void AnimLoader::cancelPending() {
    if (!pending_) return;
    // The scheduler may belong to a Runtime that is gone (a test's), then nothing is pending anymore.
    if (Runtime::exists() && &Runtime::current().scheduler() == scheduler_) scheduler_->cancel(pending_);
    pending_ = 0;
    scheduler_ = nullptr;
}

void AnimLoader::load(const std::string& name) {
    unload();
    // The raw name is kept for resolveName() to check; name_ is the tidied form for messages, or
    // the raw one when tidying leaves nothing.
    requested_ = name;
    name_ = Path::normalise(name);
    if (name_.empty()) name_ = name;
    state_ = State::Loading;
    scheduler_ = &Runtime::current().scheduler();
    pending_ = scheduler_->callAfter(0, [this] { complete(); });
}

void AnimLoader::unload() {
    cancelPending();
    // Clips may be held elsewhere, so they are stopped while the library is still here to reach
    // them.
    if (library_) library_->stopAll();
    content_.reset();
    library_.reset();
    def_.reset();
    error_.clear();
    state_ = State::Empty;
}

namespace {

// The file a name stands for under `folder`, refusing names that would leave it.
std::string resolveName(const std::string& folder, const std::string& requested, const std::string& shown) {
    const auto fail = [&](const std::string& what) {
        throw Error("AnimLoader : " + (shown.empty() ? what : shown + " : " + what));
    };
    if (requested.find('\0') != std::string::npos) fail("the name holds a NUL byte");
    if (Path::isAbsolute(requested))
        fail("absolute names are refused; names are relative to the data folder");
    const std::string inner = Path::normalise(requested);
    if (inner.empty()) fail("no file name given");
    // Tested after normalising, so steps up hidden inside the name count too. The slash matters:
    // "../x" is refused, while a file called "..x" passes.
    if (inner == ".." || inner.starts_with("../")) fail("the name leads outside the data folder");
    return Path::join(folder, inner);
}

} // namespace

void AnimLoader::complete() {
    // The task is running now, so its id is forgotten first; a listener may then call load()
    // without cancelling a finished task.
    pending_ = 0;
    scheduler_ = nullptr;
    try {
        const std::string path = resolveName(folder_, requested_, name_);
        def_ = cache_ ? cache_->get(path, name_) : readAnimFile(path, name_);
        library_ = SymbolLibrary::create(def_, scripts_);
        content_ = library_->instantiateRoot();
    } catch (const std::exception& e) {
        // The library exists already when making the root clip is what failed.
        if (library_) library_->stopAll();
        content_.reset();
        library_.reset();
        def_.reset();
        const std::string what = e.what();
        // Messages from the reader or this loader name themselves; others get the prefix and the
        // file name.
        const bool named = what.starts_with("AnimLoader : ") || what.starts_with("AnimReader : ");
        error_ = named ? what : "AnimLoader : " + name_ + " : " + what;
        state_ = State::Failed;
        debugLog(error_);
        AnimErrorEvent event(IO_ERROR, error_);
        dispatchEvent(event);
        return;
    }
    state_ = State::Loaded;
    // Sent outside the try, with the state already set, so an exception from a listener is not
    // taken for a failed load.
    dispatchEvent(COMPLETE);
}

} // namespace runtime
