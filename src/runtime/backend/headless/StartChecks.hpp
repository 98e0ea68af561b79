#pragma once

#include "runtime/backend/AppOptions.hpp"

namespace runtime {

// Refuses a start that cannot do what was asked, with runtime::UsageError before anything is opened:
// a headless run with nothing to do (no script, no screenshot) would run frames forever, and a trace
// written to the script's own file would destroy the script before it is read.
AppOptions checkedStart(AppOptions options);

} // namespace runtime
