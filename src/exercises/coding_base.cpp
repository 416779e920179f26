/*
 * Asks for the base of character codes, turns the word for a table into its value and words the
 * refusal for a character without a code. An unusual base is remarked on but still returned,
 * whereas an unknown table word is thrown as BadInput.
 */
#include "exercises/coding_base.h"

#include <string>

#include "core/code_pages.h"
#include "ui/prompts.h"
#include "ui/session.h"
#include "ui/word_arguments.h"

namespace radix {

int AskCodingBase(Session& session) {
  const int base = AskBase(session);
  // Other bases go on to the remark: 10 prints two lines and is then returned like 16.
  if (base == 2 || base == 8 || base == 16) return base;
  Console& con = session.console;
  con.SetColor(session.settings.info_color);
  con.WriteLine(ScreenText("Внимание, обычно при кодировании эта система счисления не"));
  con.WriteLine(ScreenText("применяется, возможно, основание введено ошибочно"));
  // Without this, the text after the remark would keep the informing colour.
  con.SetColor(session.settings.main_color);
  return base;
}

CodeTable TableArgument(std::string_view text) {
  // The match is exact, so "DOS" is refused just as "cp866" is.
  if (text == "dos") return CodeTable::kDos;
  if (text == "windows") return CodeTable::kWindows;
  throw BadInput{"таблица «" + std::string(text) + "»: нужна dos или windows"};
}

std::string NoCodeRefusal(std::string_view character, CodeTable table) {
  return "ОШИБКА, у символа " + std::string(character) + " нет кода в таблице " + TableName(table);
}

}  // namespace radix
