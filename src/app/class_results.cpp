#include "app/class_results.h"

#include <cctype>

#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr std::string_view kVariantWord = "вариант";
constexpr std::string_view kVariantCapital = "Вариант";

bool IsDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// The variant a text starts with, "вариант 7" or "07", and where its part
// ends (blanks, "-" and "_" after the number taken in); none when it does not.
std::optional<int> LeadingVariant(std::string_view text, size_t& end) {
  size_t at = 0;
  if (text.starts_with(kVariantWord) || text.starts_with(kVariantCapital)) at = kVariantWord.size();
  while (at < text.size() && text[at] == ' ') ++at;
  const size_t digits = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  if (at == digits || at - digits > 2) return std::nullopt;
  const int variant = std::stoi(std::string(text.substr(digits, at - digits)));
  while (at < text.size() && (text[at] == ' ' || text[at] == '-' || text[at] == '_')) ++at;
  end = at;
  return variant;
}

std::string FirstLine(std::string_view text) {
  std::string line(text.substr(0, text.find('\n')));
  if (line.ends_with('\r')) line.pop_back();
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

int Percent(const std::string& text) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int percent = std::stoi(text);
  return percent <= 100 ? percent : -1;
}

// A field of the csv, quoted when it holds a ";", a quote or a line break.
std::string CsvField(const std::string& field) {
  if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char ch : field) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (size_t i = 0; i < fields.size(); ++i) row += (i > 0 ? ";" : "") + CsvField(fields[i]);
  return row + "\r\n";
}

std::vector<std::string> Heading(size_t tasks) {
  std::vector<std::string> fields{"Ученик", "Вариант"};
  for (size_t k = 1; k <= tasks; ++k) fields.push_back(std::to_string(k));
  fields.insert(fields.end(), {"Верно", "Оценка"});
  return fields;
}

size_t RightCount(const PupilResult& pupil) {
  size_t right = 0;
  for (const bool task : pupil.right) right += task;
  return right;
}

std::vector<std::string> Fields(const PupilResult& pupil) {
  std::vector<std::string> fields{pupil.pupil, std::to_string(pupil.variant)};
  for (const bool right : pupil.right) fields.push_back(right ? "+" : "-");
  fields.insert(fields.end(), {std::to_string(RightCount(pupil)), std::to_string(pupil.mark)});
  return fields;
}

std::string Escaped(const std::string& text) {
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

std::string HtmlRow(const std::vector<std::string>& fields, const char* cell) {
  std::string row = "<tr>";
  for (const std::string& field : fields) row += std::string("<") + cell + ">" + Escaped(field) + "</" + cell + ">";
  return row + "</tr>\n";
}

std::string TaskCounts(const ClassResults& results) {
  std::string html = "<h2>Задания</h2>\n<table>\n" + HtmlRow({"Задание", "Верно", "Из"}, "th");
  for (size_t k = 0; k < results.tasks; ++k) {
    size_t right = 0;
    for (const PupilResult& pupil : results.pupils) right += pupil.right[k];
    html += HtmlRow({std::to_string(k + 1), std::to_string(right), std::to_string(results.pupils.size())}, "td");
  }
  return html + "</table>\n";
}

std::string UnmarkedList(const ClassResults& results) {
  if (results.unmarked.empty()) return "";
  std::string html = "<h2>Не проверены</h2>\n<ul>\n";
  for (const UnmarkedFile& file : results.unmarked)
    html += "<li>" + Escaped(file.pupil) + ": " + Escaped(file.reason) + "</li>\n";
  return html + "</ul>\n";
}

}  // namespace

PupilFile NamePupilFile(std::string_view file_name, std::string_view text) {
  std::string_view stem = file_name;
  if (stem.ends_with(".txt")) stem.remove_suffix(4);
  PupilFile file{std::string(stem), std::nullopt};
  size_t end = 0;
  const std::string first = FirstLine(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
  if (first.starts_with(kVariantWord) || first.starts_with(kVariantCapital)) {
    file.variant = LeadingVariant(first, end);
    file.variant_line = file.variant && end == first.size();
    if (file.variant_line) return file;
    file.variant.reset();
  }
  file.variant = LeadingVariant(stem, end);
  if (file.variant && end < stem.size()) file.pupil = std::string(stem.substr(end));
  return file;
}

MarkScale MarkScaleArgument(const std::string& text) {
  std::vector<int> shares;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    shares.push_back(Percent(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  const bool good = shares.size() == 3 && shares[2] >= 0 && shares[0] > shares[1] && shares[1] > shares[2];
  if (!good) RefuseArgument("--marks", text, "нужны три доли в процентах для 5, 4 и 3 по убыванию, как 85,65,40");
  return {shares[0], shares[1], shares[2]};
}

int MarkOf(const MarkScale& scale, size_t right, size_t tasks) {
  const auto reaches = [&](int percent) { return right * 100 >= static_cast<size_t>(percent) * tasks; };
  if (reaches(scale.five)) return 5;
  if (reaches(scale.four)) return 4;
  if (reaches(scale.three)) return 3;
  return 2;
}

std::string ResultsCsv(const ClassResults& results) {
  std::vector<std::string> heading = Heading(results.tasks);
  heading.push_back("Примечание");
  std::string csv = "\xEF\xBB\xBF" + CsvRow(heading);
  for (const PupilResult& pupil : results.pupils) {
    std::vector<std::string> fields = Fields(pupil);
    fields.emplace_back();
    csv += CsvRow(fields);
  }
  for (const UnmarkedFile& file : results.unmarked) {
    std::vector<std::string> fields{file.pupil, ""};
    fields.resize(results.tasks + 4);
    fields.push_back(file.reason);
    csv += CsvRow(fields);
  }
  return csv;
}

std::string ResultsHtml(const ClassResults& results) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>Итоги</title>\n<style>\n"
      "  table { border-collapse: collapse; margin-bottom: 1em; }\n"
      "  th, td { border: 1px solid #888; padding: 0.2em 0.5em; text-align: center; }\n"
      "</style>\n</head>\n<body>\n<h1>Итоги</h1>\n<table>\n" +
      HtmlRow(Heading(results.tasks), "th");
  for (const PupilResult& pupil : results.pupils) html += HtmlRow(Fields(pupil), "td");
  return html + "</table>\n" + TaskCounts(results) + UnmarkedList(results) + "</body>\n</html>\n";
}

}  // namespace radix
