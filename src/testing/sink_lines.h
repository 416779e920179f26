// The lines a core algorithm wrote into a StringSink, for tests that compare them with UTF-8 text.
#pragma once

#include <string>
#include <vector>

#include "core/text_sink.h"

namespace radix {

// The ended lines of the sink (CP1251) as UTF-8.
std::vector<std::string> Utf8Lines(const StringSink& sink);

}  // namespace radix
