/*
 * Decides whether a chest ceremony may start, sets the stage for it and ends it. The stored finish
 * callback doubles as the running flag: Init fills it last, the marker and button handlers check
 * it before acting, and Leave empties it. The bus listeners are added in Awake, not per ceremony,
 * so that check is what keeps a stray event from having an effect.
 */
#include "runner/chest/chest_area_manager.h"

#include "data/data_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

constexpr int kKeysForChest = 4;
// The bound is inclusive: with 18 chests opened a ceremony still starts, and with 19 it is
// refused.
constexpr int kLastChest = 18;  // chests opened before the last one a player may open

}  // namespace

std::string ChestAreaManager::DescribeJson() const {
    return std::string("{\"running\":") + (running() ? "true" : "false") + ",\"model\":\"" + shownModel() +
           "\",\"card\":" + std::to_string(card.id) + "}";
}

std::string ChestAreaManager::shownModel() const {
    // These are the models' own flags, so a name is returned even while the root above them is
    // hidden. The result is empty when neither model is on.
    if (auto* up = chest_update.get(); up && up->activeSelf()) return "upgraded";
    if (auto* normal = chest.get(); normal && normal->activeSelf()) return "normal";
    return {};
}

void ChestAreaManager::Awake() {
    eng::InstanceSlot<ChestAreaManager>::Set(this);
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventName::ClickTapToUnLock, this, &ChestAreaManager::OnClickTapToUnLock);
    bus.AddEventListener(EventName::ClickClaimChest, this, &ChestAreaManager::OnClickClaimChest);
    bus.AddEventListener(EventName::OneMoreChest, this, &ChestAreaManager::OnOneMoreChest);
    bus.AddEventListener(EventName::ExitChestPanel, this, &ChestAreaManager::OnExitChestPanel);
}

void ChestAreaManager::OnDestroy() {
    // A reload in the middle of the ceremony: the overlay must not stay up over the next scene.
    if (running() && GameFacade::Exists()) GameFacade::HideView(ViewName::ChestPanel);
}

bool ChestAreaManager::Complete() const {
    // Covers the references that Init and the ceremony steps use without a null check. The card's
    // sprites and labels are left out because FillCard tests each of them.
    return root && chest && chest_update && chestAni && chestAni->controller && chestCard;
}

void ChestAreaManager::Init(std::function<void()> callback) {
    auto* data = DataManager::TryInstance();
    const auto* player = data ? &data->GetPlayerData() : nullptr;
    if (!player || player->keys < kKeysForChest || player->chestOpenNum > kLastChest || !Complete()) {
        if (callback) callback();
        return;
    }
    GameFacade::HideView(ViewName::GameplayPanel);
    GameFacade::HideView(ViewName::FinishSuccessPanel);
    GameFacade::HideView(ViewName::GemPanel);
    GameFacade::ShowView(ViewName::ChestPanel);
    chestCard->SetActive(false);
    chest->SetActive(true);
    chest_update->SetActive(false);
    ClearInside();
    root->SetActive(true);
    // StopBox sets the speed to 0, so without this line a ceremony could begin with a frozen
    // animator.
    chestAni->speed = 1;
    chestAni->Play(chestAnim, 0, 0);
    // An empty callback still marks the ceremony as under way.
    finishCallBack = callback ? std::move(callback) : [] {};
}

void ChestAreaManager::ClearInside() {
    // Runs from the last child to the first, so the indices still to visit stay valid even if a
    // destroyed child leaves the list at once.
    if (auto* inside = chestObjectInside.get())
        for (int i = inside->childCount() - 1; i >= 0; --i) eng::Destroy(inside->GetChild(i)->gameObject());
}

void ChestAreaManager::Leave() {
    if (!finishCallBack) return;
    // The callback is moved out and the field emptied before the call, so a second Leave, even one
    // made from inside the callback, returns at the top.
    auto callback = std::move(finishCallBack);
    finishCallBack = nullptr;
    callback();
    GameFacade::HideView(ViewName::ChestPanel);
}

}  // namespace cr
