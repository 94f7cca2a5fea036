/*
 * Runs the card frame panel, where a press on a tile chooses a frame or unlocks it by video or
 * coins. CreateTiles gives each tile a listener that looks its record up by name and passes it to
 * OnClick_ItemBtn; every successful path ends in Use, which stores the choice and redraws the
 * tiles. The lock lives in the frame table and the choice in the player data, and these are saved
 * separately. Tiles hold copies of their records, so a change in either store shows only after
 * UpdateFrameList.
 */
#include "collection/card_frames/card_frame_panel.h"

#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// Returns a pointer into the live table, so a write through it changes the stored record and not a
// tile's copy. Null means no frame has that name.
CardFrameInfo* Record(const std::string& name) {
    for (auto& f : DataManager::Instance().cardFrameList.list)
        if (f.name == name) return &f;
    return nullptr;
}

const std::string& InUse() {
    return DataManager::Instance().GetPlayerData().cardSkin;
}

}  // namespace

CardFramePanelMediator::CardFramePanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::CardFramePanel;
}

void CardFramePanelMediator::BindUIEvent() {
    auto* v = View();
    if (!v) return;
    v->turnOffBtn->onClick.AddListener(v, [this] { OnClick_CloseBtn(); });
    CreateTiles();
}

void CardFramePanelMediator::CreateTiles() {
    auto* v = View();
    eng::RectTransform* grid = v->gridParent.get();
    for (int i = grid->childCount() - 1; i >= 0; --i) eng::Destroy(grid->GetChild(i)->gameObject());
    cardFrameItemHandlers.clear();
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    for (const CardFrameInfo& frame : DataManager::Instance().cardFrameList.list) {
        eng::GameObject* tile = resources.Instantiate(v->itemTemple, grid);
        auto* item = tile ? tile->GetComponent<CardFrameItemHandler>() : nullptr;
        if (!item) continue;
        tile->SetName(frame.name);  // a tile is found by its frame's name
        kGrid.Place(static_cast<eng::RectTransform*>(tile->transform()), static_cast<int>(cardFrameItemHandlers.size()));
        tile->transform()->SetLocalScale(eng::Vector3(0));
        item->Init(frame, InUse());
        // The listener keeps the name and not the record, so each press sees the lock as it is
        // then and does nothing if the frame is gone.
        const std::string name = frame.name;
        item->itemBtn->onClick.AddListener(item, [this, name] {
            if (CardFrameInfo* f = Record(name)) OnClick_ItemBtn(*f);
        });
        cardFrameItemHandlers.emplace_back(item);
    }
    kGrid.Fit(grid, static_cast<int>(cardFrameItemHandlers.size()));
}

void CardFramePanelMediator::UpdateFrameList() {
    for (auto& ref : cardFrameItemHandlers)
        if (CardFrameItemHandler* item = ref.get())
            if (const CardFrameInfo* f = Record(item->info.name)) item->Init(*f, InUse());
}

void CardFramePanelMediator::Show(PNoticeInfo info) {
    FoldingMediator::Show(std::move(info));
    auto* v = View();
    if (!v) return;
    TakeBack();
    openAni.Kill();
    // Refreshed before the tiles grow in, so they already carry the present locks and the frame in
    // use.
    UpdateFrameList();
    TileListParts parts{v->cardList.get(), v->headBk.get(), v->turnOffBtn.get(), v->scrollList.get(), {}};
    for (auto& ref : cardFrameItemHandlers)
        if (ref) parts.tiles.push_back(ref->transform());
    openAni = PlayTileListOpening(v, parts, {0.35f, 0.2f, 0.25f, 0.35f, 2});
    if (auto* host = Constant::Instance()) host->changeState(7);
}

void CardFramePanelMediator::OnClick_ItemBtn(const CardFrameInfo& info) {
    PlaySfx("Click");
    // Copied because info refers to a record in the table, while the video callback below runs on
    // its own time and needs the name then.
    const std::string name = info.name;
    if (!info.onLock) return Use(name, false);
    if (info.lockType == LockType::Video) {
        auto* host = Constant::Instance();
        if (!host) return;
        // Unlocked only while the panel is still up to show it.
        host->openVideo([this, name, view = eng::Ref<CardFramePanelView>(View())] {
            // The record is looked up again when the callback comes. Should it come twice, the
            // second finds onLock false and stops, so the unlock is saved and announced once.
            CardFrameInfo* f = Record(name);
            if (!view || !view->gameObject()->activeSelf() || !f || !f->onLock) return;
            f->onLock = false;
            DataManager::Instance().SaveConfigData();
            Use(name, true);
        });
    } else if (info.lockType == LockType::Coin) {
        auto& data = DataManager::Instance();
        CardFrameInfo* f = Record(name);
        // The exact price is enough: at a cost of 300, 300 coins buy the frame, while 299 end the
        // press with no more than the click sound.
        if (!f || DataManager::GetCoins() < f->cost) return;
        // The unlock is stored before the coins go, so a frame is never paid for and then lost.
        f->onLock = false;
        data.SaveConfigData();
        // With cardSkin set here, Use finds the name already equal and skips SavePlayerData, so
        // storing the choice rests on the coin update that follows.
        data.GetPlayerData().cardSkin = name;  // saved with the coins
        data.UpdataCoins(-f->cost);
        Use(name, true);
    }
}

// Puts a frame in use and saves only if it differs from the present one, so pressing the frame in
// use writes nothing. All tiles are redrawn, since the frame used before must lose its mark too.
// The notice goes out only after an unlock.
void CardFramePanelMediator::Use(const std::string& name, bool unlocked) {
    auto& data = DataManager::Instance();
    if (data.GetPlayerData().cardSkin != name) {
        data.GetPlayerData().cardSkin = name;
        data.SavePlayerData();
    }
    UpdateFrameList();
    if (unlocked) GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
}

void CardFramePanelMediator::OnClick_CloseBtn() {
    PlaySfx("Click");
    GameFacade::HideView(ViewName::CardFramePanel);
    if (auto* runner = RunnerControl::Get()) runner->SetState(GameState::InitCompete);
    // Triggered at every close, whether or not another frame was chosen, so a listener has to read
    // the frame in use for itself.
    EventManager::Instance().EventTrigger(EventName::ChangeCardFrame);
}

eng::TweenHandle CardFramePanelMediator::PlayFold(std::function<void()> folded) {
    auto* v = View();
    // Closing during the opening is possible, so the opening stops before the fold takes the same
    // list.
    openAni.Kill();
    return FoldTileList(v->cardList.get(), v->scrollList.get(), std::move(folded));
}

}  // namespace cr
