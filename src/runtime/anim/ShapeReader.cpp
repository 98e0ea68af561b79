// Shape symbols (SVG and draw commands) and text field symbols.
#include "runtime/anim/AnimReader.hpp"
#include "runtime/anim/AnimReaderParts.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <limits>

namespace runtime::anim_detail {
namespace {

using nlohmann::json;
using Kind = DrawCommand::Kind;

struct CommandName {
    const char* name;
    Kind kind;
};
// Maps the "cmd" text to its kind; the match is case-sensitive. A new command also needs a case in
// readCommand and in commandBounds.
constexpr CommandName commandNames[] = {{"lineStyle", Kind::LineStyle}, {"beginFill", Kind::BeginFill},
                                        {"endFill", Kind::EndFill},     {"moveTo", Kind::MoveTo},
                                        {"lineTo", Kind::LineTo},       {"curveTo", Kind::CurveTo},
                                        {"rect", Kind::Rect},           {"roundRect", Kind::RoundRect},
                                        {"circle", Kind::Circle},       {"ellipse", Kind::Ellipse}};

// Coordinates may be negative, whereas size() starts at 0. Both use the overload without a
// fallback, so the field is required.
double coordinate(Fields& c, const char* key) {
    return c.number(key, -maxCoordinate, maxCoordinate);
}
double size(Fields& c, const char* key) {
    return c.number(key, 0, maxCoordinate);
}

// Fills the slots of v in an order that depends on the kind. commandBounds reads the same slots,
// so the two switches must change together.
DrawCommand readCommand(const json& value, const std::string& where, const std::string& file) {
    Fields c(value, where, file);
    const std::string name = c.name("cmd");
    const auto known = std::find_if(std::begin(commandNames), std::end(commandNames),
                                    [&](const CommandName& n) { return name == n.name; });
    if (known == std::end(commandNames)) c.fail("cmd \"" + name + "\" is not a draw command");
    DrawCommand command{known->kind};
    double* v = command.v;
    switch (command.kind) {
    case Kind::LineStyle:
        v[0] = size(c, "thickness");
        // A line's colour may be left out and is then black, but beginFill has to state its
        // colour.
        command.color = c.color("color", 0x000000);
        command.alpha = c.number("alpha", 1, 0, 1);
        break;
    case Kind::BeginFill:
        command.color = c.color("color");
        command.alpha = c.number("alpha", 1, 0, 1);
        break;
    case Kind::EndFill:
        break;
    case Kind::MoveTo:
    case Kind::LineTo:
        v[0] = coordinate(c, "x"), v[1] = coordinate(c, "y");
        break;
    case Kind::CurveTo:
        // The control point goes into the first two slots and the end point into the last two; the
        // start is wherever the previous command ended.
        v[0] = coordinate(c, "cx"), v[1] = coordinate(c, "cy"), v[2] = coordinate(c, "x"),
        v[3] = coordinate(c, "y");
        break;
    case Kind::Rect:
    case Kind::Ellipse:
        v[0] = coordinate(c, "x"), v[1] = coordinate(c, "y"), v[2] = size(c, "width"),
        v[3] = size(c, "height");
        break;
    case Kind::RoundRect:
        v[0] = coordinate(c, "x"), v[1] = coordinate(c, "y"), v[2] = size(c, "width"),
        v[3] = size(c, "height");
        v[4] = size(c, "radius");
        break;
    case Kind::Circle:
        v[0] = coordinate(c, "x"), v[1] = coordinate(c, "y"), v[2] = size(c, "radius");
        break;
    }
    // Refuses fields that the chosen command did not read, for instance a radius on a rect.
    c.finish();
    return command;
}

// Bounds of the commands' geometry (curves by their control points, which hold them), grown by half
// the thickest line.
Rect commandBounds(const std::vector<DrawCommand>& commands) {
    // Starting from infinities turned inside out lets the first point set all four edges, and
    // leaves left above right if no point is added.
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    double thickest = 0;
    const auto add = [&](double x, double y) {
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
        bottom = std::max(bottom, y);
    };
    for (const auto& c : commands) {
        const double* v = c.v;
        switch (c.kind) {
        case Kind::LineStyle:
            // The thickest line counts for the whole shape, even for geometry drawn before it was
            // set, so the bounds may be too large but not too small for the line's half width.
            thickest = std::max(thickest, v[0]);
            break;
        case Kind::BeginFill:
        case Kind::EndFill:
            break;
        case Kind::MoveTo:
        case Kind::LineTo:
            add(v[0], v[1]);
            break;
        case Kind::CurveTo:
            add(v[0], v[1]), add(v[2], v[3]);
            break;
        case Kind::Rect:
        case Kind::RoundRect:
        case Kind::Ellipse:
            // Two opposite corners are enough, because width and height cannot be negative. The
            // corner radius of a roundRect lies inside them.
            add(v[0], v[1]), add(v[0] + v[2], v[1] + v[3]);
            break;
        case Kind::Circle:
            add(v[0] - v[2], v[1] - v[2]), add(v[0] + v[2], v[1] + v[2]);
            break;
        }
    }
    // True when the commands hold no geometry, as with an empty list. A single point has left
    // equal to right and goes on.
    if (left > right) return {};
    const double grow = thickest / 2;
    // Both sides grow, hence twice the amount in the size. A rect at 0, 0 of 100 by 50 with a line
    // of thickness 4 gives -2, -2, 104, 54.
    return {left - grow, top - grow, right - left + 2 * grow, bottom - top + 2 * grow};
}

// The parsed tree is used for this check and then dropped; the graphic keeps the text itself.
void checkSvg(Fields& f, const std::string& svg) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
    if (!parsed) f.fail(std::string("svg is not well-formed XML: ") + parsed.description());
    if (std::string_view(doc.document_element().name()) != "svg")
        f.fail("svg does not have <svg> as its root element");
}

} // namespace

void readShape(Fields& f, SymbolDef& def) {
    def.kind = SymbolDef::Kind::Shape;
    auto graphic = std::make_shared<VectorGraphic>();
    graphic->svg = f.text("svg", "", AnimReader::maxFileBytes);
    if (!graphic->svg.empty()) checkSvg(f, graphic->svg);
    if (f.has("svgOrigin")) {
        // A nested object gets its own Fields and its own finish(), because the outer one checks
        // just the names at its own level.
        Fields origin(f.object("svgOrigin"), f.where() + " svgOrigin", f.file());
        graphic->svgOrigin = {coordinate(origin, "x"), coordinate(origin, "y")};
        origin.finish();
    }
    const json& commands = f.array("commands", AnimReader::maxDrawCommands);
    graphic->commands.reserve(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i)
        graphic->commands.push_back(
            readCommand(commands[i], f.where() + " command " + std::to_string(i + 1), f.file()));
    // Bounds given in the file win over computed ones, even for a shape made of commands alone.
    // With svg they are required, since commandBounds knows nothing of the svg's content; an empty
    // svg string counts as no svg.
    if (f.has("bounds")) {
        Fields bounds(f.object("bounds"), f.where() + " bounds", f.file());
        graphic->bounds = {coordinate(bounds, "x"), coordinate(bounds, "y"), size(bounds, "width"),
                           size(bounds, "height")};
        bounds.finish();
    } else if (!graphic->svg.empty()) {
        f.fail("lacks the field \"bounds\", which a shape with svg needs");
    } else {
        graphic->bounds = commandBounds(graphic->commands);
    }
    def.graphic = std::move(graphic);
}

// Several fallbacks are the values already in def.text, so those defaults are set where
// TextFieldDef is defined, not here.
void readText(Fields& f, SymbolDef& def) {
    def.kind = SymbolDef::Kind::Text;
    TextFieldDef& text = def.text;
    text.width = f.number("width", text.width, 0, 16384);
    text.height = f.number("height", text.height, 0, 16384);
    text.text = f.text("text", "", AnimReader::maxTextBytes);
    text.font = f.name("font", text.font);
    text.fontSize = f.number("fontSize", text.fontSize, 1, 1000);
    text.color = f.color("color", text.color);
    text.align = f.name("align", text.align);
    // Tested after the fallback is applied, so a default alignment must be one of these three
    // words as well.
    if (text.align != "left" && text.align != "center" && text.align != "right")
        f.fail("align \"" + text.align + "\" is not left, center or right");
    text.bold = f.boolean("bold", false);
    text.multiline = f.boolean("multiline", false);
    text.editable = f.boolean("editable", false);
    text.maxChars = f.integer("maxChars", 0, 0, 65536);
    text.restrict = f.text("restrict", "", 1024);
}

} // namespace runtime::anim_detail
