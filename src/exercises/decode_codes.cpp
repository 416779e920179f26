#include "exercises/decode_codes.h"

#include <optional>
#include <string>

#include "core/code_pages.h"
#include "core/text_coding.h"
#include "core/text_sink.h"
#include "exercises/coding_base.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace {

Outcome DecodeCodes(Session& session, CodeTable table) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskCodingBase(session);
  Console& con = session.console;
  con.Write(ScreenText("Вводите коды символов по одному ("));
  con.SetColor(session.settings.InfoColor);
  con.Write(ScreenText("0 для конца"));
  con.SetColor(session.settings.MainColor);
  con.WriteLine("): ");
  for (;;) {
    const std::string code = AskNumber(session, Ordinal::kAny, base).numeral;
    StringSink scratch;
    const std::optional<std::string> line =
        DecodingLine(table, base, code, EffectivePrecision(session.settings), scratch);
    if (!scratch.Lines().empty()) AppendToScratchFile(scratch);
    if (!line) break;
    report.WriteLine(*line);
  }
  con.SetColor(session.settings.MainColor);
  con.WriteLine();
  report.Close();
  return Outcome::kDone;
}

}  // namespace

Outcome DecodeDosCodes(Session& session) { return DecodeCodes(session, DosTable); }
Outcome DecodeWindowsCodes(Session& session) { return DecodeCodes(session, WindowsTable); }
