/*
 * Opens libcurl at run time and fills a table with the addresses of its functions. get does this
 * on its first call and keeps the result, a full table or nothing, for the life of the process, so
 * a failed open is not tried again.
 */
#include "runtime/services/web/CurlLibrary.hpp"

#include "runtime/core/Log.hpp"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace runtime {
namespace {

// dlsym gives an untyped address, so the pointer type passed in must match the function named. A
// false result stops the && chain in open at the first name not found.
template <class Function> bool bind(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

std::optional<CurlLibrary> open() {
    // RTLD_NOW resolves the library's functions here, so a broken one fails at this call and not
    // in mid-request.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        debugLog(std::string("HttpGet : no libcurl (") + (why ? why : "?") + "): no request can be made.");
        return std::nullopt;
    }
    // The library stays loaded to the end, as a linked one would.
    CurlLibrary curl;
    // decltype names the type without referring to the function itself, so the program needs no
    // link to libcurl.
    decltype(&curl_global_init) globalInit = nullptr;
    const bool complete = bind(library, "curl_global_init", globalInit) &&
                          bind(library, "curl_easy_init", curl.easyInit) &&
                          bind(library, "curl_easy_setopt", curl.easySetopt) &&
                          bind(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                          bind(library, "curl_easy_cleanup", curl.easyCleanup) &&
                          bind(library, "curl_easy_strerror", curl.easyStrerror) &&
                          bind(library, "curl_multi_init", curl.multiInit) &&
                          bind(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                          bind(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                          bind(library, "curl_multi_perform", curl.multiPerform) &&
                          bind(library, "curl_multi_info_read", curl.multiInfoRead) &&
                          bind(library, "curl_multi_cleanup", curl.multiCleanup);
    // The global set-up has to come before the other libcurl calls; the || keeps a null globalInit
    // from being called.
    if (!complete || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        debugLog("HttpGet : libcurl cannot be set up: no request can be made.");
        return std::nullopt;
    }
    return curl;
}

} // namespace

const CurlLibrary* CurlLibrary::get() {
    static const std::optional<CurlLibrary> curl = open();
    return curl ? &*curl : nullptr;
}

} // namespace runtime
