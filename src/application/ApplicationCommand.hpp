#pragma once

#include "application/ApplicationServices.hpp"

namespace zobolegs {

// The one way to quit the program, as the build kind and the target want it: inside the desktop
// wrapper its application exit; on Android and iOS the native exit; otherwise the runtime's quit.
struct ApplicationCommand {
    // Through the services of the running application; raises runtime::Error when none runs.
    static void exit();
    static void exit(const ApplicationServices& services);

    // The runtime's quit command of these services.
    static void quit(const ApplicationServices& services);
    // The desktop wrapper's application exit; where no wrapper is present (a stand-alone build), the
    // quit command, so that a request to end the program is never lost.
    static void wrapperExit(const ApplicationServices& services);
};

} // namespace zobolegs
