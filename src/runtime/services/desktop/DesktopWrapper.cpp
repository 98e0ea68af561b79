/*
 * Answers folder queries, passes requests to the installed handlers and forwards process calls,
 * with present_ as the switch that turns them off. Folder getters take the option when it is set
 * and otherwise look the folder up on each call. initialize queues one task on the scheduler;
 * readyScheduler_ and readyTask_ describe it while it waits, and are cleared when it runs or is
 * cancelled.
 */
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/XdgFolders.hpp"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace runtime {
namespace {

std::string executableFolder() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the text is built from the length it returns; a
    // failure gives -1.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        debugLog("DesktopWrapper: the executable's folder is unknown (/proc/self/exe)");
        return "";
    }
    return Path::dirname(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string temporaryFromEnvironment() {
    const char* value = std::getenv("TMPDIR");
    // A relative TMPDIR would depend on the current folder, so it is passed over like an unset
    // one.
    if (value != nullptr && value[0] == '/') return value;
    return "/tmp";
}

} // namespace

DesktopWrapper::DesktopWrapper(Presence presence, DesktopWrapperOptions options)
    : present_(presence == Presence::Present), options_(std::move(options)) {}

DesktopWrapper::~DesktopWrapper() {
    // The waiting task holds `this`, so it must not run after the wrapper is gone.
    cancelReady();
}

void DesktopWrapper::cancelReady() {
    if (readyScheduler_ != nullptr) readyScheduler_->cancel(readyTask_);
    readyScheduler_ = nullptr;
    readyTask_ = 0;
}

void DesktopWrapper::initialize(Scheduler& scheduler, std::function<void()> onReady) {
    cancelReady();
    if (!present_) debugLog("DesktopWrapper: not present in this build; start-up goes on without it");
    readyScheduler_ = &scheduler;
    readyTask_ = scheduler.callAfter(0, [this, onReady = std::move(onReady)] {
        // The record is cleared before onReady runs: onReady may call initialize again, and
        // clearing afterwards would wipe the record of the new task.
        readyScheduler_ = nullptr;
        readyTask_ = 0;
        ready_ = true;
        if (onReady) onReady();
    });
}

std::string DesktopWrapper::withTrailingSeparator(std::string folder) {
    // An empty folder means unknown and stays empty; adding the separator would turn it into the
    // root folder "/".
    if (folder.empty() || folder.back() == '/') return folder;
    folder += '/';
    return folder;
}

std::string DesktopWrapper::applicationFolder() const {
    if (!present_) return "";
    return withTrailingSeparator(options_.applicationFolder.empty() ? executableFolder()
                                                                    : options_.applicationFolder);
}

std::string DesktopWrapper::applicationDataFolder() const {
    if (!present_) return "";
    if (!options_.applicationDataFolder.empty()) return withTrailingSeparator(options_.applicationDataFolder);
    try {
        return withTrailingSeparator(XdgFolders::dataHome());
    } catch (const std::exception& error) {
        debugLog(std::string("DesktopWrapper: no application-data folder: ") + error.what());
        return "";
    }
}

std::string DesktopWrapper::temporaryFolder() const {
    if (!present_) return "";
    return withTrailingSeparator(options_.temporaryFolder.empty() ? temporaryFromEnvironment()
                                                                  : options_.temporaryFolder);
}

void DesktopWrapper::showMessageBox(const std::string& text, const std::string& title) {
    if (!present_) {
        debugLog("DesktopWrapper: not present; message box not shown: " + text);
        return;
    }
    if (messageBox_) {
        messageBox_(text, title);
        return;
    }
    std::cerr << (title.empty() ? "" : title + ": ") << text << std::endl;
}

void DesktopWrapper::exitApplication() {
    if (!present_) return;
    if (exit_) {
        exit_();
        return;
    }
    std::exit(0);
}

void DesktopWrapper::bringApplicationToFront() {
    if (present_ && toFront_) toFront_();
}

int DesktopWrapper::launchProcess(const ProcessLaunch& launch) {
    if (!present_) return 0;
    return processes_.launch(launch);
}

bool DesktopWrapper::processIsOpen(int processId) {
    return present_ && processes_.isOpen(processId);
}

void DesktopWrapper::endProcess(int processId) {
    // No test of present_ is needed: an absent wrapper launches nothing, so its set of ids is
    // empty and the call does nothing.
    processes_.end(processId);
}

} // namespace runtime
