#include "exercises/encode_text.h"

#include "core/code_pages.h"
#include "core/text_coding.h"
#include "exercises/coding_base.h"
#include "ui/session.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// The typed key on screen after the prompt. Enter returns the cursor to the
// start of the line; every other code goes into the screen as it is, where
// control codes are drawn as small pictures.
void EchoKey(Console& con, int key) {
  if (key == Key::Enter) {
    con.GoTo(1, con.CursorRow());
  } else {
    con.Write(static_cast<char>(key));
  }
}

}  // namespace

EncodingRequest AskEncoding(Session& session, const Choices& choices) {
  EncodingRequest request{choices.table, AskCodingBase(session), "", choices.precision};
  Console& con = session.console;
  con.Write(ScreenText("Вводите символы (Enter для конца): "));
  con.SetColor(session.settings.info_color);
  for (int key = con.ReadKey(); key != Key::Enter; key = con.ReadKey()) {
    EchoKey(con, key);
    request.dos_text += static_cast<char>(key);
  }
  EchoKey(con, Key::Enter);
  con.SetColor(session.settings.main_color);
  con.WriteLine();
  return request;
}

EncodingRequest ParseEncoding(Arguments arguments, const Choices& choices) {
  const CodeTable table = TableArgument(arguments[0]);
  const int base = BaseArgument("основание", arguments[1]);
  return {table, base, DosTextArgument("текст", arguments[2]), choices.precision};
}

Outcome Solve(const EncodingRequest& request, TextSink& report, TextSink& scratch) {
  SolveEncoding(request.table, request.base, request.dos_text, request.precision, report, scratch);
  return Outcome::kDone;
}

}  // namespace radix
