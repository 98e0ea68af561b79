#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

class MovieClip;

// A clip's frame script written in C++, bound to a library symbol by class name. onFrame runs
// for every frame the clip reaches, after that frame's data actions.
class FrameScript {
public:
    virtual ~FrameScript() = default;
    // Once, when the clip has been built on its first frame (its children of frame 1 exist),
    // before the first onFrame.
    virtual void onAttach(MovieClip&) {}
    virtual void onFrame(MovieClip& clip, int frame) = 0;
};

// Frame-script classes by name. Held by the Runtime (Runtime::frameScripts()); a module adds its
// classes before it instantiates symbols that name them.
class FrameScriptRegistry {
public:
    using Factory = std::function<std::unique_ptr<FrameScript>()>;

    // Adding a name again replaces its factory.
    void add(const std::string& className, Factory factory) { factories_[className] = std::move(factory); }
    template <class T> void add(const std::string& className) {
        add(className, [] { return std::make_unique<T>(); });
    }
    void remove(const std::string& className) { factories_.erase(className); }
    bool has(const std::string& className) const { return factories_.count(className) != 0; }
    // Raises runtime::Error for an unknown name.
    std::unique_ptr<FrameScript> make(const std::string& className) const;

private:
    std::map<std::string, Factory> factories_;
};

} // namespace runtime
