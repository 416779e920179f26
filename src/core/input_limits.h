// The limits of what the program takes in, the same for the prompts, the
// command line and the task files.
#pragma once

#include <cstddef>

namespace radix {

inline constexpr int kLowestBase = 2;
inline constexpr int kHighestBase = 36;
// The most digits after the point that the precision setting asks for.
inline constexpr int kMostPrecision = 8;
// The most digits after the point that a typed decimal may have: a report
// works at the largest of the setting and the places of its decimals.
inline constexpr int kMostTypedPlaces = 20;
// The most characters a typed line keeps: a longer number or text cannot be
// typed in the menus, so the command line refuses it too.
inline constexpr size_t kLongestLine = 255;

}  // namespace radix
