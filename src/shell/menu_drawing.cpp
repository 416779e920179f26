#include "shell/menu_drawing.h"

#include "core/code_pages.h"
#include "platform/console.h"
#include "settings/settings.h"

void DrawMenu(const char* title, std::initializer_list<const char*> items) {
  Console& con = Con();
  con.Clear();
  con.SetColor(Settings.InfoColor);
  con.WriteLine(ScreenText(title));
  con.SetColor(Settings.MainColor);
  for (const char* item : items) con.WriteLine(ScreenText(item));
}
