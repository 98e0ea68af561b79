#pragma once

namespace runtime {

// Whether this machine has a network to reach the internet through: an interface that is up and
// running, is not the loopback, and has an address. It says nothing of whether a server answers.
bool networkInterfaceUp();

} // namespace runtime
