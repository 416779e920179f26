// The words of `radix solve`: options start with two dashes and may stand
// anywhere, "--" ends them, and any other word (one that starts with a single
// "-" included: -5.25, -FF) is an argument.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace radix {

struct SolveOptions {
  std::optional<int> precision;           // --precision N
  bool direct = false;                    // --direct
  bool force = false;                     // --force
  bool help = false;                      // --help
  std::optional<std::string> output;      // --output FILE
  std::optional<std::string> tasks;       // --tasks FILE
  std::optional<std::string> output_dir;  // --output-dir DIR
};

struct SolveCommandLine {
  SolveOptions options;
  std::vector<std::string> words;  // the exercise and its arguments
};

// Which options the words may hold: all of them on the command line, only
// --precision and --direct on a line of a task file.
enum class OptionSet { kCommandLine, kTaskLine };

// Reads the words; an unknown option, one given twice or one without its
// value throws BadInput. "--name=value" is the same as "--name value".
SolveCommandLine ParseSolveWords(const std::vector<std::string>& words, OptionSet allowed);

}  // namespace radix
