// Exact values written as decimal text in tables of cases ("255.0004", "-0.5").
#pragma once

#include <string_view>

#include "core/real.h"

namespace radix {

Real Decimal(std::string_view text);

}  // namespace radix
