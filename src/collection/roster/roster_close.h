#pragma once
// What closing a character panel does: the showcase camera moves out and, a second later, the menu
// restores its buttons and the runner waits for the start again.
#include <functional>

namespace cr {

void CloseCharacterPanel(const char* panel, std::function<void()> afterSecond = {});

}  // namespace cr
