/*
 * Ties a board button's name to a board number and to that board's page, for the board screens to
 * share. Names are built from the prefix and a number, then parsed back on a click, so both
 * directions must keep the same form. Zero stands for no board.
 */
#include "specialized/mod_0_0_0/BoardsModule/BoardButtons.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"

#include <charconv>
#include <filesystem>

namespace mod_0_0_0::BoardsModule {

int boardNumberOf(const std::string& buttonName) {
    // Parsing starts after the last underscore and must use up the rest of the name:
    // "boardButton_10" gives 10, while "boardButton_", "boardButton_3b" and a number too large for
    // an int give 0.
    const auto underscore = buttonName.rfind('_');
    if (underscore == std::string::npos) return 0;
    int number = 0;
    const char* first = buttonName.data() + underscore + 1;
    const char* last = buttonName.data() + buttonName.size();
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last ? number : 0;
}

int clickedBoard(const runtime::Event& click) {
    const auto* button = dynamic_cast<const zobolegs::Button*>(click.currentTarget());
    if (!button || !button->visualObject()) return 0;
    const int board = boardNumberOf(button->visualObject()->name());
    // The parser accepts a minus sign and has no upper limit, so "boardButton_-3" arrives as -3
    // and "boardButton_11" as 11; both become 0 here.
    return board >= 1 && board <= BOARD_COUNT ? board : 0;
}

std::string boardPagePath(int board) {
    return zobolegs::Defaults::HTML_TEXT_FILES_PATH + "boards\\plansa_" + std::to_string(board) + ".htm";
}

std::string boardPageFile(int board) {
    const std::string local = zobolegs::Utils::localFilePath(boardPagePath(board));
    // A path with a leading slash is already absolute. Others are resolved against the data
    // folder.
    if (!local.empty() && local.front() == '/') return local;
    std::error_code error;
    // With the error argument a failure is reported rather than thrown, and the unresolved path is
    // returned.
    const auto absolute =
        std::filesystem::absolute(runtime::Runtime::current().dataFolder().fileOf(local), error);
    return error ? local : absolute.string();
}

void markChosenBoard(const std::function<zobolegs::ButtonPtr(const std::string&)>& buttonNamed, int board) {
    for (int i = 1; i <= BOARD_COUNT; ++i) {
        const auto button = buttonNamed(BOARD_BUTTON_PREFIX + std::to_string(i));
        if (!button) continue;
        // Each button found is set, not just the chosen one, so the previous mark is cleared
        // without being remembered.
        if (const auto clip = button->visualObject()) clip->gotoAndStop(i == board ? 2 : 1);
    }
}

void addBoardButtons(zobolegs::ModuleInitializer& settings) {
    for (int i = 1; i <= BOARD_COUNT; ++i)
        settings.addGameButton(BOARD_BUTTON_PREFIX + std::to_string(i));
}

} // namespace mod_0_0_0::BoardsModule
