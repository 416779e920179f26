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
  if (text == "dos") return CodeTable::kDos;
  if (text == "windows") return CodeTable::kWindows;
  if (text == "koi8" || text == "koi8-r") return CodeTable::kKoi8;
  throw BadInput{"таблица «" + std::string(text) + "»: нужна dos, windows или koi8"};
}

std::string NoCodeRefusal(std::string_view character, CodeTable table) {
  return "ОШИБКА, у символа " + std::string(character) + " нет кода в таблице " + TableName(table);
}

std::string CodeRangeRefusal(int base, const TypedNumber& code) {
  const BigInt value = RoundedCode(base, code.numeral);
  if (value >= 0 && value <= 255) return "";
  const bool whole = base != 10 && code.numeral.find('.') == std::string::npos;
  const std::string decimal = whole && value.str() != code.text ? " (в десятичной " + value.str() + ")" : "";
  const std::string bound = value < 0 ? " меньше 0" : " больше 255";
  return "ОШИБКА, код " + code.text + decimal + bound + ": в таблице нет такого кода";
}

}  // namespace radix
