#include "app/class_marking.h"

#include <algorithm>

#include "app/pupil_answers.h"
#include "app/staged_set.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr size_t kMostAnswersBytes = 1024 * 1024;

bool IsResultsFileName(std::string_view name) { return name == kResultsCsvName || name == kResultsHtmlName; }

// Marks the file into the results, or lists it with its reason.
void MarkFile(Files& files, const AnswerKey& key, const std::string& folder, const std::string& name,
              const MarkScale& scale, ClassResults& results) {
  const WholeFile file = files.ReadInputFile(files.PathInFolder(folder, name), kMostAnswersBytes);
  const PupilFile pupil = NamePupilFile(name, file.bytes);
  const auto unmarked = [&](const std::string& reason) { results.unmarked.push_back({pupil.pupil, reason}); };
  if (file.fault) return unmarked("не удаётся прочитать: " + file.fault->reason);
  if (file.too_large) return unmarked("файл больше 1 МиБ");
  if (!pupil.variant) return unmarked("не указан вариант (первая строка «вариант 7» или имя «07 Иванов.txt»)");
  if (*pupil.variant < 1 || static_cast<size_t>(*pupil.variant) > key.results.size()) {
    return unmarked("в ключе нет варианта " + std::to_string(*pupil.variant));
  }
  std::string text = AsUtf8(file.bytes);
  if (pupil.variant_line) text.erase(0, std::min(text.find('\n'), text.size()));  // its line number kept
  const Marking marking = MarkAnswers(key, *pupil.variant, ReadPupilAnswers(text));
  results.pupils.push_back(
      {pupil.pupil, *pupil.variant, marking.right, MarkOf(scale, marking.RightCount(), marking.right.size())});
}

}  // namespace

ClassResults MarkClass(Files& files, const AnswerKey& key, const std::string& folder, const MarkScale& scale) {
  if (!files.IsDirectory(folder)) throw BadInput{"папка класса «" + folder + "»: это не каталог"};
  FolderListing listing = files.ListDirectory(folder);
  if (listing.fault) throw BadInput{"папку класса «" + folder + "» не удаётся прочитать: " + listing.fault->reason};
  std::sort(listing.names.begin(), listing.names.end());
  ClassResults results{key.kinds.size(), {}, {}};
  for (const std::string& name : listing.names) {
    if (!name.ends_with(".txt") || !files.FileExists(files.PathInFolder(folder, name))) continue;
    MarkFile(files, key, folder, name, scale, results);
  }
  return results;
}

void WriteClassResults(Files& files, const ClassResults& results, const std::string& folder) {
  StagedSet set(files, folder, {kResultsCsvName, kResultsHtmlName}, true, IsResultsFileName);
  set.Add(kResultsCsvName, ResultsCsv(results));
  set.Add(kResultsHtmlName, ResultsHtml(results));
  set.PutInPlace();
}

}  // namespace radix
