// The results of a class: every pupil's answers file of a folder marked
// against a test's key, written as итоги.csv (UTF-8 with a byte order mark,
// ";" between fields, as spreadsheets in Russian settings read it) and
// итоги.html (the same table, then how many pupils got each task right).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// Who wrote a file and which variant: the variant its first line names
// ("вариант 7") or else its name ("07 Иванов.txt", "вариант07-Иванов.txt");
// the pupil is the name without ".txt" and without its variant part.
struct PupilFile {
  std::string pupil;
  std::optional<int> variant;
  bool variant_line = false;  // the first line named it, and is no answer
};
PupilFile NamePupilFile(std::string_view file_name, std::string_view text);

// The least shares in per cent of the marks 5, 4 and 3: "85,65,40".
struct MarkScale {
  int five = 85;
  int four = 65;
  int three = 40;
};
// The scale of --marks; a bad one throws BadInput.
MarkScale MarkScaleArgument(const std::string& text);
int MarkOf(const MarkScale& scale, size_t right, size_t tasks);

struct PupilResult {
  std::string pupil;
  int variant = 0;
  std::vector<bool> right;  // of each task
  int mark = 2;
};
// A file that could not be marked, and why.
struct UnmarkedFile {
  std::string pupil;
  std::string reason;
};
struct ClassResults {
  size_t tasks = 0;
  std::vector<PupilResult> pupils;
  std::vector<UnmarkedFile> unmarked;
};

// The two files' bytes.
std::string ResultsCsv(const ClassResults& results);
std::string ResultsHtml(const ClassResults& results);

inline constexpr const char* kResultsCsvName = "итоги.csv";
inline constexpr const char* kResultsHtmlName = "итоги.html";

}  // namespace radix
