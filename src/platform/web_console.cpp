#include "platform/web_console.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/code_pages.h"
#include "platform/browser_keys.h"
#include "platform/standard_console.h"

namespace radix {

namespace {

constexpr int kCells = ScreenBuffer::kColumns * ScreenBuffer::kRows;
// The longest key name the page passes ("ArrowRight"), and a character of
// four UTF-8 bytes, with room to spare.
constexpr int kKeyNameBytes = 32;

// The page's side (web/screen.js, web/keys.js, web/ending.js), in JavaScript,
// which clang-format does not know.
// clang-format off
EM_JS(void, DrawBrowserScreen, (const std::uint16_t* chars, const std::uint8_t* colors, int column, int row), {
  RadixPage.screen.draw(HEAPU16.subarray(chars >> 1, (chars >> 1) + 2000), HEAPU8.subarray(colors, colors + 2000),
                        column, row);
});

// The next key's name as UTF-8 into name; 1 when Ctrl was held, 0 when not,
// -1 when none came within timeout_ms, 2 when the page asks something instead.
EM_ASYNC_JS(int, WaitForBrowserKey, (char* name, int size, int timeout_ms), {
  const key = await RadixPage.keys.next(timeout_ms);
  if (key === null) return -1;
  if (key.request !== undefined) return 2;
  stringToUTF8(key.name, name, size);
  return key.ctrl ? 1 : 0;
});

// The page's request that the wait gave: its length in UTF-8, then its text.
EM_JS(int, PageRequestBytes, (), { return lengthBytesUTF8(RadixPage.keys.asked()) + 1; });
EM_JS(void, TakePageRequest, (char* text, int size), { stringToUTF8(RadixPage.keys.asked(), text, size); });
EM_JS(void, GivePageAnswer, (const char* answer), { RadixPage.keys.answer(UTF8ToString(answer)); });
EM_JS(void, ServePageRequests, (), { RadixPage.keys.serveRequests(); });

EM_JS(void, TellProgramEnded, (), { RadixPage.ending.programEnded(); });
// clang-format on

}  // namespace

std::unique_ptr<Console> OpenStandardConsole(std::string&) { return std::make_unique<WebConsole>(); }

WebConsole::WebConsole() {
  screen_.SetColor(7);
  screen_.Clear();
}

void WebConsole::Present() {
  std::array<std::uint16_t, kCells> chars;
  std::array<std::uint8_t, kCells> colors;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      const ScreenCell& cell = screen_.Cell(column, row);
      const int at = (row - 1) * ScreenBuffer::kColumns + (column - 1);
      chars[at] = static_cast<std::uint16_t>(Shown(cell));
      colors[at] = cell.color;
    }
  }
  DrawBrowserScreen(chars.data(), colors.data(), screen_.CursorColumn(), screen_.CursorRow());
}

// The page takes the screen's characters as UTF-16 units.
bool WebConsole::Draws(char32_t ch) const { return ch >= 0xA0 && ch <= 0xFFFF; }

// The page's requests wait until there is someone to answer them.
void WebConsole::AnswerPageRequests(PageRequests answer) {
  page_requests_ = std::move(answer);
  ServePageRequests();
}

// What the page asks is answered there and then, between two keys.
void WebConsole::AnswerPageRequest() {
  std::string request(PageRequestBytes(), '\0');
  TakePageRequest(request.data(), static_cast<int>(request.size()));
  request.resize(request.find('\0'));
  GivePageAnswer((page_requests_ ? page_requests_(request) : std::string()).c_str());
}

bool WebConsole::TakeKey(int timeout_ms) {
  char name[kKeyNameBytes] = {};
  const int ctrl = WaitForBrowserKey(name, sizeof name, timeout_ms);
  if (ctrl < 0) return false;
  if (ctrl == 2) {
    AnswerPageRequest();
    return false;
  }
  for (int code : DosKeysOfBrowserKey(name, ctrl == 1)) pending_keys_.push_back(code);
  return true;
}

// A key the program has no code for is passed over, as in the terminal.
int WebConsole::ReadKey() {
  if (pending_keys_.empty()) Present();
  while (pending_keys_.empty()) TakeKey(-1);
  const int key = pending_keys_.front();
  pending_keys_.pop_front();
  return key;
}

// The program asks again and again while a message waits for any key: each
// time, the page has a moment to take one.
bool WebConsole::KeyPressed() {
  constexpr int kLookMs = 50;
  if (pending_keys_.empty()) {
    Present();
    TakeKey(kLookMs);
  }
  return !pending_keys_.empty();
}

void WebConsole::Restore() {
  if (!active_) return;
  active_ = false;
  Present();
  TellProgramEnded();
}

}  // namespace radix
