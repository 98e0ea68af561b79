/*
 * Walks the system's interface list and stops at the first entry that counts as a network; nothing
 * is sent.
 */
#include "runtime/services/web/NetworkPresence.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace runtime {

bool networkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An entry may have no address at all, so the pointer is tested before its family is read.
        const bool hasAddress = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET ||
                                                    entry->ifa_addr->sa_family == AF_INET6);
        up = hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return up;
}

} // namespace runtime
