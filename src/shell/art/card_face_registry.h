#pragma once
// What each card shows on its face, so "CardFace/<id>" shows the monster's name, level marks and stats.
// Kept as a context service: every sprite kit of the run (and one created later) reads the same entries,
// and nothing outlives the run.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace cr {

struct CardFaceInfo {
    std::string name;  // UTF-8
    int level = 1;     // 1 to 5 marks
    int hp = 0, atk = 0, def = 0;
    eng::Color frameColor{0.6f, 0.6f, 0.64f};
    // Optional frame the card is shown in, as "CardFrame/<name>" (or the bare name): tints the frame colour.
    std::string frame;

    bool operator==(const CardFaceInfo&) const = default;
};

class CardFaceRegistry {
public:
    // Stores the entry of `id` (the part after "CardFace/"). A changed entry gets a new revision, so kits
    // that cached the old drawing draw it again; setting the same entry again changes nothing.
    void Set(const std::string& id, CardFaceInfo info);
    const CardFaceInfo* Find(std::string_view id) const;
    // 0 for an id that has no entry; unique across registries otherwise.
    uint64_t Revision(std::string_view id) const;
    size_t size() const { return entries_.size(); }

    // Stores the entry in the current context's registry.
    static void SetCurrent(const std::string& id, CardFaceInfo info);

private:
    struct Entry {
        CardFaceInfo info;
        uint64_t revision = 0;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace cr
