// Battle preparation on the HUD: the overlay, the battle title, the two tutorial hints and the fight
// controls.
#include "data/data_manager.h"
#include "runner/hud/gameplay_panel_mediator.h"
#include "runner/hud/gameplay_panel_view.h"
#include "runner/hud/hud_widgets.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

namespace {

constexpr const char* kDragHint = "拖动卡片放入卡槽，开始战斗";
// Keys of the temporary hint listeners.
const int kDragKey = 0, kBossKey = 0;

}  // namespace

void GameplayPanelMediator::OnShowFightPanel() {
    GameplayPanelView* v = View();
    hud::SetActive(v->finishScenePanel, true);
    // The run is over: the steering marker makes way for the battle's own hints.
    hud::SetActive(v->guided_1, false);
    AnnounceBattle();
    hud::SetActive(v->tutorialTip, false);
    hud::SetActive(v->hand, false);
    const int lv = DataManager::GetLv();
    if (lv == 0) {
        if (auto* tip = v->tutorialTip.get())
            if (auto* t = tip->transform()->Find("Text"))
                if (auto* text = t->gameObject()->GetComponent<eng::Text>()) text->SetText(kDragHint);
        hud::SetActive(v->tutorialTip, true);
        hud::SetActive(v->hand, true);
        ListenForFirstDrag();
    } else if (lv == 4) {
        hud::SetActive(v->guided_2, GuideManager::Instance() && GuideManager::Instance()->guide_Boss);
        ListenForBossGuide();
    }
}

void GameplayPanelMediator::AnnounceBattle() {
    GameplayPanelView* v = View();
    eng::Transform* banner = v->finishScenePanel ? v->finishScenePanel->transform()->Find("Banner") : nullptr;
    if (!banner) return;
    // The title pops in and makes way for the battle place's own labels.
    bannerAni.Kill();
    banner->gameObject()->SetActive(true);
    banner->SetLocalScale(eng::Vector3(0));
    bannerAni = eng::Tweens::Sequence(v);
    bannerAni.Append(eng::Tweens::DOScale(banner, 1, 0.4f).SetEase(eng::Ease::OutBack))
        .AppendInterval(1.6f)
        .Append(eng::Tweens::DOScale(banner, 0, 0.25f).SetEase(eng::Ease::InBack))
        .AppendCallback([banner = eng::Ref<eng::Transform>(banner)] {
            if (auto* b = banner.get()) b->gameObject()->SetActive(false);
        });
}

void GameplayPanelMediator::ListenForFirstDrag() {
    GameplayPanelView* v = View();
    auto& bus = EventManager::Instance();
    // A revive prepares the battle again: one listener at a time.
    bus.RemoveEventListener<>(EventName::StartDragCard, Listener<>::Bound(v, &kDragKey, {}));
    bus.AddEventListener<>(EventName::StartDragCard, Listener<>::Bound(v, &kDragKey, [this] {
                               GameplayPanelView* view = View();
                               hud::SetActive(view->tutorialTip, false);
                               hud::SetActive(view->hand, false);
                               EventManager::Instance().RemoveEventListener<>(
                                   EventName::StartDragCard, Listener<>::Bound(view, &kDragKey, {}));
                           }));
}

void GameplayPanelMediator::ListenForBossGuide() {
    GameplayPanelView* v = View();
    auto& bus = EventManager::Instance();
    bus.RemoveEventListener<>(EventName::BossGuideCompleted, Listener<>::Bound(v, &kBossKey, {}));
    bus.AddEventListener<>(EventName::BossGuideCompleted, Listener<>::Bound(v, &kBossKey, [this] {
                               GameplayPanelView* view = View();
                               GuideManager::GuideComplete();
                               hud::SetActive(view->guided_2, false);
                               EventManager::Instance().RemoveEventListener<>(
                                   EventName::BossGuideCompleted, Listener<>::Bound(view, &kBossKey, {}));
                           }));
}

void GameplayPanelMediator::SetFightButton(bool shown) {
    GameplayPanelView* v = View();
    hud::SetActive(v->fightButton, shown);
    // The rewarded start expects every slot filled, which is exactly when the fight button shows.
    hud::SetActive(v->updateAndFightBtn, shown);
}

void GameplayPanelMediator::OnClick_FightBtn() {
    hud::Click();
    SetFightButton(false);
    EventManager::Instance().EventTrigger(EventName::StartFight);
}

void GameplayPanelMediator::OnClick_UpdateAndFightBtn() {
    hud::Click();
    // The controls stay until the reward starts the fight ("hideFightBtn"): a closed video says nothing,
    // and hiding them here would leave the player no way to fight.
    EventManager::Instance().EventTrigger(EventName::UpdateAndFight);
}

}  // namespace cr
