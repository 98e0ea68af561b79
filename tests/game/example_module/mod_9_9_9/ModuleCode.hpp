#pragma once

#include "game/example_module/mod_9_9_9/Initializer.hpp"

#include <memory>

namespace runtime {
class MovieClip;
}
namespace zobolegs {
class VisualObject;
}

namespace mod_9_9_9 {

// The module's logic: a board the child clicks to go on, a narration, a hint after a delay, a blinking
// board. Everything it starts is recorded in its scope; unload() may come from its own click handler.
class ModuleCode : public example::ModuleLogic {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    ModuleCode(ConstructionKey, const Initializer& settings, runtime::DisplayObjectContainer& container);
    static std::shared_ptr<ModuleCode> create(const Initializer& settings,
                                              runtime::DisplayObjectContainer& container);
    ~ModuleCode() override;

    void unload() override;

private:
    void start();
    void onNextClicked();

    Initializer settings_;
    runtime::DisplayObjectContainer& container_;
    std::shared_ptr<runtime::MovieClip> board_;
    std::shared_ptr<zobolegs::VisualObject> next_;
};

} // namespace mod_9_9_9
