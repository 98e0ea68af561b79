/*
 * Draws a small menu on the stage and reports the row that was pressed. A right press asks the
 * Source whether the menu is offered, and open then builds a layer as large as the stage with the
 * panel and its rows on it. While that layer stands, one listener on it takes the presses: onPress
 * finds the row, closes the menu and hands the row's text to the Source. layer_, panel_ and rows_
 * are filled together by open and emptied together by close.
 */
#include "reusables/ZoboLegs/Modules/ContextMenuPanel.hpp"

#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/InputEvents.hpp"
#include "runtime/input/Keys.hpp"

#include <algorithm>

namespace zobolegs {
namespace {
constexpr runtime::Color INK = 0x2B3A55;
constexpr runtime::Color CREAM = 0xFFF8E7;
constexpr runtime::Color SUN_GLOW = 0xFFE98F;
constexpr double OUTLINE = 3;
constexpr double CORNER = 32; // corner diameter
constexpr double SHADOW_ALPHA = 0.25;
constexpr double SHADOW_DROP = 4;
constexpr double TEXT_SIZE = 20;
constexpr double STAGE_MARGIN = 4;
// Invisible, yet enough to take presses.
constexpr double CATCHER_ALPHA = 0.01;
} // namespace

ContextMenuPanel::ContextMenuPanel(runtime::Stage& stage, Source source)
    : stage_(&stage), source_(std::move(source)) {
    // These two listeners last as long as the panel object, while the one on the layer comes and
    // goes with each opening.
    listen(stage, runtime::MouseEvent::RIGHT_MOUSE_DOWN, &ContextMenuPanel::onRightPress);
    listen(stage, runtime::KeyboardEvent::KEY_DOWN, &ContextMenuPanel::onKey);
}

ContextMenuPanel::~ContextMenuPanel() {
    unload();
}

void ContextMenuPanel::unload() {
    if (!beginUnload(nullptr)) return;
    close();
}

void ContextMenuPanel::onRightPress(runtime::Event& event) {
    const auto* mouse = event.as<runtime::MouseEvent>();
    if (!mouse) return;
    // An open menu goes first even if none may open now; otherwise a second right press moves the
    // menu to the new point.
    close();
    if (source_.offered && source_.offered()) open(mouse->stageX, mouse->stageY);
}

void ContextMenuPanel::onKey(runtime::Event& event) {
    const auto* key = event.as<runtime::KeyboardEvent>();
    if (key && key->keyCode == runtime::Keys::ESCAPE) close();
}

void ContextMenuPanel::open(double stageX, double stageY) {
    close();
    auto* stage = stage_.get();
    if (!stage || unloaded()) return;
    const auto entries = source_.entries ? source_.entries() : std::vector<std::string>{};
    if (entries.empty()) return;

    layer_ = runtime::Sprite::create();
    layer_->setName("contextMenu");
    layer_->graphics().beginFill(INK, CATCHER_ALPHA);
    layer_->graphics().drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
    layer_->graphics().endFill();

    // Padding above and below plus one row per entry: four entries give 2 * 8 + 40 * 4 = 176.
    const double height = 2 * PADDING + ROW_HEIGHT * double(entries.size());
    panel_ = runtime::Sprite::create();
    panel_->setName("contextMenuPanel");
    auto& g = panel_->graphics();
    // The shadow is drawn before the line style is set, so it has no outline, and before the cream
    // body, so only its lower 4 units show below it.
    g.beginFill(INK, SHADOW_ALPHA);
    g.drawRoundRect(0, SHADOW_DROP, WIDTH, height, CORNER);
    g.endFill();
    g.lineStyle(OUTLINE, INK);
    g.beginFill(CREAM);
    g.drawRoundRect(0, 0, WIDTH, height, CORNER);
    g.endFill();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Rows follow each other without a gap: the third (i = 2) starts at 8 + 40 * 2 = 88.
        auto row = makeRow(entries[i], PADDING + ROW_HEIGHT * double(i));
        panel_->addChild(row);
        rows_.emplace_back(row, entries[i]);
    }
    // Opens down and right of the pointer, kept whole on the stage.
    const double x = std::clamp(stageX, STAGE_MARGIN, stage->stageWidth() - WIDTH - STAGE_MARGIN);
    // With four entries on a stage 600 high the lowest top is 600 - 176 - 4 = 420, so a press at
    // 550 opens at 420. std::clamp needs its lower bound not above its upper one: the stage must
    // be at least 184 high here and 248 wide.
    const double y = std::clamp(stageY, STAGE_MARGIN, stage->stageHeight() - height - STAGE_MARGIN);
    panel_->setPosition(x, y);
    layer_->addChild(panel_);
    stage->addChild(layer_);
    listen(*layer_, runtime::MouseEvent::MOUSE_DOWN, &ContextMenuPanel::onPress);
}

std::shared_ptr<runtime::Sprite> ContextMenuPanel::makeRow(const std::string& text, double y) {
    auto row = runtime::Sprite::create();
    row->setName(text);
    // Makes the row itself the event target, not its label or highlight; onPress compares targets
    // with rows.
    row->setMouseChildren(false);
    row->setButtonMode(true);
    row->setPosition(PADDING, y);
    const double width = WIDTH - 2 * PADDING;
    // A nearly clear fill makes the whole row sensitive, not just the letters.
    row->graphics().beginFill(CREAM, CATCHER_ALPHA);
    row->graphics().drawRect(0, 0, width, ROW_HEIGHT);
    row->graphics().endFill();

    auto highlight = runtime::Shape::create();
    highlight->setName("highlight");
    highlight->graphics().beginFill(SUN_GLOW);
    highlight->graphics().drawRoundRect(0, 2, width, ROW_HEIGHT - 4, CORNER / 2);
    highlight->graphics().endFill();
    highlight->setVisible(false);
    row->addChild(highlight);

    auto label = runtime::TextField::create();
    runtime::TextFormat format;
    format.font = "Andika";
    format.size = TEXT_SIZE;
    format.color = INK;
    label->setFormat(format);
    label->setBoxSize(width - 2 * PADDING, ROW_HEIGHT - 8);
    label->setPosition(PADDING, 6);
    label->setText(text);
    row->addChild(label);

    // The raw pointer stays valid because the row holds the highlight as its child and also owns
    // these two listeners.
    runtime::Shape* glow = highlight.get();
    row->addEventListener(runtime::MouseEvent::ROLL_OVER,
                          [glow](runtime::Event&) { glow->setVisible(true); });
    row->addEventListener(runtime::MouseEvent::ROLL_OUT,
                          [glow](runtime::Event&) { glow->setVisible(false); });
    return row;
}

void ContextMenuPanel::onPress(runtime::Event& event) {
    // A copy, because close() clears rows_ and the strings in it. It stays empty when the press
    // missed every row.
    std::string chosen;
    for (const auto& [row, text] : rows_)
        if (event.target() == row.get()) chosen = text;
    // Closed before the choice runs, since that may disable the menu or replace the module.
    close();
    if (!chosen.empty() && source_.choose) source_.choose(chosen);
}

// May be called at any time; without a layer it does nothing, which lets open, unload and the
// handlers call it freely.
void ContextMenuPanel::close() {
    if (!layer_) return;
    scope().unlistenAll(*layer_);
    if (auto* parent = layer_->parent()) parent->removeChild(*layer_);
    rows_.clear();
    panel_.reset();
    layer_.reset();
}

runtime::Point ContextMenuPanel::origin() const {
    return panel_ ? runtime::Point{panel_->x(), panel_->y()} : runtime::Point{};
}

} // namespace zobolegs
