/*
 * Holds a text box's content, format and editing rules, and reports a content change when
 * something visible differs. Setters return early on an equal value, so repeating a setting causes
 * no redraw work. Typed entry goes through filters for editability, allowed characters and length,
 * then dispatches a change event; text set by code skips both. Text is UTF-8, so typing and
 * deleting work on whole code points, not bytes.
 */
#include "runtime/display/TextField.hpp"

#include "runtime/display/DisplayEvents.hpp"

namespace runtime {
namespace {
// Gives std::make_shared access to the protected constructor.
struct MakeShared : TextField {};

// Counts every byte except UTF-8 continuation bytes (binary 10xxxxxx): "é" is C3 A9 and counts
// once.
std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (const unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The match is exact and case-sensitive, so "Right" gives Left.
TextFormat::Align alignOf(std::string_view name) {
    if (name == "center") return TextFormat::Align::Center;
    if (name == "right") return TextFormat::Align::Right;
    return TextFormat::Align::Left;
}
} // namespace

std::shared_ptr<TextField> TextField::create() {
    return std::make_shared<MakeShared>();
}

std::shared_ptr<TextField> TextField::create(const TextFieldDef& def) {
    auto field = create();
    // Fields are assigned directly, without the setters: the object is new and needs no change
    // notices.
    field->boxWidth_ = def.width, field->boxHeight_ = def.height;
    field->text_ = def.text;
    field->format_ = {def.font, def.fontSize, def.color, alignOf(def.align), def.bold};
    field->multiline_ = def.multiline;
    // The definition's multiline flag sets both; afterwards they can be changed separately.
    field->wordWrap_ = def.multiline;
    field->editable_ = def.editable;
    field->maxChars_ = def.maxChars;
    field->restrict_ = def.restrict;
    return field;
}

TextField::TextField() : DisplayObject(DisplayKind::TextField) {}

void TextField::changedText() {
    contentChanged();
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changedText();
}

void TextField::appendText(std::string_view more) {
    if (more.empty()) return;
    text_.append(more);
    changedText();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    contentChanged();
}

void TextField::setFontSize(double size) {
    // The single-property setters edit a copy and pass it to setFormat(), which alone compares and
    // reports the change.
    TextFormat f = format_;
    f.size = size;
    setFormat(f);
}

void TextField::setFont(std::string font) {
    TextFormat f = format_;
    f.font = std::move(font);
    setFormat(f);
}

void TextField::setColor(Color color) {
    TextFormat f = format_;
    f.color = color;
    setFormat(f);
}

void TextField::setAlign(TextFormat::Align align) {
    TextFormat f = format_;
    f.align = align;
    setFormat(f);
}

void TextField::setAlign(std::string_view align) {
    setAlign(alignOf(align));
}

void TextField::setBold(bool bold) {
    TextFormat f = format_;
    f.bold = bold;
    setFormat(f);
}

void TextField::setBoxSize(double width, double height) {
    if (width == boxWidth_ && height == boxHeight_) return;
    boxWidth_ = width, boxHeight_ = height;
    contentChanged();
}

void TextField::setMultiline(bool v) {
    if (v == multiline_) return;
    multiline_ = v;
    contentChanged();
}

void TextField::setWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    contentChanged();
}

void TextField::setEditable(bool v) {
    // Reports no content change, as this only decides whether typed entry is accepted.
    editable_ = v;
}

void TextField::scrollToBottom() {
    if (scrolledToBottom_) return;
    scrolledToBottom_ = true;
    contentChanged();
}

void TextField::scrollToTop() {
    if (!scrolledToBottom_) return;
    scrolledToBottom_ = false;
    contentChanged();
}

// Filters the input one code point at a time and skips what is refused instead of rejecting the
// whole string. With maxChars_ 5 and text "abcd", typing "xyz" adds only "x". The text is changed
// once at the end, so listeners get one event per call.
bool TextField::insertTypedText(std::string_view utf8) {
    if (!editable_) return false;
    std::string accepted;
    std::size_t count = codePoints(text_);
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        std::size_t len = 1;
        // Extends the character over its continuation bytes, stopping at the end of the input if
        // the sequence is cut short.
        while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80)
            ++len;
        const bool newline = lead == '\n' || lead == '\r';
        const bool control = lead < 0x20 && !newline;
        const bool allowed =
            restrict_.empty() || (!newline && restrict_.find(utf8.substr(i, len)) != std::string::npos);
        if (!control && allowed && !(newline && !multiline_) &&
            (maxChars_ <= 0 || count < std::size_t(maxChars_))) {
            if (newline)
                accepted.push_back('\n');
            else
                accepted.append(utf8.substr(i, len));
            ++count;
        }
        i += len;
    }
    // If everything was refused, there is no change notice and no event.
    if (accepted.empty()) return false;
    text_ += accepted;
    changedText();
    DisplayEvent change(DisplayEvent::CHANGE, true);
    dispatchEvent(change);
    return true;
}

bool TextField::backspace() {
    if (!editable_ || text_.empty()) return false;
    std::size_t end = text_.size() - 1;
    // Steps back to the lead byte of the last code point: for "aé" (61 C3 A9) `end` goes from 2 to
    // 1, and the erase leaves "a".
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
        --end;
    text_.erase(end);
    changedText();
    // Sent after the text is updated, so listeners read the new value.
    DisplayEvent change(DisplayEvent::CHANGE, true);
    dispatchEvent(change);
    return true;
}

// The whole box takes hits, even where no text is drawn, and the shape flag makes no difference.
bool TextField::hitsContent(Point local, bool) const {
    return contentBounds().contains(local);
}

} // namespace runtime
