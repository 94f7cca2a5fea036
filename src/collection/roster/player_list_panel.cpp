/*
 * Fills a scrolling grid with a tile per record of the character table and handles the taps that
 * unlock or wear a character. The tiles are built when the view is bound; later refreshes redraw
 * them in place, matching tile to record by name. Each showing refreshes the tiles and plays an
 * opening that holds back scrolling and the close button for a while. Both kinds of unlock save
 * the record first and then end in Wear, the same step that a tap on an unlocked character takes
 * directly.
 */
#include "collection/roster/player_list_panel.h"

#include "collection/roster/roster_close.h"
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

constexpr float kCellW = 300, kCellH = 360, kTopMargin = 20;

// Points into the shared table, so a change made through the result changes the record itself.
// Gives null when no name matches; of two records with the same name the first is found.
CharacterInfo* Record(const std::string& name) {
    for (auto& c : DataManager::Instance().characterList.list)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

PlayerListPanelMediator::PlayerListPanelMediator() : FoldingMediator(NAME) {
    viewTemplateName = ViewName::PlayerListPanel;
}

void PlayerListPanelMediator::BindUIEvent() {
    auto* v = View();
    if (!v) return;
    v->turnOffBtn->onClick.AddListener(v, [this] { OnClick_CloseBtn(); });
    CreateTiles();
}

void PlayerListPanelMediator::CreateTiles() {
    auto* v = View();
    eng::RectTransform* grid = v->gridParent.get();
    // Runs from the last child to the first, so removing one does not shift the indices still to
    // be visited.
    for (int i = grid->childCount() - 1; i >= 0; --i) eng::Destroy(grid->GetChild(i)->gameObject());
    characterItemHandlers.clear();
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    const auto& list = DataManager::Instance().characterList.list;
    for (size_t i = 0; i < list.size(); ++i) {
        eng::GameObject* tile = resources.Instantiate(v->itemTemple, grid);
        auto* item = tile ? tile->GetComponent<CharacterItemHandler>() : nullptr;
        // A tile that could not be made leaves its cell empty, because the position below follows
        // from `i` and not from the number of handlers.
        if (!item) continue;
        tile->SetName(list[i].name);  // a tile is found by its character's name
        // Index 4 gives column 1 and row 1, so x is 0 and y is -20 - 1.5 * 360 = -560 from the
        // grid's top centre. Tiles of 280 by 340 in cells of 300 by 360 leave 20 between
        // neighbours.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        auto* rt = static_cast<eng::RectTransform*>(tile->transform());
        rt->SetAnchoredBox({0.5f, 1}, {(col - 1) * kCellW, -kTopMargin - (row + 0.5f) * kCellH}, {280, 340});
        tile->transform()->SetLocalScale(eng::Vector3(0));
        item->Init(list[i]);
        // The listener keeps the name and looks the record up at the tap, so it acts on the lock
        // state of that moment.
        const std::string name = list[i].name;
        item->itemBtn->onClick.AddListener(item, [this, name] {
            if (CharacterInfo* c = Record(name)) OnClick_ItemBtn(*c);
        });
        characterItemHandlers.emplace_back(item);
    }
    // Rounds up to whole rows: 7 characters give (7 + 2) / 3 = 3 rows and a height of 3 * 360 + 40
    // = 1120.
    const int rows = (static_cast<int>(list.size()) + kColumns - 1) / kColumns;
    grid->SetSizeDelta({grid->sizeDelta().x, rows * kCellH + 2 * kTopMargin});
}

void PlayerListPanelMediator::UpdateCarList() {
    for (auto& ref : characterItemHandlers)
        if (CharacterItemHandler* item = ref.get())
            if (const CharacterInfo* c = Record(item->info.name)) item->Init(*c);
}

void PlayerListPanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    if (!View()) return;
    TakeBack();
    // An opening still running has to stop before PlayOpening resets the scales, or both would
    // drive the same transforms.
    openAni.Kill();
    UpdateCarList();
    PlayOpening();
    if (auto* host = Constant::Instance()) host->changeState(13);
}

// The list unfolds from 0 to 0.5 s, the header and close button grow until 0.9 s, and from then on
// a tile starts every 0.1 s, each taking 0.5 s.
void PlayerListPanelMediator::PlayOpening() {
    auto* v = View();
    v->turnOffBtn->transform()->SetLocalScale(eng::Vector3(0));
    v->headBk->SetLocalScale({0, 1, 1});
    v->playerList->SetLocalScale({1, 0, 1});
    v->scrollList->SetEnabled(false);
    v->turnOffBtn->interactable = false;
    for (auto& ref : characterItemHandlers)
        if (CharacterItemHandler* item = ref.get()) {
            eng::Tweens::Kill(item->transform());
            item->transform()->SetLocalScale(eng::Vector3(0));
        }
    openAni = eng::Tweens::Sequence(v);
    openAni.Append(eng::Tweens::DOScale(v->playerList.get(), 1, 0.5f).SetEase(eng::Ease::OutBack));
    openAni.Append(eng::Tweens::DOScale(v->headBk.get(), 2, 0.4f));
    openAni.Join(eng::Tweens::DOScale(v->turnOffBtn->transform(), 1, 0.4f));
    const float tilesFrom = 0.9f;
    for (size_t i = 0; i < characterItemHandlers.size(); ++i)
        if (CharacterItemHandler* item = characterItemHandlers[i].get())
            openAni.Insert(tilesFrom + 0.1f * static_cast<float>(i),
                           eng::Tweens::DOScale(item->transform(), 1, 0.5f).SetEase(eng::Ease::OutBack));
    // Input returns when about half the tiles have started. With 12 tiles that is 0.9 + 6 * 0.1 =
    // 1.5 s, while the last one starts at 2.0 s and ends at 2.5 s.
    const float usable = tilesFrom + static_cast<float>(characterItemHandlers.size() / 2) * 0.1f;
    openAni.InsertCallback(usable, [this] {
        if (auto* view = View()) {
            view->scrollList->SetEnabled(true);
            view->turnOffBtn->interactable = true;
        }
    });
}

void PlayerListPanelMediator::OnClick_ItemBtn(const CharacterInfo& info) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("Click");
    const std::string name = info.name;
    // An unlocked character is worn at once. A locked one goes through its video or coin branch,
    // and with any other lock type the tap does nothing beyond the click sound.
    if (!info.lockState) return Wear(name, false);
    if (info.lockType == LockType::Video) {
        auto* host = Constant::Instance();
        if (!host) return;
        // Unlocked only while the roster is still up to show it.
        host->openVideo([this, name, view = eng::Ref<PlayerListPanelView>(View())] {
            // The record is looked up again once the reward arrives, and one unlocked in the
            // meantime is left alone, so a second reward for the same character has no effect.
            CharacterInfo* c = Record(name);
            if (!view || !view->gameObject()->activeSelf() || !c || !c->lockState) return;
            c->lockState = false;
            DataManager::Instance().SaveConfigData();
            Wear(name, true);
        });
    } else if (info.lockType == LockType::Coin) {
        auto& data = DataManager::Instance();
        CharacterInfo* c = Record(name);
        if (!c || DataManager::GetCoins() < c->cost) return;
        // The unlock is stored before the coins go, so a purchase is never paid for and then lost.
        c->lockState = false;
        data.SaveConfigData();
        data.GetPlayerData().character = name;  // saved with the coins
        data.UpdataCoins(-c->cost);
        Wear(name, true);
    }
}

void PlayerListPanelMediator::Wear(const std::string& name, bool unlocked) {
    // The new name is stored before the tiles are refreshed, so that they are redrawn against the
    // new choice.
    DataManager::Instance().GetPlayerData().character = name;
    UpdateCarList();
    if (unlocked) GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    EventManager::Instance().EventTrigger(EventName::ChangeCharacter);
}

void PlayerListPanelMediator::OnClick_CloseBtn() {
    CloseCharacterPanel(ViewName::PlayerListPanel);
}

eng::TweenHandle PlayerListPanelMediator::PlayFold(std::function<void()> folded) {
    auto* v = View();
    // A fold can begin while the opening still runs. Stopping the opening first also keeps its
    // callback from enabling the list and close button during the fold.
    openAni.Kill();
    v->scrollList->StopMovement();
    // 1 is the top of the list, so the next opening starts at the first row.
    v->scrollList->SetVerticalNormalizedPosition(1);
    return eng::Tweens::DOScale(v->playerList.get(), {1, 0, 1}, 0.3f).OnComplete(std::move(folded));
}

}  // namespace cr
