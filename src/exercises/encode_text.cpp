#include "exercises/encode_text.h"


#include "core/code_pages.h"
#include "core/text_coding.h"
#include "core/text_sink.h"
#include "exercises/coding_base.h"
#include "platform/text_file.h"
#include "ui/reports.h"
#include "ui/session.h"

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

Outcome EncodeText(Session& session, CodeTable table) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskCodingBase(session);
  Console& con = session.console;
  con.Write(ScreenText("Вводите символы (Enter для конца): "));
  con.SetColor(session.settings.InfoColor);
  for (int key = con.ReadKey(); key != Key::Enter; key = con.ReadKey()) {
    EchoKey(con, key);
    StringSink scratch;
    report.WriteLine(
        EncodingLine(table, base, static_cast<char>(key), EffectivePrecision(session.settings), scratch));
    if (!scratch.Lines().empty()) AppendToScratchFile(scratch);
  }
  EchoKey(con, Key::Enter);
  con.SetColor(session.settings.MainColor);
  con.WriteLine();
  report.Close();
  return Outcome::kDone;
}

}  // namespace

Outcome EncodeDosText(Session& session) { return EncodeText(session, DosTable); }
Outcome EncodeWindowsText(Session& session) { return EncodeText(session, WindowsTable); }
