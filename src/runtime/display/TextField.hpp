#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Graphic.hpp"
#include "runtime/display/TimelineDef.hpp"

#include <string>
#include <string_view>

namespace runtime {

// How a text field's text looks; applies to the whole text.
struct TextFormat {
    std::string font = "Andika";
    double size = 12;
    Color color = 0x000000;
    enum class Align { Left, Center, Right } align = Align::Left;
    bool bold = false;
    bool operator==(const TextFormat&) const = default;
};

// A box of text, laid out and drawn by the renderer: the box is width × height at the origin;
// single-line fields show one line, multiline ones wrap at the width and break at "\n".
// Every change of text, format, box or scrolling bumps contentVersion().
//
// Editable fields (type "input") take typed text while they hold the stage's focus: the input
// router calls insertTypedText/backspace, which send "change". Setting `text` by code sends nothing.
class TextField : public DisplayObject {
public:
    static std::shared_ptr<TextField> create();
    static std::shared_ptr<TextField> create(const TextFieldDef& def);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void appendText(std::string_view more);

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    double fontSize() const { return format_.size; }
    void setFontSize(double size);
    const std::string& font() const { return format_.font; }
    void setFont(std::string font);
    Color color() const { return format_.color; }
    void setColor(Color color);
    TextFormat::Align align() const { return format_.align; }
    void setAlign(TextFormat::Align align);
    // "left", "center" or "right"; anything else is left.
    void setAlign(std::string_view align);
    bool bold() const { return format_.bold; }
    void setBold(bool bold);

    // The box size (not a scale, unlike other objects).
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double width, double height);
    void setWidth(double w) override { setBoxSize(w, boxHeight_); }
    void setHeight(double h) override { setBoxSize(boxWidth_, h); }

    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool editable() const { return editable_; }
    void setEditable(bool v);
    // 0: no limit; counted in code points.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n; }
    // The only characters (UTF-8) typed entry accepts; empty: any. Setting the text is not checked.
    const std::string& restrict() const { return restrict_; }
    void setRestrict(std::string characters) { restrict_ = std::move(characters); }

    // Scrolling for logs: when set, the renderer shows the last lines that fit.
    bool scrolledToBottom() const { return scrolledToBottom_; }
    void scrollToBottom();
    void scrollToTop();

    // Typed entry (editable fields only; ignored otherwise). Returns whether the text changed.
    bool insertTypedText(std::string_view utf8);
    bool backspace();

    Rect contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }

protected:
    TextField();
    bool hitsContent(Point local, bool shapeFlag) const override;

private:
    void changedText();

    std::string text_;
    TextFormat format_;
    double boxWidth_ = 100, boxHeight_ = 100;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool editable_ = false;
    int maxChars_ = 0;
    std::string restrict_;
    bool scrolledToBottom_ = false;
};

} // namespace runtime
