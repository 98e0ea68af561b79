#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/display/TimelineDef.hpp"
#include "runtime/time/Scheduler.hpp"

#include <memory>
#include <string>

namespace runtime {

class AnimCache;
class FrameScriptRegistry;
class MovieClip;
class Scheduler;
class SymbolLibrary;

// The failure of a load: the message names the loader, the file and what is wrong.
class AnimErrorEvent : public Event {
public:
    AnimErrorEvent(std::string type, std::string message)
        : Event(std::move(type)), message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// Loads one .anim file by a name relative to a folder (the data folder's graphics). "/" and "\"
// both separate folders; absolute names and names that climb out of the folder are refused.
//
// Completion ("complete") or failure ("ioError", an AnimErrorEvent) is sent on a later turn of the
// current Runtime's scheduler, never inside load(), so callers may add their listeners after
// calling it. On success the loader holds the file's definition, a SymbolLibrary made from it, and
// content(): one instance of the root symbol, made when the load completes.
class AnimLoader : public EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    enum class State { Empty, Loading, Loaded, Failed };

    // `cache` may be shared between loaders (null: every load reads its file). Frame-script classes
    // come from `scripts` when given (it must outlive what is made), else from the Runtime's registry.
    explicit AnimLoader(std::string folder, std::shared_ptr<AnimCache> cache = nullptr,
                        const FrameScriptRegistry* scripts = nullptr);
    ~AnimLoader() override;

    // Starts loading `name`; whatever this loader held or was loading is unloaded first.
    void load(const std::string& name);
    // Stops every clip made from the loaded file, forgets it, and cancels a pending load (no event
    // follows). The owner removes content() from the display tree.
    void unload();

    State state() const { return state_; }
    bool loaded() const { return state_ == State::Loaded; }
    // The name as last asked for, with "/" separators.
    const std::string& name() const { return name_; }
    const std::string& folder() const { return folder_; }
    // The message of the last failure ("" otherwise).
    const std::string& errorMessage() const { return error_; }

    const std::shared_ptr<const AnimLibraryDef>& def() const { return def_; }
    const std::shared_ptr<SymbolLibrary>& library() const { return library_; }
    const std::shared_ptr<MovieClip>& content() const { return content_; }

private:
    void complete();
    void cancelPending();

    std::string folder_;
    std::shared_ptr<AnimCache> cache_;
    const FrameScriptRegistry* scripts_;
    State state_ = State::Empty;
    std::string requested_;
    std::string name_;
    std::string error_;
    Scheduler* scheduler_ = nullptr;
    TaskId pending_ = 0;
    std::shared_ptr<const AnimLibraryDef> def_;
    std::shared_ptr<SymbolLibrary> library_;
    std::shared_ptr<MovieClip> content_;
};

} // namespace runtime
