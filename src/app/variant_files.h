// The files of a generated test, as names and bytes:
//   вариант01.txt ...  the tasks of a variant as the pupil reads them;
//   решения01.txt ...  each task's sentence and its worked solution;
//   ключ.txt           the results of every task of every variant;
//   задания.txt        every variant's sheet, a form feed between them;
//   варианты.html      the same sheets, a printed page each, then the key;
//   задачи01.txt ...   each variant as a task file for `radix solve --tasks`;
//   варианты.xml       when asked for, the tasks as Moodle questions (app/moodle_xml.h).
// The text files are Windows-1251 with CR LF as the reports are; the HTML and
// the task files are UTF-8. Only the teacher's files name the seed (ключ.txt,
// решенияNN.txt and the key's page of варианты.html): the pupils' sheets and
// the html's title, printed on every page, do not.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/answer_key.h"
#include "app/solve_exercises.h"
#include "app/variant_drawing.h"
#include "platform/files.h"

namespace radix {

struct GeneratedTest {
  std::uint64_t seed = 0;
  int precision = kDefaultPrecision;
  std::vector<TaskKind> kinds;
  std::vector<Variant> variants;
};

struct TestFile {
  std::string name;
  std::string bytes;
};

using TestFileSink = std::function<void(const TestFile&)>;

// Every file's name: the variants' own ones in the variants' order, then
// ключ.txt, задания.txt, варианты.html and, with moodle, варианты.xml.
std::vector<std::string> TestFileNames(size_t variants, bool moodle = false);
// Solves the variants one after another and hands every file to add in the
// order of TestFileNames as soon as it is made: a variant's own files once
// its tasks are solved, its solutions dropped then but for their results,
// which the key needs. With moodle every worked solution is kept, as the
// questions of варианты.xml, made last. Returns whether the self-check of
// any solution did not agree.
bool MakeTestFiles(const GeneratedTest& test, bool moodle, const TestFileSink& add);

inline constexpr const char* kMoodleFileName = "варианты.xml";

// Whether a name is one of the files a test is made of, of any number of
// variants: an earlier test in the folder is known by them.
bool IsTestFileName(std::string_view name);

// Writes the files named, which make hands to its sink, into the folder,
// made when missing, as a whole set (app/staged_set.h). A name taken by
// anything refuses the whole set before anything is written, unless force is
// set: then the earlier test's files (IsTestFileName) give way to the new
// ones, those the new test has not too. A refusal or a failure throws
// BadInput and leaves the folder as it was.
void WriteTestFiles(Files& files, const std::vector<std::string>& names,
                    const std::function<void(const TestFileSink&)>& make, const std::string& folder, bool force);

}  // namespace radix
