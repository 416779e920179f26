#include "core/counted_nouns.h"

#include "core/code_pages.h"

namespace radix {

std::string_view NounAfter(uint64_t count, const NounForms& noun) {
  const uint64_t last_two = count % 100;
  if (last_two >= 11 && last_two <= 14) return noun.many;
  const uint64_t last = count % 10;
  if (last == 1) return noun.one;
  if (last >= 2 && last <= 4) return noun.few;
  return noun.many;
}

std::string CountedNoun(uint64_t count, const NounForms& noun) {
  return std::to_string(count) + " " + std::string(NounAfter(count, noun));
}

std::string CountedNounForFile(uint64_t count, const NounForms& noun) { return FileText(CountedNoun(count, noun)); }

}  // namespace radix
