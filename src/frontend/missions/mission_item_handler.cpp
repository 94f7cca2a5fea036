/*
 * Binds a mission row to the parts its template built and draws one mission into them. Awake looks
 * the parts up once by child name and sets the button captions; Init can then be called again for
 * each refresh. A part that is not found stays an empty reference, and Init skips it.
 */
#include "frontend/missions/mission_item_handler.h"

#include <algorithm>
#include <string_view>

#include "data/config.h"

namespace cr {

namespace {

// Gives an empty reference when the child or its component is missing. A slash in `path` steps
// down a level, as in "Slider/ProgressText".
template <class T>
eng::Ref<T> Part(const eng::Transform* row, std::string_view path) {
    eng::Transform* t = row->Find(path);
    return eng::Ref<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

// The row's template leaves the captions empty, so they come from here; a missing button, child or
// label is passed over.
void SetLabel(const eng::Ref<eng::Button>& button, const char* text) {
    if (auto* b = button.get())
        if (auto* t = b->transform()->Find("Text"))
            if (auto* label = t->gameObject()->GetComponent<eng::Text>()) label->SetText(text);
}

// A picture for each kind of task, so the rows tell apart at a glance.
const char* IconOf(const std::string& task) {
    // Matched on the whole task name; a task not listed here gets the scroll. The strings are
    // literals, so the returned pointer stays valid.
    static constexpr std::pair<std::string_view, const char*> kIcons[] = {
        {"CollectMoney", "Icons/Coin"},        {"ObtainCoins", "Icons/Coin"},
        {"ObtainingKeys", "Icons/Key"},        {"OpenChest", "Icons/Key"},
        {"ClickClaimChest", "Icons/Gem"},      {"DefeatBoss", "Icons/Medal"},
        {"PerfectDefeat", "Icons/Star"},       {"WinningLevel", "Icons/Pin"},
        {"UpgradeCharacter", "Icons/Upgrade"}, {"CollectCards", "Icons/Book"},
        {"CollectSSR", "Icons/Gem"},           {"CollectUR", "Icons/Gem"},
        {"RotatingWheelDisc", "Icons/Arcade"}, {"TouchObstacles", "Icons/Heart"}};
    auto it =
        std::find_if(std::begin(kIcons), std::end(kIcons), [&](const auto& e) { return e.first == task; });
    return it == std::end(kIcons) ? "Icons/Scroll" : it->second;
}

}  // namespace

void MissionItemHandler::Awake() {
    const eng::Transform* row = transform();
    titleText = Part<eng::Text>(row, "TitleText");
    descText = Part<eng::Text>(row, "DescriptionText");
    claimBtn = Part<eng::Button>(row, "ClaimButton");
    // The trailing space is part of the child's name in the template. Without it the lookup finds
    // nothing, and Init can no longer hide or show the button.
    goBtn = Part<eng::Button>(row, "GoButton ");
    prossSlider = Part<eng::Slider>(row, "Slider");
    progressText = Part<eng::Text>(row, "Slider/ProgressText");
    icon = Part<eng::Image>(row, "Icon/Picture");
    bk = eng::Ref<eng::Image>(gameObject()->GetComponent<eng::Image>());
    if (eng::Transform* done = row->Find("DoneMark")) doneMark = done->gameObject();
    SetLabel(claimBtn, "完成");
    SetLabel(goBtn, "前往");
}

void MissionItemHandler::Init(const MissionInfo& mission) {
    missionInfo = mission;
    if (auto* t = titleText.get()) t->SetText(mission.title);
    if (auto* t = descText.get()) t->SetText(mission.finish ? "任务已完成" : mission.describe);
    // The cast keeps the fraction: 3 of 10 gives 0.3, where whole numbers would give 0. A target
    // of zero or less counts as a full bar and avoids the division.
    const float progress =
        mission.targetNum > 0 ? static_cast<float>(mission.currentNum) / static_cast<float>(mission.targetNum)
                              : 1;
    if (auto* s = prossSlider.get()) s->SetValueWithoutNotify(progress);
    if (auto* t = progressText.get())
        t->SetText(std::to_string(mission.currentNum) + "/" + std::to_string(mission.targetNum));
    if (auto* i = icon.get()) i->sprite = IconOf(mission.name);
    if (auto* b = bk.get())
        b->SetColor(mission.finish ? Config::missionFinishColor : Config::missionUnFinishColor);
    // One of three shows: the done mark once finished, else the claim button when ready, else the
    // go button. `finish` is tested in both button conditions, so a finished mission shows
    // neither, whatever Ready() says.
    const bool ready = mission.Ready();
    if (auto* b = goBtn.get()) b->gameObject()->SetActive(!mission.finish && !ready);
    if (auto* b = claimBtn.get()) b->gameObject()->SetActive(!mission.finish && ready);
    if (auto* d = doneMark.get()) d->SetActive(mission.finish);
}

}  // namespace cr
