/*
 * Reads .anim files from disk, refusing what is not a readable regular file of acceptable size,
 * and keeps the parsed results by path. A cache miss goes through readAnimFile(), which hands the
 * bytes to AnimReader.
 */
#include "runtime/anim/AnimCache.hpp"

#include "runtime/anim/AnimReader.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/services/Files.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace runtime {

std::shared_ptr<const AnimLibraryDef> readAnimFile(const std::string& path, const std::string& name) {
    namespace fs = std::filesystem;
    const auto fail = [&](const std::string& what) { throw Error("AnimLoader : " + name + " : " + what); };
    if (const std::string why = Files::whyNotReachable(path); !why.empty()) fail(why);
    std::error_code ec;
    // With an error code the call does not throw; a failed lookup yields a type that the
    // regular-file check below refuses.
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) fail("is a folder, not a file");
    if (!fs::is_regular_file(status)) fail("is not a regular file");
    const auto size = fs::file_size(path, ec);
    if (ec) fail("cannot be read (" + ec.message() + ")");
    // Checked before reading, so a huge file costs no memory.
    if (size > AnimReader::maxFileBytes)
        fail("is larger than " + std::to_string(AnimReader::maxFileBytes >> 20) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot be opened");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that shrank after its size was taken, which would otherwise leave zero bytes
    // at the end.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) fail("cannot be read to its end");
    return AnimReader::parse(bytes, name);
}

std::shared_ptr<const AnimLibraryDef> AnimCache::get(const std::string& path, const std::string& name) {
    if (const auto it = entries_.find(path); it != entries_.end()) return it->second;
    auto def = readAnimFile(path, name);
    // Reached only when parsing succeeded, so a failure leaves no entry. The key is the path
    // alone: a second name for the same path gets the definition made under the first.
    entries_.emplace(path, def);
    return def;
}

} // namespace runtime
