// The direct, complement or inverse code of a decimal number, the code chosen
// in a little menu first.
#pragma once

#include "exercises/outcome.h"

struct Session;

// kLeft when the user leaves the menu of codes with Esc.
Outcome MakeMachineCode(Session& session);
