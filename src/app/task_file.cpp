#include "app/task_file.h"

#include <algorithm>
#include <sstream>

#include "app/command_exit.h"
#include "app/solution_output.h"
#include "app/solve_grammar.h"
#include "app/staged_set.h"
#include "core/code_pages.h"
#include "core/counted_nouns.h"
#include "core/escaped_text.h"
#include "core/text_sink.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The most bytes a task file may hold: more is no worksheet (/dev/zero, say).
constexpr size_t kMostTaskFileBytes = 64 * 1024 * 1024;
constexpr size_t kMostLineBytes = 4096;

bool TakesValue(std::string_view option) {
  const OptionRule* rule = kSolveGrammar.Find(option);
  return rule && rule->takes_value;
}

bool IsSkipped(std::string_view line) {
  const size_t first = line.find_first_not_of(kBlanks);
  return first == std::string_view::npos || line[first] == '#';
}

std::string ReadWholeFile(Files& files, const std::string& path) {
  if (files.IsDirectory(path)) throw BadInput{"файл задач «" + path + "»: это каталог"};
  WholeFile file = files.ReadInputFile(path, kMostTaskFileBytes);
  if (file.fault) throw BadInput{"файл задач «" + path + "» не удаётся прочитать: " + file.fault->reason};
  if (file.too_large) throw BadInput{"файл задач «" + path + "»: он больше 64 МиБ"};
  return std::move(file.bytes);
}

// The lines of the text, each without its end: CR LF, LF or a lone CR. The
// last line needs no end.
std::vector<std::string> FileLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.emplace_back(text.substr(0, end));
    const bool crlf = text.substr(end).starts_with("\r\n");
    text.remove_prefix(std::min(text.size(), end + (crlf ? 2 : 1)));
  }
  return lines;
}

// A line longer than any exercise needs is bad as a whole, and is not read.
void CheckLineLength(std::string_view line) {
  if (line.size() <= kMostLineBytes) return;
  throw BadInput{"в ней " + CountedNoun(line.size(), kBytesNoun) + ", а строка задач может быть не длиннее " +
                 CountedNoun(kMostLineBytes, kBytesNoun)};
}

std::string TaskFileName(int number) { return "task" + std::to_string(number) + ".txt"; }

// The names of the solution files of every line that is a task.
std::vector<std::string> TaskFileNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!IsSkipped(lines[i])) names.push_back(TaskFileName(static_cast<int>(i + 1)));
  }
  return names;
}

// Solves every task line; each solution goes to out after its header, or
// into the set of solution files when there is one.
int SolveTasks(const std::vector<std::string>& lines, const TaskRun& run, StagedSet* set, StandardOutput& out,
               std::FILE* err) {
  bool any_bad = false;
  bool any_mismatch = false;
  const std::string_view line_end = set ? "\r\n" : "\n";  // a file's text is CP1251 with CR LF
  std::string text;                                       // each solution's in turn, in the room of the one before
  Utf8Blocks blocks(out);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsSkipped(lines[i])) continue;
    const int number = static_cast<int>(i + 1);
    text.clear();
    JoinedLinesSink solution(text, line_end);
    try {
      CheckLineLength(lines[i]);
      const Solved solved = SolveInto(TaskRequest(lines[i], run.precision, run.direct), solution);
      any_mismatch = solved.outcome == Outcome::kMismatch || any_mismatch;
    } catch (const BadInput& bad) {
      PrintUtf8(err, RefusalLine("radix solve: строка " + std::to_string(number), bad.message));
      any_bad = true;
      continue;
    }
    if (set) {
      set->Add(TaskFileName(number), solution.Text());
    } else {
      blocks.PutUtf8(EscapedText("=== задача " + std::to_string(number) + ": " + lines[i] + " ===") + "\n");
      blocks.PutFileText(solution.Text());
    }
  }
  blocks.Flush();
  return any_bad ? kExitRefused : SolvedCode(any_mismatch);
}

}  // namespace

std::vector<std::string> TaskWords(std::string_view line) {
  std::vector<std::string> words;
  size_t plain_words = 0;
  bool options_ended = false;
  bool value_next = false;
  size_t text_argument = 0;
  for (size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;
       start = line.find_first_not_of(kBlanks, start)) {
    const size_t end = line.find_first_of(kBlanks, start);
    const std::string_view word = line.substr(start, end - start);
    words.emplace_back(word);
    start = end;
    if (value_next) {
      value_next = false;
    } else if (!options_ended && word == "--") {
      options_ended = true;
    } else if (!options_ended && word.starts_with("--")) {
      value_next = TakesValue(word);
    } else if (++plain_words == 1) {
      text_argument = TextArgument(word);
    } else if (text_argument != 0 && plain_words == text_argument) {
      if (end != std::string_view::npos) words.emplace_back(line.substr(end + 1));
      break;
    }
  }
  return words;
}

WordsRequest TaskRequest(std::string_view line, int precision, bool direct) {
  const CommandLine task = ParseCommandLine(TaskWords(line), kTaskLineGrammar);
  const std::optional<std::string> own_precision = task.Value("--precision");
  return {task.words, own_precision ? PrecisionArgument(*own_precision) : precision, direct || task.Has("--direct"),
          ExerciseOptionsOf(task)};
}

bool IsTaskFileName(std::string_view name) {
  constexpr std::string_view kStem = "task";
  constexpr std::string_view kEnding = ".txt";
  if (!name.starts_with(kStem) || !name.ends_with(kEnding)) return false;
  const std::string_view number = name.substr(kStem.size(), name.size() - kStem.size() - kEnding.size());
  return !number.empty() && number[0] != '0' && number.find_first_not_of("0123456789") == std::string_view::npos;
}

int RunTaskFile(Files& files, const std::string& path, const TaskRun& run, StandardOutput& out, std::FILE* err) {
  const std::vector<std::string> lines = FileLines(ReadWholeFile(files, path));
  if (run.output_dir.empty()) return SolveTasks(lines, run, nullptr, out, err);
  StagedSet set(files, run.output_dir, TaskFileNames(lines), run.replace, IsTaskFileName);
  const int code = SolveTasks(lines, run, &set, out, err);
  set.PutInPlace();
  return code;
}

}  // namespace radix
