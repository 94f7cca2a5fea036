/*
 * Runs the arcade upgrade items and their panel. The mediator wires the close button and the items
 * once the view exists, and refreshes each item when the panel is shown. Both ways to buy, coins
 * and video, end in LevelUp, which raises the level, redraws the item and tells the other panels
 * that the arcade record changed.
 */
#include "collection/roster/upgrade_panel.h"

#include <string>

#include "data/data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// Answers null both when the child is missing and when it has no button, so callers check once.
eng::Button* ButtonChild(eng::Transform* t, const char* name) {
    eng::Transform* c = t->Find(name);
    return c ? c->gameObject()->GetComponent<eng::Button>() : nullptr;
}

}  // namespace

void UpgradeItemHandler::Init() {
    buyBtn = ButtonChild(transform(), "BuyButton");
    reWardBtn = ButtonChild(transform(), "Reward");
    if (buyBtn) buyBtn->onClick.AddListener(this, [this] { OnClick_Buy(); });
    if (reWardBtn) reWardBtn->onClick.AddListener(this, [this] { OnClick_Reward(); });
}

void UpgradeItemHandler::Refresh() {
    const int level = DataManager::ArcData().UpgradeLv(type);
    const int price = ArcDataModel::UpgradePrice(type, level);
    // Having exactly the price is enough. The two buttons share one place on the card, so exactly
    // one of them is active.
    const bool enough = DataManager::GetCoins() >= price;
    if (levelText) levelText->SetText(std::to_string(level) + "级");
    if (priceText) priceText->SetText(std::to_string(price));
    if (buyBtn) buyBtn->gameObject()->SetActive(enough);
    if (reWardBtn) reWardBtn->gameObject()->SetActive(!enough);
}

void UpgradeItemHandler::OnClick_Buy() {
    PlaySfx("Click");
    const int price = ArcDataModel::UpgradePrice(type, DataManager::ArcData().UpgradeLv(type));
    // The coins may have changed since the buttons were set.
    if (DataManager::GetCoins() < price) return Refresh();
    // The coins go before LevelUp, because its Refresh reads the balance to choose the next
    // button.
    DataManager::Instance().UpdataCoins(-price);
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    LevelUp();
}

void UpgradeItemHandler::OnClick_Reward() {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    // The video ends later, when the item may be destroyed or its panel hidden. The reference is
    // checked first, and the level rises only while the item is still active on screen.
    host->openVideo([self = eng::Ref<UpgradeItemHandler>(this)] {
        if (self && self->gameObject()->activeInHierarchy()) self->LevelUp();
    });
}

void UpgradeItemHandler::LevelUp() {
    PlaySfx("GetCardAndLevelUp");
    auto& arc = DataManager::ArcData();
    arc.Raise(arc.UpgradeLv(type), 1);
    // Only this item is redrawn here; the others keep their buttons until their own next Refresh.
    Refresh();
    GameFacade::Send(PNotice::UPDATE_ARCDATA_INFO);
}

UpgradePanelMediator::UpgradePanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::UpgradePanel;
}

void UpgradePanelMediator::BindUIEvent() {
    auto* v = View();
    if (!v) return;
    v->turnOffBtn->onClick.AddListener(v, [] {
        PlaySfx("Click");
        GameFacade::HideView(ViewName::UpgradePanel);
    });
    for (auto& item : v->upgradeItems)
        if (item) item->Init();
}

// Levels and coins may have changed while the panel was hidden, so every item is redrawn on each
// showing.
void UpgradePanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    if (auto* v = View())
        for (auto& item : v->upgradeItems)
            if (item) item->Refresh();
    if (auto* host = Constant::Instance()) host->changeState(15);
}

}  // namespace cr
