#pragma once

#include "runtime/services/ProcessSpawner.hpp"

#include <string_view>

namespace runtime {

// Only http, https, mailto and file addresses, without blanks or control characters; http and https
// need a host.
bool isOpenableUrl(std::string_view url);

// Opens the address in the user's browser with `xdg-open`; false when the address is refused or the
// program cannot be started. Whether the browser then shows the page is not known here.
bool openInBrowser(std::string_view url, ProcessSpawner& spawner);
bool openInBrowser(std::string_view url);

} // namespace runtime
