// The main menu and the exercise sub-menus, their items from the exercise table.
#pragma once

#include "ui/menu.h"

namespace radix {

struct Session;

// The main menu's items after the four sub-menus.
enum MainMenuItem { kSettingsItem = 5, kHelpItem = 6, kAboutItem = 7 };

Menu MakeMainMenu();
// The sub-menu with that number in the main menu (1 to 4): its exercises and "Назад".
Menu MakeExerciseSubMenu(int menu);

// Shows the sub-menu once and runs the exercise chosen (or none). False when
// the exercise ended in a fatal screen, for the program to end.
bool RunExerciseSubMenu(Session& session, int menu, SelectionQueue& queue);

}  // namespace radix
