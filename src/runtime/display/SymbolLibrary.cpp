/*
 * Turns symbol definitions into live display objects. Instantiation looks the symbol up, guards
 * against endless nesting, then builds a clip, shape or text that carries the symbol name and a
 * reference to this library. Clips are also remembered through weak pointers, so they can be
 * stopped or counted together without being kept alive. The bookkeeping is mutable because the
 * instantiating methods are const.
 */
#include "runtime/display/SymbolLibrary.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace runtime {

std::shared_ptr<SymbolLibrary> SymbolLibrary::create(std::shared_ptr<const AnimLibraryDef> def,
                                                     const FrameScriptRegistry* scripts) {
    if (!def) throw Error("SymbolLibrary.create() : the library definition is null.");
    // The constructor is private, so std::make_shared can't be used. Shared ownership is required,
    // since instantiate() calls shared_from_this().
    return std::shared_ptr<SymbolLibrary>(new SymbolLibrary(std::move(def), scripts));
}

SymbolLibrary::SymbolLibrary(std::shared_ptr<const AnimLibraryDef> def, const FrameScriptRegistry* scripts)
    : def_(std::move(def)), scripts_(scripts) {}

bool SymbolLibrary::hasSymbol(const std::string& symbol) const {
    return def_->symbols.count(symbol) != 0;
}

std::vector<std::string> SymbolLibrary::symbolNames() const {
    std::vector<std::string> names;
    names.reserve(def_->symbols.size());
    for (const auto& [name, symbol] : def_->symbols)
        names.push_back(name);
    return names;
}

// A name mapped to a null definition is treated like a missing one, so callers can use the
// reference unchecked.
const SymbolDef& SymbolLibrary::symbolOrThrow(const std::string& symbol) const {
    const auto it = def_->symbols.find(symbol);
    if (it == def_->symbols.end() || !it->second)
        throw Error("SymbolLibrary.instantiate() : the file \"" + def_->fileName +
                    "\" has no symbol named \"" + symbol + "\".");
    return *it->second;
}

// Expired entries are swept only when the vector is full and would have to grow. With 32 entries
// of which 20 have expired, the sweep leaves 12, and the new clip fits without reallocation. Below
// 32 entries no sweep is made.
void SymbolLibrary::track(const std::shared_ptr<MovieClip>& clip) const {
    if (clips_.size() >= 32 && clips_.size() == clips_.capacity())
        std::erase_if(clips_, [](const auto& c) { return c.expired(); });
    clips_.push_back(clip);
}

DisplayObjectPtr SymbolLibrary::instantiate(const std::string& symbol) const {
    const SymbolDef& def = symbolOrThrow(symbol);
    // A clip that places itself (directly or through others) would nest without end.
    if (nesting_ >= kMaxNesting)
        throw Error("SymbolLibrary.instantiate() : the symbol \"" + symbol + "\" of \"" + def_->fileName +
                    "\" nests too deep (does it contain itself?).");
    ++nesting_;
    // Lowers the count on every way out, exceptions included; otherwise a failed build would use
    // up depth for later calls.
    struct Unnest {
        int& depth;
        ~Unnest() { --depth; }
    } unnest{nesting_};
    const auto self = shared_from_this();
    switch (def.kind) {
    case SymbolDef::Kind::Clip: {
        // The timeline shares ownership with its symbol, which the library's definition holds.
        const std::shared_ptr<const SymbolDef> owner = def_->symbols.at(symbol);
        auto clip = MovieClip::create(std::shared_ptr<const TimelineDef>(owner, &owner->timeline), self);
        clip->className_ = symbol;
        if (!def.scriptClass.empty()) {
            const FrameScriptRegistry* registry =
                scripts_ ? scripts_ : (Runtime::exists() ? &Runtime::current().frameScripts() : nullptr);
            // A class the program does not (yet) register leaves the clip with its data actions only.
            if (registry && registry->has(def.scriptClass))
                clip->setFrameScript(registry->make(def.scriptClass));
            else
                debugLog("SymbolLibrary : the frame script class \"" + def.scriptClass + "\" of \"" + symbol +
                         "\" in \"" + def_->fileName + "\" is not registered.");
        }
        track(clip);
        return clip;
    }
    case SymbolDef::Kind::Shape: {
        auto shape = Shape::create(def.graphic);
        shape->className_ = symbol;
        // Shapes and texts get their library set here, while a clip receives it through
        // MovieClip::create() above.
        shape->library_ = self;
        return shape;
    }
    case SymbolDef::Kind::Text: {
        auto text = TextField::create(def.text);
        text->className_ = symbol;
        text->library_ = self;
        return text;
    }
    }
    // Reached only when `kind` holds a value outside the cases above.
    throw Error("SymbolLibrary.instantiate() : the symbol \"" + symbol + "\" has an unknown kind.");
}

std::shared_ptr<MovieClip> SymbolLibrary::instantiateClip(const std::string& symbol) const {
    // Checked before anything is built, so a wrong kind creates no object and the cast below
    // holds.
    if (symbolOrThrow(symbol).kind != SymbolDef::Kind::Clip)
        throw Error("SymbolLibrary.instantiateClip() : the symbol \"" + symbol + "\" of \"" + def_->fileName +
                    "\" is not a clip.");
    return std::static_pointer_cast<MovieClip>(instantiate(symbol));
}

std::shared_ptr<MovieClip> SymbolLibrary::instantiateRoot() const {
    return instantiateClip(def_->rootSymbol);
}

void SymbolLibrary::stopAll() const {
    // lock() keeps the clip alive during stop() and skips those already gone.
    for (const auto& weak : clips_)
        if (const auto clip = weak.lock()) clip->stop();
}

std::size_t SymbolLibrary::liveClipCount() const {
    // Counted one by one, because clips_ may still hold expired entries that track() has not
    // swept.
    std::size_t n = 0;
    for (const auto& weak : clips_)
        if (!weak.expired()) ++n;
    return n;
}

} // namespace runtime
