/*
 * Checks that a file starts like a PDF, hands it to lp and turns the exit status into a
 * PrintResult. printPdfFile blocks until lp ends, while submitPdfFile starts lp and lets a chain
 * of scheduled checks poll it. Both share printCommandFor and resultOf, so they judge files and
 * statuses alike. In the second path the checks own the Pending state, and the submission holds
 * only a weak pointer with which to cancel the next one.
 */
#include "runtime/services/Printing.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"

#include <filesystem>
#include <fstream>

namespace runtime {
namespace {

bool looksLikePdf(const std::string& path) {
    if (!Files::isRegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    char head[5] = {};
    // A file shorter than five bytes makes the read fail, so it counts as no PDF.
    return in.read(head, sizeof head) && std::string_view(head, sizeof head) == "%PDF-";
}

} // namespace

const char* describe(PrintResult result) {
    switch (result) {
    case PrintResult::Sent:
        return "sent to the printer";
    case PrintResult::NotAPdf:
        return "not a PDF file";
    case PrintResult::NoPrintCommand:
        return "the print command lp is missing";
    case PrintResult::PrinterRefused:
        return "no printer took the job";
    }
    return "unknown";
}

namespace {

// Returns the result unchanged, so a caller can log and return in one expression.
PrintResult logged(const std::string& path, PrintResult result) {
    debugLog("printPdfFile \"" + path + "\": " + describe(result));
    return result;
}

// The arguments of lp for the file, or nothing when it is no PDF file.
std::optional<std::vector<std::string>> printCommandFor(const std::string& path) {
    if (path.empty() || !looksLikePdf(path)) return std::nullopt;
    // An absolute path after "--" can never be taken for an option of lp.
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    if (ec) return std::nullopt;
    return std::vector<std::string>{"lp", "--", absolute};
}

PrintResult resultOf(const std::optional<int>& status) {
    // 127: the child could not run the program (the shell's convention, used by some spawn implementations).
    if (!status || *status == 127) return PrintResult::NoPrintCommand;
    // Exit status 0 means Sent; any other that gets here, such as 1, means the printer refused.
    return *status == 0 ? PrintResult::Sent : PrintResult::PrinterRefused;
}

// How often a running lp is asked whether it has ended.
constexpr double POLL_INTERVAL_MS = 50;

} // namespace

PrintResult printPdfFile(const std::string& path, ProcessSpawner& spawner) {
    const auto command = printCommandFor(path);
    if (!command) return logged(path, PrintResult::NotAPdf);
    return logged(path, resultOf(spawner.run(*command)));
}

// Owned by the scheduled check alone, so that whoever waits for the answer lives until it comes.
struct PrintSubmission::Pending {
    std::string path;
    std::unique_ptr<RunningProcess> process;
    // Set when the outcome is settled before any check runs. The process is then not polled, and
    // may be null.
    std::optional<PrintResult> known;
    std::function<void(PrintResult)> done;
    // The check now waiting in the scheduler, or 0 when there is none to cancel.
    TaskId task = 0;
};

namespace {

void checkLater(Scheduler& scheduler, std::shared_ptr<PrintSubmission::Pending> pending, double delayMs) {
    auto& task = pending->task;
    // The captured shared pointer keeps Pending alive between turns. The scheduler is captured by
    // reference, so it must outlive the check.
    task = scheduler.callAfter(delayMs, [&scheduler, pending] {
        // This task is already running. Clearing its id first means a submission destroyed from
        // within the callback finds nothing to cancel.
        pending->task = 0;
        std::optional<PrintResult> result = pending->known;
        if (!result) {
            // The outer optional tells whether lp has ended, the inner one carries its exit
            // status. While the outer one is empty, another check is queued and this one returns.
            const auto ended = pending->process->poll();
            if (!ended) {
                checkLater(scheduler, pending, POLL_INTERVAL_MS);
                return;
            }
            result = resultOf(*ended);
        }
        auto done = std::move(pending->done);
        logged(pending->path, *result);
        if (done) done(*result);
    });
}

} // namespace

PrintSubmission::PrintSubmission(Scheduler& scheduler, std::weak_ptr<Pending> pending)
    : scheduler_(scheduler), pending_(std::move(pending)) {}

PrintSubmission::~PrintSubmission() {
    // The lock fails once the last check has let go of Pending, and then there is nothing left to
    // cancel.
    if (const auto pending = pending_.lock(); pending && pending->task != 0) scheduler_.cancel(pending->task);
}

std::unique_ptr<PrintSubmission> submitPdfFile(const std::string& path, ProcessSpawner& spawner,
                                               Scheduler& scheduler, std::function<void(PrintResult)> done) {
    auto pending = std::make_shared<PrintSubmission::Pending>();
    pending->path = path;
    pending->done = std::move(done);
    if (const auto command = printCommandFor(path)) {
        pending->process = spawner.startWatched(*command);
        if (!pending->process) pending->known = PrintResult::NoPrintCommand;
    } else {
        pending->known = PrintResult::NotAPdf;
    }
    // The submission must take its weak pointer before the next line moves the shared one away.
    auto submission = std::make_unique<PrintSubmission>(scheduler, pending);
    // Even an outcome known already goes through the scheduler, so the callback has one path for
    // success and failure.
    checkLater(scheduler, std::move(pending), 0);
    return submission;
}

PrintResult printPdfFile(const std::string& path) {
    // A local spawner is enough, because run returns only after lp has ended.
    SystemProcessSpawner spawner;
    return printPdfFile(path, spawner);
}

} // namespace runtime
