// How an exercise ended, for the main loop to act on.
#pragma once

#include "core/self_check.h"

namespace radix {

enum class Outcome {
  kDone,            // the report is written and the closing message shown
  kMismatch,        // written, but the self-check found the result wrong (the message is shown)
  kLeft,            // the user left with Esc before the exercise was solved: nothing of it is left
  kTooManyReports,  // the 100th report of the run: its screen is shown, the program ends
  kDivisionByZero,  // its screen is shown, the program ends
};

// The outcome of a report whose self-check gave check.
inline Outcome ToOutcome(CheckResult check) {
  return check == CheckResult::kMismatch ? Outcome::kMismatch : Outcome::kDone;
}

}  // namespace radix
