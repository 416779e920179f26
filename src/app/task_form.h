// The browser page's task form: every exercise of the table described for the
// page, and a task typed into the form or given by a link solved into the
// session's next report, the same bytes as `radix solve --output` writes.
//
// A kind's fields come from its arguments as the command line's help names
// them: a word with "|" is a choice among its words, BASE a base, the text
// argument the rest of the line, a name ending in "..." the rest of the
// words, any other name a number; a kind whose menus have a direct item has
// a field for --direct as well.
#pragma once

#include <string>
#include <string_view>

namespace radix {

struct Session;

// The kinds as a JSON array, in the table's order: each with its command
// word, its name (what its menu items say) and its fields, each with its
// name, label, type ("choice", "base", "number", "text" or "flag"), the
// example's value and, for a choice, its options as [word, label] pairs.
std::string TaskFormJson();

// Answers what the page asks between keys:
//   "kinds"                     the form's kinds (TaskFormJson);
//   "fields\nWORD\nV1\nV2..."   the task of the form: the kind's command word and a value for each field;
//   "line\nTASK LINE"           a task line, as a link gives it (the words of `radix solve`).
// The answer is a JSON object: {"report", "answer", "line", "word", "values"}
// of the solved task (its report written, its link's line and the form's
// values), or {"refusal", "field", "word", "values"} with the program's own
// words and the field at fault (-1: the task as a whole).
std::string AnswerTaskForm(Session& session, std::string_view request);

}  // namespace radix
