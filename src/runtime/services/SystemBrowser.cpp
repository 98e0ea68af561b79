/*
 * Decides whether an address may go to the desktop and, if so, passes it to xdg-open through a
 * ProcessSpawner. Both openInBrowser forms go through isOpenableUrl first, and a refused address
 * is only logged.
 */
#include "runtime/services/SystemBrowser.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Printable.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace runtime {
namespace {

// Lower case lets "HTTP:" match "http"; without a colon the result is empty and no scheme matches.
std::string lowerScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return "";
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

} // namespace

bool isOpenableUrl(std::string_view url) {
    if (url.size() > 8192) return false;
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    const std::string scheme = lowerScheme(url);
    // The bound keeps substr from throwing when the address is empty.
    const std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "http" || scheme == "https") {
        if (!rest.starts_with("//")) return false;
        // For the rest "//host/x" the slash is found at 6, so four characters from position 2 give
        // "host". Without a delimiter the length is huge and substr stops at the end.
        const std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        return !host.empty() && host.front() != '@' && host.front() != ':';
    }
    if (scheme == "mailto") return !rest.empty();
    if (scheme == "file") return rest.starts_with("/");
    return false;
}

bool openInBrowser(std::string_view url, ProcessSpawner& spawner) {
    if (!isOpenableUrl(url)) {
        debugLog("openInBrowser: refused the address " + printable(url));
        return false;
    }
    return spawner.start({"xdg-open", std::string(url)});
}

bool openInBrowser(std::string_view url) {
    SystemProcessSpawner spawner;
    return openInBrowser(url, spawner);
}

} // namespace runtime
