#include "exercises/coding_base.h"

#include "core/code_pages.h"
#include "ui/prompts.h"
#include "ui/session.h"

int AskCodingBase(Session& session) {
  const int base = AskBase(session);
  if (base == 2 || base == 8 || base == 16) return base;
  Console& con = session.console;
  con.SetColor(session.settings.InfoColor);
  con.WriteLine(ScreenText("Внимание, обычно при кодировании эта система счисления не"));
  con.WriteLine(ScreenText("применяется, возможно, основание введено ошибочно"));
  con.SetColor(session.settings.MainColor);
  return base;
}
