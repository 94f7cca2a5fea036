#pragma once
// The check the game passes before it starts: every shipped file it will need loads as it stands.
#include <string>
#include <vector>

namespace cr {

// What is wrong with the tables, the road layouts and block contents and the text table, one line each
// naming the file; empty when every one loads. A damaged file is refused here, with its name, rather
// than at the moment the game first uses it.
std::vector<std::string> CheckShippedFiles();

}  // namespace cr
