#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"

#include <functional>
#include <string>

namespace mod_0_0_0::BoardsModule {

constexpr int BOARD_COUNT = 10;
inline const std::string BOARD_BUTTON_PREFIX = "boardButton_";

// The board a button stands for: the number after "_" in its name (0 when there is none).
int boardNumberOf(const std::string& buttonName);
// The board of the button a click came from: 1 to BOARD_COUNT, or 0.
int clickedBoard(const runtime::Event& click);
// The board's page: the HTML folder's "boards\plansa_N.htm".
std::string boardPagePath(int board);
// The page as a path of this machine's file system, absolute.
std::string boardPageFile(int board);
// Exactly one board marked chosen (frame 2), the others on frame 1.
void markChosenBoard(const std::function<zobolegs::ButtonPtr(const std::string&)>& buttonNamed, int board);
void addBoardButtons(zobolegs::ModuleInitializer& settings);

} // namespace mod_0_0_0::BoardsModule
