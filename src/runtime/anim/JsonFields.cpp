/*
 * Reads typed values out of one JSON object and turns a breach of type, range or format into an
 * Error that names the file and the place. Public getters fetch a value through take() or
 * require(), which note the key as read, and pass it to a converter that checks it. Optional
 * getters return their fallback unchecked when the key is absent. A caller reads the fields it
 * knows and then calls finish(), which compares the object's keys with those noted, so finish()
 * must come last.
 */
#include "runtime/anim/JsonFields.hpp"

#include "runtime/anim/AnimReader.hpp"
#include "runtime/core/Error.hpp"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace runtime::anim_detail {

using nlohmann::json;

void failFile(const std::string& file, const std::string& what) {
    throw Error("AnimReader : " + file + " : " + what);
}

// Whole numbers below 1e15 go through long long, which holds them exactly. The stream alone would
// write 1000000 as 1e+06, making range messages hard to read.
std::string show(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

void checkName(const std::string& name, const std::string& what, const std::string& file) {
    if (name.empty()) failFile(file, what + " must not be empty");
    if (name.size() > AnimReader::maxNameBytes)
        failFile(file, what + " is longer than " + std::to_string(AnimReader::maxNameBytes) + " bytes");
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative, fall
    // below 0x20 and make names with non-ASCII UTF-8 text fail.
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7f) failFile(file, what + " holds a control character");
}

// The object and the file name are held by reference, so both must outlive this Fields; "where" is
// owned, so a temporary string will do. An empty "where" stands for the document itself.
Fields::Fields(const json& value, std::string where, const std::string& file)
    : object_(value), where_(std::move(where)), file_(file) {
    if (!value.is_object())
        failFile(file_, (where_.empty() ? std::string("the document") : where_) +
                            " must be an object (found " + value.type_name() + ")");
}

void Fields::fail(const std::string& what) const {
    failFile(file_, where_.empty() ? what : where_ + " " + what);
}

// Notes the key even when it is absent, and returns null in that case. has() does not note it, so
// a field that is tested but not read is still refused by finish().
const json* Fields::take(const char* key) {
    read_.insert(key);
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

const json& Fields::require(const char* key) {
    const json* v = take(key);
    if (!v) fail(std::string("lacks the required field \"") + key + "\"");
    return *v;
}

// The limits are inclusive, and hi must not be negative because it is converted to unsigned for
// the first comparison. A number written with a fraction, such as 3.0, is not an integer here and
// is refused.
int integerValue(const json& v, const std::string& what, int lo, int hi, const std::string& file) {
    if (!v.is_number_integer()) failFile(file, what + " must be an integer (found " + v.type_name() + ")");
    // Unsigned values above the signed range must not wrap into range.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
        failFile(file, what + " " + std::to_string(v.get<std::uint64_t>()) + " is outside " +
                           std::to_string(lo) + ".." + std::to_string(hi));
    const std::int64_t n = v.get<std::int64_t>();
    if (n < lo || n > hi)
        failFile(file, what + " " + std::to_string(n) + " is outside " + std::to_string(lo) + ".." +
                           std::to_string(hi));
    return static_cast<int>(n);
}

int Fields::toInteger(const char* key, const json& v, int lo, int hi) const {
    return integerValue(v, where_.empty() ? std::string(key) : where_ + " " + key, lo, hi, file_);
}

double Fields::toNumber(const char* key, const json& v, double lo, double hi) const {
    if (!v.is_number()) fail(std::string(key) + " must be a number (found " + v.type_name() + ")");
    const double n = v.get<double>();
    // Comparisons with NaN are false, so the range test alone would let it through; isfinite stops
    // it.
    if (!std::isfinite(n) || n < lo || n > hi)
        fail(std::string(key) + " " + show(n) + " is outside " + show(lo) + ".." + show(hi));
    return n;
}

std::string Fields::toName(const char* key, const json& v) const {
    if (!v.is_string()) fail(std::string(key) + " must be a string (found " + v.type_name() + ")");
    const auto& s = v.get_ref<const std::string&>();
    checkName(s, where_.empty() ? std::string(key) : where_ + " " + std::string(key), file_);
    return s;
}

Color Fields::toColor(const char* key, const json& v) const {
    // fail() throws, so the code after a bad() call runs just for input that passed the test.
    const auto bad = [&] { fail(std::string(key) + " must be a colour \"#rrggbb\""); };
    if (!v.is_string()) bad();
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') bad();
    Color c = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const char h = s[i];
        int d = 0;
        if (h >= '0' && h <= '9')
            d = h - '0';
        else if (h >= 'a' && h <= 'f')
            d = h - 'a' + 10;
        else if (h >= 'A' && h <= 'F')
            d = h - 'A' + 10;
        else
            bad();
        // Each digit moves the earlier ones up four bits: "#ff8000" goes through f, ff, ff8, ff80
        // and ff800 to ff8000, leaving red in the highest byte and blue in the lowest.
        c = (c << 4) | static_cast<Color>(d);
    }
    return c;
}

// The overloads differ by argument count: with two limits alone the field is required, and an
// extra value before them is the fallback that makes it optional.
int Fields::integer(const char* key, int lo, int hi) {
    return toInteger(key, require(key), lo, hi);
}

int Fields::integer(const char* key, int fallback, int lo, int hi) {
    const json* v = take(key);
    return v ? toInteger(key, *v, lo, hi) : fallback;
}

double Fields::number(const char* key, double lo, double hi) {
    return toNumber(key, require(key), lo, hi);
}

double Fields::number(const char* key, double fallback, double lo, double hi) {
    const json* v = take(key);
    return v ? toNumber(key, *v, lo, hi) : fallback;
}

// There is no conversion from other types: 0, 1 and "true" are refused.
bool Fields::boolean(const char* key, bool fallback) {
    const json* v = take(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(std::string(key) + " must be true or false (found " + v->type_name() + ")");
    return v->get<bool>();
}

std::string Fields::name(const char* key) {
    return toName(key, require(key));
}

// The fallback skips checkName, so it may be empty, as for scriptClass, while an empty string
// written in the file is refused.
std::string Fields::name(const char* key, const std::string& fallback) {
    const json* v = take(key);
    return v ? toName(key, *v) : fallback;
}

std::string Fields::text(const char* key, const std::string& fallback, std::size_t maxBytes) {
    const json* v = take(key);
    if (!v) return fallback;
    if (!v->is_string()) fail(std::string(key) + " must be a string (found " + v->type_name() + ")");
    const auto& s = v->get_ref<const std::string&>();
    if (s.size() > maxBytes)
        fail(std::string(key) + " is longer than " + std::to_string(maxBytes) + " bytes");
    return s;
}

Color Fields::color(const char* key) {
    return toColor(key, require(key));
}

Color Fields::color(const char* key, Color fallback) {
    const json* v = take(key);
    return v ? toColor(key, *v) : fallback;
}

const json& Fields::array(const char* key, std::size_t maxCount) {
    // The result is a reference, so an absent field needs an object that outlives the call; one
    // shared empty array serves them all. Otherwise the reference points into the parsed document
    // and is valid as long as that is.
    static const json empty = json::array();
    const json* v = take(key);
    if (!v) return empty;
    if (!v->is_array()) fail(std::string(key) + " must be an array (found " + v->type_name() + ")");
    if (v->size() > maxCount)
        fail(std::string(key) + " has more than " + std::to_string(maxCount) + " entries");
    return *v;
}

const json& Fields::object(const char* key) {
    const json& v = require(key);
    if (!v.is_object()) fail(std::string(key) + " must be an object (found " + v.type_name() + ")");
    return v;
}

void Fields::finish() const {
    for (const auto& [key, value] : object_.items())
        if (!read_.contains(key)) {
            // The key comes straight from the file, so it is shortened and its control characters
            // are replaced before it goes into the message.
            std::string shown = key.substr(0, AnimReader::maxNameBytes);
            for (auto& c : shown)
                if (static_cast<unsigned char>(c) < 0x20) c = '?';
            fail("has an unknown field \"" + shown + "\"");
        }
}

} // namespace runtime::anim_detail
