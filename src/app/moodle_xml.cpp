#include "app/moodle_xml.h"

namespace radix {

namespace {

std::string TextElement(const std::string& tag, const std::string& attributes, const std::string& text) {
  return "    <" + tag + attributes + "><text>" + text + "</text></" + tag + ">\n";
}

std::string CategoryXml(const MoodleCategory& category) {
  return "  <question type=\"category\">\n" +
         TextElement("category", "", XmlEscaped("$course$/Radix/" + category.name)) + "  </question>\n";
}

std::string SolutionHtml(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return "<pre>" + XmlEscaped(text) + "</pre>";
}

std::string QuestionXml(const MoodleQuestion& question) {
  std::string xml =
      "  <question type=\"shortanswer\">\n" + TextElement("name", "", XmlEscaped(question.name)) +
      TextElement("questiontext", " format=\"html\"", CData("<p>" + XmlEscaped(question.sentence) + "</p>")) +
      TextElement("generalfeedback", " format=\"html\"", CData(SolutionHtml(question.lines))) +
      "    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n    <hidden>0</hidden>\n"
      "    <usecase>0</usecase>\n";
  for (const std::string& answer : question.answers) {
    xml += "    <answer fraction=\"100\" format=\"plain_text\"><text>" + XmlEscaped(ShortAnswerText(answer)) +
           "</text><feedback format=\"html\"><text></text></feedback></answer>\n";
  }
  return xml + "  </question>\n";
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (char ch : text) {
    switch (ch) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += ch;
    }
  }
  return escaped;
}

std::string CData(const std::string& text) {
  std::string data = "<![CDATA[";
  for (size_t at = 0;;) {
    const size_t end = text.find("]]>", at);
    if (end == std::string::npos) return data + text.substr(at) + "]]>";
    // "]]" closes this section and ">" opens the next one.
    data += text.substr(at, end - at) + "]]]]><![CDATA[>";
    at = end + 3;
  }
}

std::string ShortAnswerText(const std::string& spelling) {
  std::string text;
  for (char ch : spelling) text += ch == '*' ? std::string("\\*") : std::string(1, ch);
  return text;
}

std::string MoodleXml(const std::vector<MoodleCategory>& categories) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (const MoodleCategory& category : categories) {
    xml += CategoryXml(category);
    for (const MoodleQuestion& question : category.questions) xml += QuestionXml(question);
  }
  return xml + "</quiz>\n";
}

}  // namespace radix
