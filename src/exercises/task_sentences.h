// The tasks of a variant as a pupil reads them: one sentence each, in the
// words of a school task.
#pragma once

#include <string>

#include "exercises/number_drawing.h"
#include "exercises/task_kinds.h"

namespace radix {

// The sentence of a task of the kind with the drawn words, without its
// number (UTF-8): "Переведите число 12.375 из десятичной системы счисления в двоичную."
std::string TaskSentence(const TaskKind& kind, const DrawnWords& drawn);

}  // namespace radix
