#pragma once

#include "runtime/services/ProcessSpawner.hpp"
#include "runtime/services/web/EmbeddedBrowser.hpp"
#include "runtime/services/web/HttpGet.hpp"

#include <functional>
#include <memory>
#include <string>

namespace runtime {

// What the web screens stand on: the one embedded browser of the run (made on first use), GET
// requests, the connection check and the message box that tells a failure. The program sets the real
// ones; by default there is no browser, no connection, and messages go to the debug output.
class WebServices {
public:
    using BrowserFactory = std::function<std::unique_ptr<EmbeddedBrowser>()>;
    using MessageBox = std::function<void(const std::string& text)>;

    explicit WebServices(Scheduler& scheduler);
    ~WebServices();

    EmbeddedBrowser& browser();
    // Takes effect for a browser not made yet.
    void setBrowserFactory(BrowserFactory factory) { factory_ = std::move(factory); }

    HttpGet& http() { return http_; }

    bool connectionPresent() const { return connectionCheck_ ? connectionCheck_() : false; }
    void setConnectionCheck(std::function<bool()> check) { connectionCheck_ = std::move(check); }

    // Starts the print system's programs (tests put a recording one here).
    ProcessSpawner& spawner() { return *spawner_; }
    void setSpawner(std::shared_ptr<ProcessSpawner> spawner) { spawner_ = std::move(spawner); }

    // Opens an address in the user's own browser; a run that must not start outside programs (headless)
    // only says which address it would have opened.
    bool openInSystemBrowser(const std::string& url);
    void setSystemBrowserEnabled(bool enabled) { systemBrowserEnabled_ = enabled; }

    void showMessageBox(const std::string& text) const;
    void setMessageBoxHandler(MessageBox handler) { messageBox_ = std::move(handler); }

    // The one controller the web screens of this run share; it ends with the run.
    std::shared_ptr<void>& sharedController() { return controller_; }

private:
    HttpGet http_;
    BrowserFactory factory_;
    std::unique_ptr<EmbeddedBrowser> browser_;
    std::function<bool()> connectionCheck_;
    std::shared_ptr<ProcessSpawner> spawner_;
    MessageBox messageBox_;
    std::shared_ptr<void> controller_;
    bool systemBrowserEnabled_ = true;
};

// An address as the browser takes it: an absolute file path becomes a file address, an address with a
// scheme stays as it is, and a bare host name ("www.example.org") is reached over https.
std::string webAddressOf(const std::string& address);

} // namespace runtime
