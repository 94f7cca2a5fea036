/*
 * Turns a block content's JSON into game objects in two stages: ReadRoadBlock filters the entries
 * into plain items, and BuildRoadBlockContent instantiates those under the given root. The first
 * stage touches no scene state, so it can also serve as a check on its own. Registering a path
 * only stores a builder for it; the JSON is loaded when that builder runs.
 */
#include <nlohmann/json.hpp>

#include "runner/level/road_block_content.h"

#include "platform/core/core.h"
#include "platform/resources/resources.h"

namespace cr {

namespace {

// Every test comes before the first write, so a refused entry leaves out unchanged. A missing yaw
// means 0, but a yaw that is not a number refuses the whole entry.
bool ReadItem(const nlohmann::json& entry, RoadBlockItem& out) {
    if (!entry.is_object()) return false;
    auto item = entry.find("item");
    auto pos = entry.find("pos");
    auto yaw = entry.find("yaw");
    if (item == entry.end() || !item->is_string() || item->get_ref<const std::string&>().empty())
        return false;
    if (pos == entry.end() || !pos->is_array() || pos->size() != 3) return false;
    for (const auto& v : *pos)
        if (!v.is_number()) return false;
    if (yaw != entry.end() && !yaw->is_number()) return false;
    out.item = item->get<std::string>();
    out.pos = {(*pos)[0].get<float>(), (*pos)[1].get<float>(), (*pos)[2].get<float>()};
    out.yaw = yaw == entry.end() ? 0.f : yaw->get<float>();
    return true;
}

}  // namespace

std::vector<std::string> RoadBlockContentPaths() {
    std::vector<std::string> out;
    // Numbers start at 1 here, while the road layouts start at 0. Registration walks this list, so
    // a content file beyond these bounds gets no template.
    for (int n = 1; n <= 10; ++n) out.push_back("Road/RoadBlock/RoadBlock_" + std::to_string(n));
    for (int n = 1; n <= 9; ++n) out.push_back("Road/RoadBlock/Money/RoadBlock_" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) out.push_back("Road/RoadBlock/Rich/RoadBlock_" + std::to_string(n));
    return out;
}

std::vector<RoadBlockItem> ReadRoadBlock(const nlohmann::json& content, std::vector<std::string>* problems) {
    std::vector<RoadBlockItem> items;
    // For a non-object, list is only a placeholder; the test below asks is_object first and never
    // dereferences it.
    auto list = content.is_object() ? content.find("items") : content.end();
    if (!content.is_object() || list == content.end() || !list->is_array()) {
        if (problems) problems->push_back("has no \"items\" list");
        return items;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        RoadBlockItem read;
        // The reported i counts entries of the file, not accepted items, so it still names the
        // right entry after earlier ones were skipped.
        if (ReadItem((*list)[i], read))
            items.push_back(std::move(read));
        else if (problems)
            problems->push_back("item " + std::to_string(i) + " needs \"item\" and a three-number \"pos\"");
    }
    return items;
}

void BuildRoadBlockContent(eng::GameObject* root, const std::string& path) {
    auto& ctx = eng::Context::Current();
    auto& resources = ctx.Service<eng::Resources>();
    auto json = resources.LoadJson(path);
    if (!json) {
        ctx.log().Warning("资源加载失败：" + path);
        return;
    }
    std::vector<std::string> problems;
    for (const auto& entry : ReadRoadBlock(*json, &problems)) {
        eng::GameObject* g = resources.Instantiate(entry.item, root->transform());
        if (!g) continue;
        g->transform()->SetLocalPosition(entry.pos);
        g->transform()->SetLocalEulerAngles({0, entry.yaw, 0});
    }
    for (const auto& p : problems) ctx.log().Warning(path + ": " + p);
}

void RegisterRoadBlockContents(eng::Resources& resources) {
    // The builder captures path by value because the list it comes from is a temporary that ends
    // with this loop.
    for (const auto& path : RoadBlockContentPaths())
        resources.RegisterTemplate(path,
                                   [path](eng::GameObject* root) { BuildRoadBlockContent(root, path); });
}

}  // namespace cr
