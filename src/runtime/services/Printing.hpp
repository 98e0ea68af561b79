#pragma once

#include "runtime/services/ProcessSpawner.hpp"
#include "runtime/time/Scheduler.hpp"

#include <functional>
#include <memory>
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

// A PDF file on its way to the print system. Ending the submission stops listening for the answer
// (`lp` itself goes on and is reaped when it ends).
class PrintSubmission {
public:
    struct Pending;
    PrintSubmission(Scheduler& scheduler, std::weak_ptr<Pending> pending);
    ~PrintSubmission();
    PrintSubmission(const PrintSubmission&) = delete;
    PrintSubmission& operator=(const PrintSubmission&) = delete;

private:
    Scheduler& scheduler_;
    std::weak_ptr<Pending> pending_;
};

// As printPdfFile, without waiting for `lp`: the call returns at once and `done` hears the outcome on a
// later turn of `scheduler` (never inside this call), with the same debug line.
std::unique_ptr<PrintSubmission> submitPdfFile(const std::string& path, ProcessSpawner& spawner,
                                               Scheduler& scheduler, std::function<void(PrintResult)> done);

} // namespace runtime
