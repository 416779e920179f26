// The console of the browser build: the page (web/) draws the 80 x 25 screen
// model as a grid of cells in the 16 DOS colours and collects the keys that
// are pressed or tapped. A wait for a key gives the browser back its thread
// (Asyncify) until one comes, so the page stays responsive. The screen is
// drawn whenever the program is about to wait for the user; at the end the
// page keeps the last screen and tells that the program has ended. What the
// page asks meanwhile (its task form) is answered during the wait.
#pragma once

#include <deque>

#include "platform/console.h"

namespace radix {

class WebConsole : public Console {
 public:
  WebConsole();

  int ReadKey() override;
  bool KeyPressed() override;
  void Restore() override;
  bool Draws(char32_t ch) const override;
  void AnswerPageRequests(PageRequests answer) override;

 private:
  void Present();
  // Waits up to timeout_ms (-1: without end) for the page's next key and
  // adds its codes to pending_keys_; false when no key came.
  bool TakeKey(int timeout_ms);
  void AnswerPageRequest();

  std::deque<int> pending_keys_;
  PageRequests page_requests_;
  bool active_ = true;
};

}  // namespace radix
