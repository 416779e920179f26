#include "exercises/text_prompt.h"

#include "core/code_pages.h"
#include "ui/prompts.h"
#include "ui/session.h"

namespace radix {

namespace {

// The typed key on screen after the prompt. Enter returns the cursor to the
// start of the line; every other key goes into the screen as the character it
// is, where control codes are drawn as small pictures.
void EchoKey(Console& con, int key) {
  if (key == Key::Enter) {
    con.GoTo(1, con.CursorRow());
  } else if (key >= Key::kBeyondDos) {
    con.WriteAnyText(EncodeUtf8(Key::CharacterOf(key)));
  } else {
    con.Write(static_cast<char>(key));
  }
}

}  // namespace

std::u32string ReadTypedText(Session& session) {
  Console& con = session.console;
  con.Write(ScreenText("Вводите символы (Enter для конца): "));
  con.SetColor(session.settings.info_color);
  std::u32string text;
  int key = con.ReadKey();
  if (key == Key::Esc) throw PromptLeft{};
  for (; key != Key::Enter; key = con.ReadKey()) {
    EchoKey(con, key);
    text += Key::CharacterOf(key);
  }
  EchoKey(con, Key::Enter);
  con.SetColor(session.settings.main_color);
  con.WriteLine();
  return text;
}

}  // namespace radix
