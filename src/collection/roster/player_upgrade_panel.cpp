/*
 * Runs the upgrade panel: it shows each level and price, raises one level per tap for coins or a
 * rewarded video, and moves the walk-through's pointer along the rows. Both ways of paying end in
 * Rise, which raises the level, takes any coins and redraws the rows. The walk-through's step
 * lives in GuideManager; a tap stores it before Rise, and the redraw reads it to place the pointer
 * or finish. Opening and folding share one tween handle, so each stops the other.
 */
#include "collection/roster/player_upgrade_panel.h"

#include <string>

#include "collection/roster/roster_close.h"
#include "collection/roster/upgrade_rules.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// Only y is flattened, so the panel opens and closes vertically at full width.
const eng::Vector3 kFolded(1, 0, 1);

bool UpgradeGuiding() {
    auto* guide = GuideManager::Instance();
    return guide && guide->guide_Upgrade;
}

}  // namespace

// Any `which` other than 2 or 3 yields the first upgrade. The plain pointers are read from the
// references at the call, so use them at once and do not store them.
PlayerUpgradePanelView::Item PlayerUpgradePanelView::ItemOf(int which) const {
    if (which == 2)
        return {buff_2_Lv.get(),    buff_2_Price.get(),  buff_2_Coins.get(),
                buff_2_Video.get(), buff_2_Button.get(), guided_2.get()};
    if (which == 3)
        return {buff_3_Lv.get(),    buff_3_Price.get(),  buff_3_Coins.get(),
                buff_3_Video.get(), buff_3_Button.get(), guided_3.get()};
    return {buff_1_Lv.get(),    buff_1_Price.get(),  buff_1_Coins.get(),
            buff_1_Video.get(), buff_1_Button.get(), guided_1.get()};
}

PlayerUpgradePanelMediator::PlayerUpgradePanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::PlayerUpgradePanel;
}

void PlayerUpgradePanelMediator::BindUIEvent() {
    auto* v = View();
    if (!v) return;
    v->buff_1_Button->onClick.AddListener(v, [this] { OnClick_Upgrade1(); });
    v->buff_2_Button->onClick.AddListener(v, [this] { OnClick_Upgrade2(); });
    v->buff_3_Button->onClick.AddListener(v, [this] { OnClick_Upgrade3(); });
    v->backBtn->onClick.AddListener(v, [this] { OnClick_CloseBtn(); });
}

void PlayerUpgradePanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    auto* v = View();
    if (!v) return;
    TakeBack();
    contentAni.Kill();
    ShowOnly(*v, nullptr);
    // The way back stays shut through the 0.25 s delay and the 0.5 s growth; outside the
    // walk-through, OnOpened frees it.
    v->backBtn->interactable = false;
    v->content->SetLocalScale(kFolded);
    contentAni = eng::Tweens::DOScale(v->content.get(), 1, 0.5f)
                     .SetDelay(0.25f)
                     .SetEase(eng::Ease::OutBack)
                     .OnComplete([this] { OnOpened(); });
    // Called now and not from OnOpened, so the rows already carry current numbers while the panel
    // grows.
    UpdateUpgradeInfo();
    if (auto* host = Constant::Instance()) host->changeState(13);
}

void PlayerUpgradePanelMediator::OnOpened() {
    auto* v = View();
    if (!v) return;
    if (!UpgradeGuiding()) {
        v->backBtn->interactable = true;
        return;
    }
    // The walk-through keeps the way back shut until its last step; past step 2 no pointer is left.
    const int step = GuideManager::GuideIndex();
    // Steps count from 0 and upgrades from 1, so step 1 points at upgrade 2. A step out of range
    // passes null, which hides every pointer.
    ShowOnly(*v, step >= 0 && step < upgrades::kCount ? v->ItemOf(step + 1).guided : nullptr);
}

// At most one pointer ends up active, since the same comparison shows the match and hides the
// rest.
void PlayerUpgradePanelMediator::ShowOnly(PlayerUpgradePanelView& v, eng::GameObject* pointer) {
    for (int which = 1; which <= upgrades::kCount; ++which)
        if (auto* g = v.ItemOf(which).guided) g->SetActive(g == pointer);
}

void PlayerUpgradePanelMediator::UpdateUpgradeInfo() {
    auto* v = View();
    if (!v) return;
    const PlayerDataModel& player = DataManager::Instance().GetPlayerData();
    const int coins = DataManager::GetCoins();
    for (int which = 1; which <= upgrades::kCount; ++which) {
        const auto item = v->ItemOf(which);
        const int level = upgrades::Level(player, which);
        const int price = upgrades::Price(level);
        item.lv->SetText(std::to_string(level) + "级");
        item.price->SetText(std::to_string(price));
        // Exactly enough coins counts as enough: at a price of 10, a balance of 10 shows the coin
        // mark and 9 the video mark. OnClick_Upgrade compares the same way, so the mark tells how
        // a tap will be paid.
        item.coins->SetActive(coins >= price);
        item.video->SetActive(coins < price);
        // A level granted by video is offered on a purple button, one paid with coins on a green one.
        if (auto* face = item.button->gameObject()->GetComponent<eng::Image>())
            face->sprite = coins < price ? "Button/Purple" : "Button/Green";
        item.button->interactable = upgrades::CanRise(player, which);
    }
    if (!UpgradeGuiding()) return;
    // A tap on upgrade n stores step n, so the redraw after it looks ahead: step 1 points at
    // upgrade 2, step 2 at upgrade 3, and step 3 clears the pointers, frees the way back and ends
    // the walk-through. Step 0 is left to OnOpened.
    const int step = GuideManager::GuideIndex();
    if (step == 1 || step == 2) {
        ShowOnly(*v, v->ItemOf(step + 1).guided);
    } else if (step == 3) {
        ShowOnly(*v, nullptr);
        v->backBtn->interactable = true;
        GuideManager::GuideComplete();
    }
}

void PlayerUpgradePanelMediator::OnClick_Upgrade(int which) {
    auto& data = DataManager::Instance();
    // Checked first, so a tap on an upgrade that cannot rise moves neither the walk-through nor
    // the coins.
    if (!upgrades::CanRise(data.GetPlayerData(), which)) return;
    // Must come before Rise, whose redraw reads the step; stored afterwards, the pointer would lag
    // one row behind.
    if (UpgradeGuiding()) GuideManager::SetGuideIndex(which);
    const int price = upgrades::Price(upgrades::Level(data.GetPlayerData(), which));
    if (DataManager::GetCoins() >= price) {
        Rise(which, price);
        return;
    }
    auto* host = Constant::Instance();
    if (!host) return;
    // The level is granted only while this panel is still up; a reward arriving after it closed is lost.
    host->openVideo([this, which, view = eng::Ref<PlayerUpgradePanelView>(View())] {
        if (!view || !view->gameObject()->activeSelf() || Folding()) return;
        // Asked again because the level may have changed while the video played.
        if (!upgrades::CanRise(DataManager::Instance().GetPlayerData(), which)) return;
        Rise(which, 0);
    });
}

void PlayerUpgradePanelMediator::Rise(int which, int price) {
    auto& data = DataManager::Instance();
    const bool paid = price > 0;
    auto& player = data.GetPlayerData();
    player.Raise(upgrades::Level(player, which), 1);
    // The coins' own save stores the risen level with them: a paid level is never lost.
    if (paid) data.UpdataCoins(-price);
    // Redrawn after both the level and the coins have changed, because the new price and the lower
    // balance together decide each row's mark.
    UpdateUpgradeInfo();
    data.RaiseAchieveTask(EventName::UpgradeCharacter, 1);
    PlaySfx("GetCardAndLevelUp");
    if (paid) GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
}

void PlayerUpgradePanelMediator::OnClick_CloseBtn() {
    CloseCharacterPanel(ViewName::PlayerUpgradePanel, [] {
        GameFacade::ShowView(ViewName::MenuPanel);
        EventManager::Instance().EventTrigger(EventName::ChangeCardFrame);
    });
}

eng::TweenHandle PlayerUpgradePanelMediator::PlayFold(std::function<void()> folded) {
    auto* v = View();
    // Disabled first, so a second tap cannot ask for another close during the fold.
    v->backBtn->interactable = false;
    contentAni.Kill();
    // Kept in the handle that the opening uses, so Animating() covers the fold as well.
    contentAni = eng::Tweens::DOScale(v->content.get(), kFolded, 0.5f)
                     .SetEase(eng::Ease::InBack)
                     .OnComplete(std::move(folded));
    return contentAni;
}

}  // namespace cr
