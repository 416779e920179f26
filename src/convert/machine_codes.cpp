#include "convert/machine_codes.h"

#include "common/number_input.h"
#include "core/real.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "shell/selector.h"

namespace {

// The digits and points of text with every digit inverted; the sign is left out.
std::string InvertedDigits(const std::string& text) {
  std::string inverted;
  for (char ch : text) {
    if (ch == '0') inverted += '1';
    if (ch == '1') inverted += '0';
    if (ch == '.') inverted += '.';
  }
  return inverted;
}

// The inverted code plus one unit of the last place: the last "1" and what
// follows it stay, everything before it is inverted.
std::string ComplementMagnitude(const std::string& numeral) {
  size_t last_one = numeral.rfind('1');
  // A negative numeral without a "1" (such as -0) has nothing to add one to:
  // it keeps its direct code.
  if (last_one == std::string::npos) return numeral.substr(1);
  return InvertedDigits(numeral.substr(0, last_one)) + numeral.substr(last_one);
}

// The question which code is wanted; false when the user leaves with Esc.
bool AskCodeKind(BinaryCodeKind& kind) {
  Console& con = Con();
  con.Clear();
  con.GoTo(30, 1);
  con.SetColor(Settings.InfoColor);
  con.Write(ScreenText("Какой код нужен?"));
  con.SetColor(Settings.MainColor);
  con.GoTo(1, 2);
  con.WriteLine(ScreenText("   Прямой код числа"));
  con.WriteLine(ScreenText("   Дополнительный код числа"));
  con.WriteLine(ScreenText("   Обратный код числа"));
  switch (SelectMenuItem(3)) {
    case 1: kind = DirectCode; return true;
    case 2: kind = ComplementCode; return true;
    case 3: kind = InverseCode; return true;
    default: return false;
  }
}

}  // namespace

std::string MakeBinaryCode(const std::string& numeral, BinaryCodeKind kind) {
  if (numeral.empty() || numeral[0] != '-') return "0." + numeral;
  switch (kind) {
    case InverseCode: return "1." + InvertedDigits(numeral);
    case ComplementCode: return "1." + ComplementMagnitude(numeral);
    case DirectCode: break;
  }
  return "1." + numeral.substr(1);
}

void ConvertToMachineCode() {
  BinaryCodeKind kind = DirectCode;
  if (!AskCodeKind(kind)) {
    SelectionQueue = "1/";
    return;
  }
  const std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  Real x = 0;
  AskLadderDecimal(0, x);
  report.WriteLine(FileText("дано число: ") + RealToText(x, EffectivePrecision()));
  report.Close();

  // A zero value would make the conversion ask the user itself.
  std::string numeral = "0";
  if (x != 0) ConvertFromDecimal(2, x, numeral, true);

  report.OpenAppend(name);
  report.WriteLine();
  report.WriteLine(FileText("получили код: ") + MakeBinaryCode(numeral, kind));
  report.Close();
  ShowCompletion(name, ConversionDone);
  ChooseNextStep("1/7/", "1/");
}
