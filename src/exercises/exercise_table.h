// The one table of the exercises: every kind in the order of the command
// line's help, and the sub-menus of the main menu. The menus, `radix solve`,
// the task files, `radix variants`, `radix check` and the browser page find
// an exercise here, and only here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "exercises/exercise_kind.h"

namespace radix {

// The sub-menus of the main menu, in its order.
struct ExerciseMenu {
  int menu;
  const char* item;   // its item in the main menu (UTF-8, with its indent)
  const char* title;  // the sub-menu's own title
};

inline constexpr int kExitItem = 8;  // "Выход" in the main menu

// An item of a sub-menu and the kind it runs.
struct MenuExercise {
  const ExerciseKind& kind;
  const MenuItem& item;
};

std::span<const ExerciseMenu> ExerciseMenus();
// The kinds in the order of the command line's help.
std::span<const ExerciseKind* const> ExerciseKinds();
// The exercise of that sub-menu item, if there is one.
std::optional<MenuExercise> FindExercise(int menu, int item);
// The kind of that command word, if there is one.
const ExerciseKind* FindExerciseWord(std::string_view word);

// The selection path of a menu item: "2/5/" for item 5 of sub-menu 2, "2/" for sub-menu 2.
std::string MenuPath(int menu);
std::string MenuPath(const MenuItem& item);

}  // namespace radix
