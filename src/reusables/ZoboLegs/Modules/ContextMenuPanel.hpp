#pragma once

#include "runtime/core/Owner.hpp"
#include "runtime/display/Sprite.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
class Stage;
}

namespace zobolegs {

// The right-click menu drawn on the stage, for desktop builds that have no menu of their own around
// the window: a right press opens a small cream panel at the pointer with one row per entry; a press
// on a row closes the panel and runs the entry; a press elsewhere or Escape only closes it.
class ContextMenuPanel : public runtime::Owner {
public:
    struct Source {
        // Whether the menu may open now, and its entries then.
        std::function<bool()> offered;
        std::function<std::vector<std::string>()> entries;
        std::function<void(const std::string&)> choose;
    };

    static constexpr double ROW_HEIGHT = 40;
    static constexpr double WIDTH = 240;
    static constexpr double PADDING = 8;

    ContextMenuPanel(runtime::Stage& stage, Source source);
    ~ContextMenuPanel() override;

    void open(double stageX, double stageY);
    void close();
    bool isOpen() const { return panel_ != nullptr; }
    // Where the panel stands on the stage (its top left), while open.
    runtime::Point origin() const;
    // Ends listening on the stage and closes the panel.
    void unload();

private:
    void onRightPress(runtime::Event& event);
    void onKey(runtime::Event& event);
    void onPress(runtime::Event& event);
    std::shared_ptr<runtime::Sprite> makeRow(const std::string& text, double y);

    runtime::WeakRef<runtime::Stage> stage_;
    Source source_;
    // The full-stage layer that takes every press while open, with the panel on it.
    std::shared_ptr<runtime::Sprite> layer_;
    std::shared_ptr<runtime::Sprite> panel_;
    std::vector<std::pair<std::shared_ptr<runtime::Sprite>, std::string>> rows_;
};

} // namespace zobolegs
