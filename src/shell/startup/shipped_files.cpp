/*
 * Joins the findings of three checks, over the data tables, the road assets and the text table,
 * into one list in that order, so one bad file does not hide the next.
 */
#include "shell/startup/shipped_files.h"

#include "data/data_manager.h"
#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "runner/level/road_asset_check.h"
#include "shell/localization/localization_manager.h"

namespace cr {

std::vector<std::string> CheckShippedFiles() {
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    std::vector<std::string> problems = DataManager::CheckShippedTables();
    for (auto& p : CheckRoadAssets(resources)) problems.push_back(std::move(p));
    constexpr const char* kTextTable = "My/lang";
    if (auto table = resources.LoadText(kTextTable)) {
        for (const auto& p : LocalizationManager::Check(*table))
            problems.push_back(std::string(kTextTable) + ": " + p);
    } else {
        // With no text to check, the absence itself becomes the finding.
        problems.push_back(std::string(kTextTable) + " is missing");
    }
    return problems;
}

}  // namespace cr
