#include "core/precision_line.h"

#include "core/code_pages.h"
#include "core/text_sink.h"

namespace radix {

std::string PrecisionLine(int precision) {
  const bool one = precision % 10 == 1 && precision % 100 != 11;
  return FileText("считаем с точностью до ") + std::to_string(precision) +
         FileText(one ? " знака после точки" : " знаков после точки");
}

void StatePrecisionOnce(int precision, TextSink& steps) {
  if (steps.PrecisionStated()) return;
  steps.WriteLine(PrecisionLine(precision));
  steps.MarkPrecisionStated();
}

}  // namespace radix
