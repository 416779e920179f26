#include "app/about_screen.h"

#include "core/code_pages.h"
#include "ui/session.h"

namespace radix {

namespace {
constexpr const char* kAuthorAddress = "grempp@example.org";
}

void ShowAbout(Session& session) {
  Console& con = session.console;
  con.Clear();
  con.SetColor(session.settings.main_color);
  con.WriteLine(ScreenText("Программа для выполнения работ по информатике, результат выдаётся"));
  con.WriteLine(ScreenText("в виде файла OUTPUTxx.TXT в папке, откуда программа запущена."));
  con.WriteLine(ScreenText("автор - Гремп. Пожелания, замечания и сообщения о глюках отправляйте"));
  con.Write(ScreenText("на адрес: "));
  con.SetColor(session.settings.info_color);
  con.Write(ScreenText(kAuthorAddress));
  con.SetColor(session.settings.main_color);
  con.WriteLine(ScreenText(". Версия 1.3. Дата 23.05.05, 18:17"));
  con.WaitForKeyPress();
}

}  // namespace radix
