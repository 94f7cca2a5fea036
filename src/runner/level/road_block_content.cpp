/*
 * Maps every block content path to a template whose builder loads the JSON found under that same
 * path and instantiates the listed items below the given root. The path list drives the
 * registration loop, so a number added there must have a matching JSON asset.
 */
#include <nlohmann/json.hpp>

#include "runner/level/road_block_content.h"

#include "platform/core/core.h"
#include "platform/resources/resources.h"

namespace cr {

std::vector<std::string> RoadBlockContentPaths() {
    std::vector<std::string> out;
    for (int n = 1; n <= 10; ++n) out.push_back("Road/RoadBlock/RoadBlock_" + std::to_string(n));
    for (int n = 1; n <= 9; ++n) out.push_back("Road/RoadBlock/Money/RoadBlock_" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) out.push_back("Road/RoadBlock/Rich/RoadBlock_" + std::to_string(n));
    return out;
}

void BuildRoadBlockContent(eng::GameObject* root, const std::string& path) {
    auto& ctx = eng::Context::Current();
    auto& resources = ctx.Service<eng::Resources>();
    auto json = resources.LoadJson(path);
    if (!json || !json->contains("items") || !(*json)["items"].is_array()) {
        ctx.log().Warning("资源加载失败：" + path);
        return;
    }
    for (const auto& entry : (*json)["items"]) {
        const auto item = entry.value("item", std::string());
        const auto pos = entry.value("pos", std::vector<float>{});
        // Indexing pos[0] to pos[2] below needs exactly three numbers; a missing "pos" becomes an
        // empty list and is dropped here too.
        if (item.empty() || pos.size() != 3) {
            ctx.log().Warning(path + ": an item needs \"item\" and a three-number \"pos\"");
            continue;
        }
        eng::GameObject* g = resources.Instantiate(item, root->transform());
        if (!g) continue;
        g->transform()->SetLocalPosition({pos[0], pos[1], pos[2]});
        g->transform()->SetLocalEulerAngles({0, entry.value("yaw", 0.f), 0});
    }
}

void RegisterRoadBlockContents(eng::Resources& resources) {
    // The builder captures path by copy because the list being walked is a temporary that ends
    // with this loop.
    for (const auto& path : RoadBlockContentPaths())
        resources.RegisterTemplate(path,
                                   [path](eng::GameObject* root) { BuildRoadBlockContent(root, path); });
}

}  // namespace cr
