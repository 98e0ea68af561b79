/*
 * Gives the service tests a temporary folder and a record of debug lines, each tied to the life of
 * an object. Copying is disabled for both, because a copy would remove the folder or restore the
 * sink a second time.
 */
#pragma once

#include "runtime/core/Log.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh folder with a short name under /tmp (socket paths have a small length limit), removed with its
// content at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = "/tmp/zt-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs a string it may
        // change.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have narrowed the folder's mode, so the owner's rights come back before the
        // removal. Errors go into `ec`, as a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    static void write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

// Collects the debug lines written during a test.
class DebugLines {
public:
    DebugLines()
        : previous_(runtime::setDebugSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    // Putting the earlier sink back lets recorders be nested, as long as the inner one ends first.
    ~DebugLines() { runtime::setDebugSink(std::move(previous_)); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    bool any(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Must stay declared before `previous_`, whose initialiser installs a sink that writes into
    // this list.
    std::vector<std::string> lines;

private:
    runtime::DebugSink previous_;
};
