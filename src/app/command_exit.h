// How the commands end (radix solve, check, variants and show): their exit
// codes, their refusals told on standard error, and what they wrote to
// standard output, which must have reached it whole (a full disk, /dev/full).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/standard_streams.h"

namespace radix {

inline constexpr int kExitDone = 0;
inline constexpr int kExitWrong = 1;     // radix check: an answer is wrong
inline constexpr int kExitRefused = 2;   // bad input, or what was written is lost
inline constexpr int kExitMismatch = 3;  // a self-check found a mismatch

// kExitMismatch when a self-check found a mismatch, else kExitDone.
inline int SolvedCode(bool mismatch) { return mismatch ? kExitMismatch : kExitDone; }

// "<who>: <message>" and its line end, a line for standard error (control
// characters escaped).
std::string RefusalLine(std::string_view who, std::string_view message);

// Runs the work of the command who ("radix solve") with byte-exact standard
// streams and gives its exit code: a refusal (BadInput) that it throws is
// told on standard error and gives kExitRefused; so does the loss of what it
// printed to out. An ending signal that stopped it, or came while
// its files were written, gives 128 + the signal (platform/command_signals.h).
int RunCommand(const std::string& who, StandardOutput& out, const std::function<int()>& work);

// The command's exit code, or kExitRefused when what it printed to out was
// lost; that is told on standard error after who ("radix").
int CodeAfterOutput(const std::string& who, StandardOutput& out, int code);

}  // namespace radix
