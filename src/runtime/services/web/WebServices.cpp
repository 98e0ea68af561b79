/*
 * Gives the web screens their services and falls back where the program has set none: a missing
 * browser becomes one that reports itself unavailable, a missing message box a debug line.
 * Addresses are put into the form a browser takes by a free function that uses none of this state.
 */
#include "runtime/services/web/WebServices.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/SystemBrowser.hpp"

#include <cctype>
#include <cstdio>

namespace runtime {

WebServices::WebServices(Scheduler& scheduler)
    : http_(scheduler), spawner_(std::make_shared<SystemProcessSpawner>()) {}

WebServices::~WebServices() = default;

EmbeddedBrowser& WebServices::browser() {
    if (!browser_) {
        // A factory that returns null counts as no factory, so the reference returned below always
        // has an object behind it.
        browser_ = factory_ ? factory_() : nullptr;
        if (!browser_) browser_ = std::make_unique<UnavailableBrowser>("this run shows no web pages");
    }
    return *browser_;
}

bool WebServices::openInSystemBrowser(const std::string& url) {
    if (!systemBrowserEnabled_) {
        debugLog("WebServices: this run opens no browser; the address was " + url);
        return false;
    }
    return openInBrowser(url, *spawner_);
}

void WebServices::showMessageBox(const std::string& text) const {
    if (messageBox_)
        messageBox_(text);
    else
        debugLog("Message: " + text);
}

std::string webAddressOf(const std::string& address) {
    if (address.empty()) return address;
    if (address.front() == '/') {
        std::string uri = "file://";
        for (const unsigned char c : address) {
            if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
                uri += static_cast<char>(c);
            } else {
                // Room for the percent sign, two hex digits and the closing null.
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                uri += escaped;
            }
        }
        return uri;
    }
    if (address.find("://") != std::string::npos) return address;
    return "https://" + address;
}

} // namespace runtime
