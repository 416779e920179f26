#include "app/main_loop.h"

#include "app/about_screen.h"
#include "app/help_view.h"
#include "app/menus.h"
#include "app/settings_dialogs.h"
#include "app/task_form.h"
#include "exercises/exercise_table.h"
#include "ui/menu.h"
#include "ui/reports.h"
#include "ui/session.h"
#include "ui/settings.h"

namespace radix {

namespace {

// Whether the program goes on after the main menu's choice.
bool RunMainMenuItem(Session& session, int item, SelectionQueue& queue, const std::string& program_directory) {
  switch (item) {
    case kSettingsItem: RunSettingsMenu(session, queue); return true;
    case kHelpItem: return ShowHelp(session, program_directory);
    case kAboutItem: ShowAbout(session); return true;
    case kExitItem: return false;
    default:
      // Sub-menus are numbered from 1, and their table is indexed with item - 1, so a number
      // outside it must stop here; it just brings the menu back.
      if (item < 1 || item > static_cast<int>(ExerciseMenus().size())) return true;
      return RunExerciseSubMenu(session, item, queue);
  }
}

}  // namespace

int RunApp(Console& console, Files& files, const std::string& program_directory) {
  // The page's task form is answered from the start, the notice of a missing
  // config.ini among the first screens (with the default settings until then).
  SettingsRecord settings = kDefaultSettings;
  ReportNumbering reports;
  ScratchFile scratch;
  Session session{console, files, settings, reports, scratch};
  console.AnswerPageRequests([&session](const std::string& request) { return AnswerTaskForm(session, request); });
  const SettingsRead read = LoadSettings(console, files);
  if (read.fault) EndWithFileError(*read.fault);
  settings = read.settings;
  if (const FileFault fault = scratch.Open(files)) EndWithFileError(*fault);
  SelectionQueue queue;
  const Menu main_menu = MakeMainMenu();
  for (;;) {
    const std::optional<int> choice = ChooseFromMenu(session, main_menu, queue);
    if (!choice || !RunMainMenuItem(session, *choice, queue, program_directory)) return 0;
  }
}

}  // namespace radix
