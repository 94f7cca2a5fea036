/*
 * Connects the in-run HUD to the game: panel notices open the battle overlay and switch the fight
 * controls, while key pickups arrive on the event bus. Show first puts the panel back into its
 * road layout, so a battle notice has to follow it. Texts and portraits are read from the saved
 * player data on refresh. The hint animations loop from LaterInit on, whether their objects are
 * visible or not.
 */
#include "runner/hud/gameplay_panel_mediator.h"

#include "data/data_manager.h"
#include "runner/hud/gameplay_panel_view.h"
#include "runner/hud/hud_widgets.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/s_canvas_manager.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

constexpr float kKeyFlySeconds = 2;
// The address, together with the view, identifies the listener; the value does not matter.
const int kChestKey = 0;

std::string KeysText() {
    return std::to_string(DataManager::Instance().GetPlayerData().keys) + "/4";
}

}  // namespace

GameplayPanelMediator::GameplayPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::GameplayPanel;
}

GameplayPanelView* GameplayPanelMediator::View() const {
    return ViewAs<GameplayPanelView>();
}

// These names must match the notice handlers filled in RegisterListenEvent: a notice needs both
// its entry here and its handler there.
std::vector<std::string> GameplayPanelMediator::ListNotificationInterests() const {
    return {PNotice::SHOW_FIGHTPANEL, PNotice::SHOW_FIGHTBTN, PNotice::HIDE_FIGHTBTN};
}

void GameplayPanelMediator::RegisterListenEvent() {
    listenEvents[PNotice::SHOW_FIGHTPANEL] = [this](const std::any&) { OnShowFightPanel(); };
    listenEvents[PNotice::SHOW_FIGHTBTN] = [this](const std::any&) { SetFightButton(true); };
    listenEvents[PNotice::HIDE_FIGHTBTN] = [this](const std::any&) { SetFightButton(false); };
    // The listener is bound to the view, so the view must exist before this runs.
    EventManager::Instance().AddEventListener<eng::Vector3>(
        EventName::GetKey,
        Listener<eng::Vector3>::Bound(View(), &kChestKey, [this](eng::Vector3 p) { OnGetKey(p); }));
}

void GameplayPanelMediator::BindUIEvent() {
    GameplayPanelView* v = View();
    if (auto* b = v->fightButton.get()) b->onClick.AddListener(v, [this] { OnClick_FightBtn(); });
    if (auto* b = v->updateAndFightBtn.get())
        b->onClick.AddListener(v, [this] { OnClick_UpdateAndFightBtn(); });
}

void GameplayPanelMediator::LaterInit() {
    GameplayPanelView* v = View();
    // The fight button breathes for as long as the panel lives, shown or not.
    if (auto* b = v->fightButton.get())
        eng::Tweens::DOScale(b->transform(), 0.9f, 0.2f).SetLoops(-1, eng::LoopType::Yoyo);
    // The hints' hands: a drag from the hand cards up to the slots, a swipe, a tap.
    if (auto* h = v->hand.get()) {
        eng::Transform* t = h->transform();
        // Restart jumps back to the starting point after each 1.2 s, so the hand only ever drags
        // upwards. The swipe hint below uses Yoyo instead, because steering goes both ways.
        eng::Tweens::DOLocalMove(t, t->localPosition() + eng::Vector3(-90, 330, 0), 1.2f)
            .SetEase(eng::Ease::InOutQuad)
            .SetLoops(-1, eng::LoopType::Restart);
    }
    if (auto* s = v->swipe.get())
        if (eng::Transform* h = s->transform()->Find("Hand"))
            eng::Tweens::DOLocalMoveX(h, h->localPosition().x + 180, 0.8f)
                .SetEase(eng::Ease::InOutQuad)
                .SetLoops(-1, eng::LoopType::Yoyo);
    if (auto* g = v->guided_2.get())
        if (eng::Transform* h = g->transform()->Find("Hand"))
            eng::Tweens::DOScale(h, 0.85f, 0.4f).SetLoops(-1, eng::LoopType::Yoyo);
}

// Clears what an earlier battle or an interrupted key flight may have left visible before the base
// class shows the panel. The steering hint then appears only while the guide is running.
void GameplayPanelMediator::Show(PNoticeInfo info) {
    GameplayPanelView* v = View();
    hud::SetActive(v->levelRoot, true);
    hud::SetActive(v->keyRoot, false);
    hud::SetActive(v->finishScenePanel, false);
    if (auto* k = v->flyKey.get()) k->gameObject()->SetActive(false);
    SetFightButton(false);
    ViewMediator::Show(std::move(info));
    hud::SetActive(v->guided_1, GuideManager::Guiding());
    hud::SetActive(v->guided_2, false);
    if (auto* host = Constant::Instance()) host->changeState(2);
}

void GameplayPanelMediator::UpdateViewInfo(const std::any&) {
    GameplayPanelView* v = View();
    // The saved level counts from 0, so level 0 is shown as 1.
    if (auto* t = v->levelText.get()) t->SetText("第" + std::to_string(DataManager::GetLv() + 1) + "关");
    if (auto* t = v->keyText.get()) t->SetText(KeysText());
    // The "Icons/" prefix leads to the portrait painter, which draws characters of the roster.
    if (auto* i = v->playerIcon.get()) i->sprite = "Icons/" + DataManager::GetCharacter();
    if (auto* i = v->enemyIcon.get()) i->sprite = "Icons/" + DataManager::GetCurBoss();
}

// Flies a key from the pickup's place in the world to the counter, which is visible only around
// the flight.
void GameplayPanelMediator::OnGetKey(eng::Vector3 worldPos) {
    GameplayPanelView* v = View();
    eng::Transform* key = v->flyKey.get();
    eng::Transform* icon = v->keyIcon.get();
    if (!key || !icon) return;
    // Cancelling the old flight also cancels its pending text update and hiding. No key is lost
    // from the display, since KeysText reads the saved total when the new flight lands.
    keyflyAni.Kill();
    hud::SetActive(v->keyRoot, true);
    auto* canvas = SCanvasManager::Instance();
    // Without a canvas the key starts at the zero offset from its anchor.
    eng::Vector3 at = canvas ? canvas->GetScreenPosition(worldPos) : eng::Vector3(0);
    static_cast<eng::RectTransform*>(key)->SetAnchoredPosition({at.x, at.y});
    // Set on every pickup, because a cancelled flight can leave the key at some scale between 2
    // and 1.
    key->SetLocalScale(eng::Vector3(2));
    key->gameObject()->SetActive(true);
    eng::Ref<eng::Text> text = v->keyText;
    eng::Ref<eng::GameObject> root = v->keyRoot;
    keyflyAni = eng::Tweens::Sequence(v);
    // Movement and shrinking run together for 2 s; then the text updates and the key vanishes, and
    // the counter stays another 0.5 s, 2.5 s in all.
    keyflyAni.Append(eng::Tweens::DOMove(key, icon->position(), kKeyFlySeconds).SetEase(eng::Ease::InBack))
        .Join(eng::Tweens::DOScale(key, 1, kKeyFlySeconds).SetEase(eng::Ease::InOutExpo))
        .AppendCallback([text, key = eng::Ref<eng::Transform>(key)] {
            // The callbacks hold references and test them on use, so an object destroyed during
            // the flight is skipped.
            if (auto* t = text.get()) t->SetText(KeysText());
            if (auto* k = key.get()) k->gameObject()->SetActive(false);
        })
        // Part of the flight, so that a second key cancels it together with the rest.
        .AppendInterval(0.5f)
        .AppendCallback([root] { hud::SetActive(root, false); });
}

}  // namespace cr
