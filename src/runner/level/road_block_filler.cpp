/*
 * Picks a content path for each slot from the level index and the slot index, then instantiates it
 * under the slot. The level decides between early and later content, the slot index decides
 * whether the first-slot rule applies, and the random source picks the number. Paths follow the
 * same naming as the registered block contents.
 */
#include "runner/level/road_block_filler.h"

#include "platform/resources/resources.h"
#include "runner/level/road_block_type.h"

namespace cr {

namespace {

constexpr const char* kBlockRoot = "Road/RoadBlock/";

std::string Block(const char* kind, int n) {
    std::string path = kBlockRoot;
    path += kind;
    path += std::to_string(n);
    return path;
}
std::string Ordinary(eng::Random& r) {
    // Ordinary contents are numbered 1 to 10, so 11 is the exclusive end; the two pickers below
    // follow the same pattern.
    return Block("RoadBlock_", r.Range(1, 11));
}
std::string Money(eng::Random& r) {
    return Block("Money/RoadBlock_", r.Range(1, 10));
}
std::string Rich(eng::Random& r) {
    return Block("Rich/RoadBlock_", r.Range(1, 7));
}

}  // namespace

RoadBlockChoice ChooseRoadBlock(int lv, int i, eng::Random& random) {
    // lv counts from 0, so lv 8, 17 and 26 are bonus levels. There every slot counts as both early
    // and first and takes the coin toss of row 3.
    const bool bonus = (lv + 1) % 9 == 0;
    const bool early = lv < 3 || bonus;
    const bool first = i == 0 || bonus;
    if (!early && !first) return {0, Ordinary(random)};
    if (early && !first) return {1, Money(random)};
    if (!early && first) return {2, Rich(random)};
    return random.Range(0, 2) == 0 ? RoadBlockChoice{3, Rich(random)} : RoadBlockChoice{3, Money(random)};
}

std::vector<RoadBlockChoice> FillRoadBlocks(const std::vector<RoadBlockType*>& slots, int lv) {
    auto& ctx = eng::Context::Current();
    auto& resources = ctx.Service<eng::Resources>();
    std::vector<RoadBlockChoice> made;
    for (size_t i = 0; i < slots.size(); ++i) {
        RoadBlockType* slot = slots[i];
        if (slot->blockType != BlockType::Straight) {
            // An empty choice keeps the result aligned with slots by index; no random number is
            // drawn for a corner.
            made.push_back({});
            continue;
        }
        RoadBlockChoice choice = ChooseRoadBlock(lv, static_cast<int>(i), ctx.random());
        eng::GameObject* content = resources.HasTemplate(choice.path)
                                       ? resources.Instantiate(choice.path, slot->transform())
                                       : nullptr;
        if (!content) {
            ctx.log().Info("加载失败：类型_" + std::to_string(choice.row) + "名称_" + choice.path);
        } else {
            content->transform()->SetLocalPosition({0, 0, 0});
            content->transform()->SetLocalRotation({1, 0, 0, 0});
        }
        made.push_back(std::move(choice));
    }
    return made;
}

}  // namespace cr
