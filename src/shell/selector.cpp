#include "shell/selector.h"

#include "core/code_pages.h"
#include "platform/console.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"

uint8_t SelectMenuItem(uint8_t count) {
  Console& con = Con();
  con.GoTo(1, 25);
  con.SetColor(Settings.InfoColor);
  con.Write(ScreenText("ок - Enter; отмена - Esc"));
  con.SetColor(Settings.MainColor);
  uint8_t current = 1;
  for (;;) {
    con.GoTo(1, current + 1);
    con.Write("->");
    int key = con.ReadKey();
    con.GoTo(1, current + 1);
    con.Write("  ");
    if (key == Key::Extended) {
      int scan = con.ReadKey();
      if (scan == Key::Down && current < count) ++current;
      if (scan == Key::Up && current > 1) --current;
    } else if (key == Key::Enter) {
      return current;
    } else if (key == Key::Esc) {
      return static_cast<uint8_t>(count + 1);
    }
  }
}

uint8_t GetMenuSelection(uint8_t count) {
  if (!SelectionQueue.empty()) return TakeQueuedSelection(SelectionQueue);
  return SelectMenuItem(count);
}
