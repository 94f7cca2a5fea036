#pragma once
// What a record header needs of the JSON reading without the JSON library itself (which costs every file
// that includes it more than a second to compile): the repair report and the bound of a stored enumeration.
#include <string>
#include <vector>

namespace cr::json {

// What a read had to repair, one line per member ("PlayerData.coins: expected integer", "PlayerData.keys:
// 2000000000 out of range, set to 1000000000"); `problems` holds the same lines without the repair made,
// for a caller that refuses the value instead of repairing it.
struct Issues {
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    void Add(const std::string& path, const std::string& what) { Add(path, what, ""); }
    void Add(const std::string& path, const std::string& what, const std::string& fix) {
        problems.push_back(path + ": " + what);
        lines.push_back(problems.back() + (fix.empty() ? "" : ", " + fix));
    }
    bool empty() const { return lines.empty(); }
};

// Highest valid value of an enumeration stored as an integer (values run from 0 to it).
template <class E>
struct EnumMax;

}  // namespace cr::json
