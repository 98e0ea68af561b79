#pragma once

#include "runtime/services/ProcessSpawner.hpp"

#include <string>

namespace runtime {

enum class PrintResult {
    Sent,           // the print system took the job
    NotAPdf,        // no such file, or not a PDF: nothing was sent
    NoPrintCommand, // `lp` could not be started
    PrinterRefused, // `lp` answered with a failure (no printer, no default destination, ...)
};

const char* describe(PrintResult result);

// Hands a PDF file to the print system with `lp`, and waits for `lp`'s answer (it only queues the job).
// A debug line tells the outcome.
PrintResult printPdfFile(const std::string& path, ProcessSpawner& spawner);
PrintResult printPdfFile(const std::string& path);

} // namespace runtime
