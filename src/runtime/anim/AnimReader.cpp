/*
 * Turns the bytes of an .anim file into an AnimLibraryDef, or raises an error that names the file.
 * The JSON is first built into a document under limits on size, depth and number of values.
 * parse() then checks the format tag and version before it reads the rest, has readSymbol() build
 * a definition for each entry, and checks the library as a whole at the end. The result is handed
 * out as const, which lets loaders share it.
 */
#include "runtime/anim/AnimReader.hpp"

#include "runtime/anim/AnimReaderParts.hpp"

namespace runtime {
namespace {

using nlohmann::json;
using namespace anim_detail;

constexpr const char* formatTag = "tikolo-anim";
constexpr int formatVersion = 1;

// The library's document builder, refusing documents nested too deep or holding too many values
// while they are read (before memory is spent on them). Its events are called statically by
// sax_parse, so hiding the base's members is enough.
class LimitedDocument : public nlohmann::detail::json_sax_dom_parser<json> {
    using Base = nlohmann::detail::json_sax_dom_parser<json>;

public:
    // With true the base throws on malformed JSON instead of returning false. The file name is
    // held by reference and must outlive the builder.
    LimitedDocument(json& result, const std::string& file) : Base(result, true), file_(file) {}

    bool null() { return value() && Base::null(); }
    bool boolean(bool v) { return value() && Base::boolean(v); }
    bool number_integer(json::number_integer_t v) { return value() && Base::number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value() && Base::number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) {
        return value() && Base::number_float(v, s);
    }
    bool string(json::string_t& v) { return value() && Base::string(v); }
    bool binary(json::binary_t& v) { return value() && Base::binary(v); }
    bool start_object(std::size_t n) { return open() && Base::start_object(n); }
    bool end_object() { return close() && Base::end_object(); }
    bool start_array(std::size_t n) { return open() && Base::start_array(n); }
    bool end_array() { return close() && Base::end_array(); }

private:
    // Counts scalars and containers alike, but not object keys: [1, 2] makes 3 values and {"a": 1}
    // makes 2.
    bool value() {
        if (++values_ > AnimReader::maxJsonValues)
            failFile(file_, "holds more than " + std::to_string(AnimReader::maxJsonValues) + " values");
        return true;
    }
    // Depth counts the containers open at this moment, so [[1]] reaches 2 while [[], []] also
    // stays at 2, since close() takes one off again.
    bool open() {
        if (++depth_ > AnimReader::maxJsonDepth)
            failFile(file_, "nests deeper than " + std::to_string(AnimReader::maxJsonDepth) + " levels");
        return value();
    }
    bool close() {
        --depth_;
        return true;
    }

    const std::string& file_;
    std::size_t values_ = 0;
    int depth_ = 0;
};

json parseJson(std::string_view bytes, const std::string& file) {
    // Checked here as well as in readAnimFile(), because parse() can be given bytes that did not
    // come from there.
    if (bytes.size() > AnimReader::maxFileBytes)
        failFile(file, "is larger than " + std::to_string(AnimReader::maxFileBytes >> 20) + " MiB");
    json doc;
    LimitedDocument builder(doc, file);
    try {
        // The returned flag can be ignored: syntax errors arrive as exceptions, and the limits
        // raise theirs through failFile().
        json::sax_parse(bytes.begin(), bytes.end(), &builder);
    } catch (const json::exception& e) {
        failFile(file, std::string("invalid JSON: ") + e.what());
    }
    return doc;
}

// The kind decides which reader fills the definition; finish() has to wait until that reader has
// taken its fields from f.
std::shared_ptr<const SymbolDef> readSymbol(const std::string& name, const json& value,
                                            const std::string& file) {
    checkName(name, "a symbol name", file);
    Fields f(value, "symbol \"" + name + "\"", file);
    auto def = std::make_shared<SymbolDef>();
    def->name = name;
    const std::string kind = f.name("kind");
    if (kind == "clip")
        readClip(f, *def);
    else if (kind == "shape")
        readShape(f, *def);
    else if (kind == "text")
        readText(f, *def);
    else
        f.fail("kind \"" + kind + "\" is not clip, shape or text");
    f.finish();
    return def;
}

} // namespace

std::shared_ptr<const AnimLibraryDef> AnimReader::parse(std::string_view bytes, const std::string& fileName) {
    const json doc = parseJson(bytes, fileName);
    Fields top(doc, "", fileName);
    // A missing format reads as "", so it fails the same comparison as a wrong one; has() then
    // picks the fitting message.
    const std::string format = top.text("format", "", maxNameBytes);
    if (format != formatTag) {
        top.fail(top.has("format") ? "format \"" + format + "\" is not \"" + formatTag + "\""
                                   : std::string("lacks the required field \"format\""));
    }
    const int version = top.integer("version", 0, 1 << 30);
    if (version != formatVersion)
        top.fail("version " + std::to_string(version) + " is not supported (expected " +
                 std::to_string(formatVersion) + ")");

    auto library = std::make_shared<AnimLibraryDef>();
    library->fileName = fileName;
    // The stage size is optional; without it the width and height keep the defaults of
    // AnimLibraryDef.
    if (top.has("stage")) {
        Fields stage(top.object("stage"), "stage", fileName);
        library->width = stage.number("width", 1, 16384);
        library->height = stage.number("height", 1, 16384);
        stage.finish();
    }
    library->rootSymbol = top.name("root");
    const json& symbols = top.object("symbols");
    // Counted before the loop, so an oversized table is refused without building a single symbol.
    if (symbols.size() > maxSymbols)
        top.fail("symbols has more than " + std::to_string(maxSymbols) + " entries");
    top.finish();

    // A name repeated in the JSON has already been folded into one entry by the document, the last
    // one kept, so emplace() does not meet duplicates.
    for (const auto& [name, value] : symbols.items())
        library->symbols.emplace(name, readSymbol(name, value, fileName));
    // Runs once the map is full, as a check across symbols needs them all present, whatever their
    // order in the file.
    checkLibrary(*library);
    return library;
}

} // namespace runtime
