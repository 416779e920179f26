// The "О программе" screen: who wrote the program and where to write to.
#pragma once

namespace radix {

struct Session;

// Shows the screen and waits for a key.
void ShowAbout(Session& session);

}  // namespace radix
