// Every exercise of the menus in one table: where it stands in the menus, the
// text of its menu item, the words of its closing message and its function.
#pragma once

#include <span>
#include <string>

#include "exercises/outcome.h"
#include "ui/messages.h"

struct Session;

struct Exercise {
  int menu;             // the main menu's item of its sub-menu, 1 to 3
  int item;             // its item in the sub-menu, from 1
  const char* title;    // the menu item (UTF-8, with its indent)
  CompletionKind closing;
  Outcome (*run)(Session&);  // asks, solves and writes the report
};

// The sub-menus of the main menu, in its order.
struct ExerciseMenu {
  int menu;
  const char* item;   // its item in the main menu (UTF-8, with its indent)
  const char* title;  // the sub-menu's own title
};

inline constexpr int kExitItem = 7;  // "Выход" in the main menu

std::span<const ExerciseMenu> ExerciseMenus();
// The rows in the order of the menus and their items.
std::span<const Exercise> Exercises();
// The row of that sub-menu item, if there is one.
const Exercise* FindExercise(int menu, int item);

// The selection path of a menu item: "2/5/" for item 5 of sub-menu 2, "2/" for sub-menu 2.
std::string MenuPath(int menu);
std::string MenuPath(const Exercise& exercise);
