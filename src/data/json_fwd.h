#pragma once
// What a record header needs of the JSON reading without the JSON library itself (which costs every file
// that includes it more than a second to compile): the repair report and the bound of a stored enumeration.
#include <string>
#include <vector>

namespace cr::json {

// What a read had to repair, one line per member ("PlayerData.coins: expected integer").
struct Issues {
    std::vector<std::string> lines;
    void Add(const std::string& path, const std::string& what) { lines.push_back(path + ": " + what); }
    bool empty() const { return lines.empty(); }
};

// Highest valid value of an enumeration stored as an integer (values run from 0 to it).
template <class E>
struct EnumMax;

}  // namespace cr::json
