#include "app/moodle_xml.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace radix {

namespace {

// A reader of well-formed XML as far as the questions use it: elements with
// attributes, character data with the five entities, CDATA sections and the
// <?xml?> line. Anything else, or a tag closed out of order, throws.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data directly inside, joined
  std::vector<std::unique_ptr<Element>> children;

  const Element& Child(const std::string& child_name) const {
    for (const auto& child : children)
      if (child->name == child_name) return *child;
    throw std::runtime_error("no <" + child_name + "> in <" + name + ">");
  }
};

class XmlReader {
 public:
  explicit XmlReader(std::string text) : text_(std::move(text)) {}

  std::unique_ptr<Element> Document() {
    if (!text_.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) throw std::runtime_error("no xml line");
    at_ = text_.find('\n') + 1;
    SkipSpace();
    auto root = ReadElement();
    SkipSpace();
    if (at_ != text_.size()) throw std::runtime_error("text after the root");
    return root;
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  void Expect(const std::string& what) {
    if (text_.compare(at_, what.size(), what) != 0)
      throw std::runtime_error("expected " + what + " at " + std::to_string(at_));
    at_ += what.size();
  }
  std::string Name() {
    const size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
    if (at_ == start) throw std::runtime_error("no name at " + std::to_string(at_));
    return text_.substr(start, at_ - start);
  }
  std::string Unescaped(const std::string& data) {
    static const std::map<std::string, char> kEntities = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::string text;
    for (size_t i = 0; i < data.size(); ++i) {
      if (data[i] == '<') throw std::runtime_error("a bare <");
      if (data[i] != '&') {
        text += data[i];
        continue;
      }
      const size_t end = data.find(';', i);
      if (end == std::string::npos || !kEntities.contains(data.substr(i + 1, end - i - 1)))
        throw std::runtime_error("a bare &");
      text += kEntities.at(data.substr(i + 1, end - i - 1));
      i = end;
    }
    return text;
  }
  std::unique_ptr<Element> ReadElement() {
    auto element = std::make_unique<Element>();
    Expect("<");
    element->name = Name();
    for (SkipSpace(); text_[at_] != '>' && text_[at_] != '/'; SkipSpace()) {
      const std::string attribute = Name();
      Expect("=\"");
      const size_t end = text_.find('"', at_);
      element->attributes[attribute] = Unescaped(text_.substr(at_, end - at_));
      at_ = end + 1;
    }
    if (text_[at_] == '/') {
      Expect("/>");
      return element;
    }
    Expect(">");
    while (true) {
      if (text_.compare(at_, 9, "<![CDATA[") == 0) {
        const size_t end = text_.find("]]>", at_);
        element->text += text_.substr(at_ + 9, end - at_ - 9);
        at_ = end + 3;
      } else if (text_.compare(at_, 2, "</") == 0) {
        at_ += 2;
        Expect(element->name + ">");
        return element;
      } else if (text_[at_] == '<') {
        element->children.push_back(ReadElement());
      } else {
        const size_t end = text_.find('<', at_);
        if (end == std::string::npos) throw std::runtime_error("unclosed <" + element->name + ">");
        element->text += Unescaped(text_.substr(at_, end - at_));
        at_ = end;
      }
    }
  }

  std::string text_;
  size_t at_ = 0;
};

const std::vector<MoodleCategory> kCategories = {
    {"Задание 1",
     {{"Задание 1, вариант 01",
       "Переведите число 0.1 в двоичную <систему> & так далее.",
       {"0.1 = 0.0(0011)", "a ]]> b", "<pre>"},
       {"0.0(0011)", "0,0(0011)"}},
      {"Задание 1, вариант 02", "Декодируйте «*]]>&».", {}, {"*]]>&", "x"}}}},
    {"Задание 2", {{"Задание 2, вариант 01", "Запишите код.", {"строка"}, {"11111011"}}}},
};

// Every category and question read back as written: the texts whole, the
// solution inside <pre>, the answers each worth full marks, a star escaped.
TEST(MoodleXmlTest, ReadsBackAsWritten) {
  const auto quiz = XmlReader(MoodleXml(kCategories)).Document();
  ASSERT_EQ(quiz->name, "quiz");
  size_t at = 0;
  for (const MoodleCategory& category : kCategories) {
    const Element& head = *quiz->children.at(at++);
    EXPECT_EQ(head.attributes.at("type"), "category");
    EXPECT_EQ(head.Child("category").Child("text").text, "$course$/Radix/" + category.name);
    for (const MoodleQuestion& question : category.questions) {
      SCOPED_TRACE(question.name);
      const Element& read = *quiz->children.at(at++);
      EXPECT_EQ(read.attributes.at("type"), "shortanswer");
      EXPECT_EQ(read.Child("name").Child("text").text, question.name);
      EXPECT_EQ(read.Child("usecase").text, "0");
      EXPECT_EQ(read.Child("questiontext").Child("text").text, "<p>" + XmlEscaped(question.sentence) + "</p>");
      std::string solution;
      for (const std::string& line : question.lines) solution += line + "\n";
      EXPECT_EQ(read.Child("generalfeedback").Child("text").text, "<pre>" + XmlEscaped(solution) + "</pre>");
      std::vector<std::string> answers;
      for (const auto& child : read.children) {
        if (child->name != "answer") continue;
        EXPECT_EQ(child->attributes.at("fraction"), "100");
        answers.push_back(child->Child("text").text);
      }
      std::vector<std::string> expected;
      for (const std::string& answer : question.answers) expected.push_back(ShortAnswerText(answer));
      EXPECT_EQ(answers, expected);
    }
  }
  EXPECT_EQ(at, quiz->children.size());
}

TEST(MoodleXmlTest, CDataAndStarsAreSplitAndEscaped) {
  EXPECT_EQ(CData("a]]>b]]>"), "<![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>]]>");
  EXPECT_EQ(CData("]]"), "<![CDATA[]]]]>");
  EXPECT_EQ(ShortAnswerText("a*b"), "a\\*b");
}

}  // namespace

}  // namespace radix
