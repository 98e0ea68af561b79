#pragma once

#include <curl/curl.h>

namespace runtime {

// libcurl's functions, from the library opened at the first request. Linked to the program, it and
// the twenty libraries under it (TLS, Kerberos, LDAP, SSH...) were loaded and set up at every start
// for an internet-access test most runs never make: about 7.7 MB resident and part of the start-up.
struct CurlLibrary {
    // The library, set up once; nullptr when it cannot be opened (said once through debugLog).
    static const CurlLibrary* get();

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
};

} // namespace runtime
