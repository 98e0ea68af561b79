#pragma once

#include "reusables/ZoboLegs/utils/ClassRef.hpp"
#include "runtime/core/Lifetime.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class Module;
class ContextMenuPanel;

// The right-click menu of desktop builds: four entries, each asking the current module to load another
// module (three web pages and the about screen). It exists only in desktop-wrapper builds; in others
// every operation does nothing. There is no menu around the window on this desktop, so the entries
// are shown by a panel drawn on the stage (ContextMenuPanel), opened by a right press while the menu
// is enabled.
class ContextMenu {
public:
    static inline const std::string MAKER_PAGE_ENTRY = "Pagina Korvalo";
    static inline const std::string FACEBOOK_ENTRY = "ZoboTap pe Facebook";
    static inline const std::string TECHNICAL_PROBLEMS_ENTRY = "Probleme tehnice";
    static inline const std::string ABOUT_ENTRY = "About ZoboTap";

    static inline std::string MAKER_PAGE_ADDRESS = "http://www.korvalo.example/";
    static inline std::string FACEBOOK_PAGE_ADDRESS = "http://www.facebook.example/ZoboTap";
    static inline std::string TECHNICAL_PROBLEMS_ADDRESS =
        "http://www.kidora.example/intrebari_frecvente.htm";
    // The generic web-page module's settings class.
    static inline const std::string WEB_PAGE_TEMPLATE_CLASS = "zobolegs::WebpageModuleTemplate::Initializer";

    static void initialize();
    static void initializeModuleMenu(Module& module);
    static void enable();
    static void disable();

    // The entries in menu order, once initialised (empty outside desktop-wrapper builds).
    static const std::vector<std::string>& entries() { return state().entries; }
    static bool enabled() { return state().enabled; }
    // The action bound to the entry of that text; nothing before a module registered or for another text.
    static void choose(const std::string& entryText);
    // The panel on the stage, once initialised in a desktop build.
    static ContextMenuPanel* panel() { return state().panel.get(); }
    // Takes the panel off the stage, before the stage ends.
    static void unload();

private:
    struct State {
        std::vector<std::string> entries;
        bool enabled = false;
        InitializerClass about;
        runtime::WeakRef<Module> current;
        std::shared_ptr<ContextMenuPanel> panel;
    };
    static State& state();
    static bool desktopBuild();
    static void loadWebPage(const std::string& address);
};

} // namespace zobolegs
