#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/FrameScript.hpp"
#include "runtime/display/TimelineDef.hpp"

#include <memory>
#include <string>
#include <vector>

namespace runtime {

class MovieClip;

// The classes of one loaded .anim file, by name. Every instance made from it keeps the library
// alive (DisplayObject::library()); the library knows its live clips so unloading a file can stop
// them all.
class SymbolLibrary : public std::enable_shared_from_this<SymbolLibrary> {
public:
    // Frame-script classes named by symbols come from `scripts` when given (it must outlive the
    // library), else from the current Runtime's registry at instantiation time.
    static std::shared_ptr<SymbolLibrary> create(std::shared_ptr<const AnimLibraryDef> def,
                                                 const FrameScriptRegistry* scripts = nullptr);

    const AnimLibraryDef& def() const { return *def_; }
    const std::string& fileName() const { return def_->fileName; }
    bool hasSymbol(const std::string& symbol) const;
    std::vector<std::string> symbolNames() const;

    // A new instance of the symbol: a MovieClip for clips (built on frame 1, its frame script
    // bound and attached; a script class that is not registered is logged and left out), a Shape
    // for shapes, a TextField for texts. className() of the instance is the symbol name. Unknown
    // names raise runtime::Error.
    DisplayObjectPtr instantiate(const std::string& symbol) const;
    // The same for a clip symbol; raises runtime::Error when the symbol is not a clip.
    std::shared_ptr<MovieClip> instantiateClip(const std::string& symbol) const;
    // An instance of the file's main timeline.
    std::shared_ptr<MovieClip> instantiateRoot() const;

    // Stops every live clip made from this library (unloading a file).
    void stopAll() const;
    std::size_t liveClipCount() const;

private:
    explicit SymbolLibrary(std::shared_ptr<const AnimLibraryDef> def, const FrameScriptRegistry* scripts);
    const SymbolDef& symbolOrThrow(const std::string& symbol) const;
    void track(const std::shared_ptr<MovieClip>& clip) const;

    std::shared_ptr<const AnimLibraryDef> def_;
    const FrameScriptRegistry* scripts_;
    mutable std::vector<std::weak_ptr<MovieClip>> clips_;
    static constexpr int kMaxNesting = 64;
    mutable int nesting_ = 0;
};

using SymbolLibraryPtr = std::shared_ptr<SymbolLibrary>;

} // namespace runtime
