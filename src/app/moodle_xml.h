// A test as Moodle questions (the Moodle XML question format, UTF-8): a
// category "$course$/Radix/Задание K" for each task position, and in it one
// short-answer question of each variant, not case sensitive, that takes each
// of its accepted spellings as wholly right; the task's sentence is the
// question's text and its worked solution the general feedback, preformatted.
// A quiz of one random question from each category gives neighbours
// different tasks.
#pragma once

#include <string>
#include <vector>

namespace radix {

struct MoodleQuestion {
  std::string name;                  // "Задание 2, вариант 07"
  std::string sentence;              // the question's text
  std::vector<std::string> lines;    // the worked solution (UTF-8)
  std::vector<std::string> answers;  // every spelling taken as right
};

struct MoodleCategory {
  std::string name;  // "Задание 2", below $course$/Radix/
  std::vector<MoodleQuestion> questions;
};

// The whole file, from its <?xml ...?> line.
std::string MoodleXml(const std::vector<MoodleCategory>& categories);

// The text as character data of XML (& < > " escaped), and as a CDATA
// section, which cannot hold "]]>" whole: one is split across two sections.
std::string XmlEscaped(const std::string& text);
std::string CData(const std::string& text);
// A spelling as a short answer holds it: "*" there matches anything, "\*" is the star itself.
std::string ShortAnswerText(const std::string& spelling);

}  // namespace radix
