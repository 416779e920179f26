// `radix check --key КАТАЛОГ --class ПАПКА`: every .txt file of the folder
// marked as a pupil's answers against the key, the results written into the
// folder as итоги.csv and итоги.html, both replaced on each run as one set.
#pragma once

#include <string>

#include "app/answer_key.h"
#include "app/class_results.h"
#include "platform/files.h"

namespace radix {

// The results of the files in the folder, the pupils in the order of their
// file names; a file without a variant, with one the key has not, or that
// cannot be read is listed with its reason.
ClassResults MarkClass(Files& files, const AnswerKey& key, const std::string& folder, const MarkScale& scale);

// Writes итоги.csv and итоги.html into the folder, whole or not at all.
void WriteClassResults(Files& files, const ClassResults& results, const std::string& folder);

}  // namespace radix
