#include "app/menus.h"

#include "exercises/exercise_runner.h"
#include "exercises/exercise_table.h"
#include "ui/session.h"

namespace radix {

Menu MakeMainMenu() {
  Menu menu{"Меню", {}, 30};
  for (const ExerciseMenu& sub_menu : ExerciseMenus()) menu.items.push_back(sub_menu.item);
  // These follow the table's sub-menus directly, so kSettingsItem is 4 only while the table has
  // three.
  for (const char* item : {"   Настройки", "   Справка", "   О программе", "   Выход"}) menu.items.push_back(item);
  return menu;
}

Menu MakeExerciseSubMenu(int menu) {
  Menu sub_menu{ExerciseMenus()[menu - 1].title, {}};
  for (int item = 1; const std::optional<MenuExercise> exercise = FindExercise(menu, item); ++item) {
    sub_menu.items.push_back(exercise->item.title);
  }
  sub_menu.items.push_back("   Назад");
  return sub_menu;
}

bool RunExerciseSubMenu(Session& session, int menu, SelectionQueue& queue) {
  const std::optional<int> choice = ChooseFromMenu(session, MakeExerciseSubMenu(menu), queue);
  const std::optional<MenuExercise> exercise = choice ? FindExercise(menu, *choice) : std::nullopt;
  if (!exercise) return true;  // "Назад" or Esc
  const Outcome outcome = RunExercise(session, *exercise, queue);
  return outcome != Outcome::kTooManyReports && outcome != Outcome::kDivisionByZero;
}

}  // namespace radix
