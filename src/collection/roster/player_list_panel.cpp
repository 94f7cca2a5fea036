#include "collection/roster/player_list_panel.h"

#include "collection/kit/panel_kit.h"
#include "collection/roster/roster_close.h"
#include "data/data_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

PlayerListPanelMediator::PlayerListPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::PlayerListPanel;
}

void PlayerListPanelMediator::BindUIEvent() {
    if (auto* v = View())
        v->turnOffBtn->onClick.AddListener(v, [] { CloseCharacterPanel(ViewName::PlayerListPanel); });
}

void PlayerListPanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    UpdateCarList();
    if (auto* host = Constant::Instance()) host->changeState(13);
}

void PlayerListPanelMediator::UpdateCarList() {
    auto* v = View();
    if (!v) return;
    auto* grid = v->gridParent.get();
    for (int i = grid->childCount() - 1; i >= 0; --i) eng::Destroy(grid->GetChild(i)->gameObject());
    auto& data = DataManager::Instance();
    const auto& list = data.characterList.list;
    for (size_t i = 0; i < list.size(); ++i) {
        const CharacterInfo& c = list[i];
        const bool worn = c.name == data.GetPlayerData().character;
        std::string label = c.name + (c.lockState ? "（未解锁）" : worn ? "（使用中）" : "");
        float y = 300 - static_cast<float>(i) * 170;
        auto* tile = kit::BigButton(("Item" + std::to_string(i)).c_str(), grid, {0, y}, {680, 140},
                                    worn          ? "Gold"
                                    : c.lockState ? "Gray"
                                                  : "Blue",
                                    label);
        tile->interactable = !c.lockState;
        const int index = static_cast<int>(i);
        tile->onClick.AddListener(v, [this, index] { Select(index); });
    }
}

void PlayerListPanelMediator::Select(int index) {
    auto& data = DataManager::Instance();
    const auto& list = data.characterList.list;
    if (index < 0 || index >= static_cast<int>(list.size()) || list[static_cast<size_t>(index)].lockState)
        return;
    data.GetPlayerData().character = list[static_cast<size_t>(index)].name;
    UpdateCarList();
    EventManager::Instance().EventTrigger(EventName::ChangeCharacter);
}

void BuildPlayerListPanel(eng::GameObject* root) {
    using eng::Color;
    kit::Rect(root)->StretchToParent();
    auto* view = root->AddComponent<PlayerListPanelView>();
    view->SetCanvasLayer(3);
    auto* card = kit::Box("PlayerList", root->transform(), {0, -380}, {900, 980}, "UI/Panel",
                          Color(1, 0.97f, 0.92f, 0.96f));
    auto* t = card->transform();
    kit::Box("HeadBk", t, {0, 420}, {700, 130}, "UI/RoundRect", Color(0.27f, 0.55f, 0.95f));
    kit::Label("Title", t, {0, 420}, {680, 120}, "选择角色", 72, Color::White());
    view->gridParent = kit::Node("GridParent", t, {0.5f, 0.5f}, {0, -40}, {860, 760})->transform();
    view->turnOffBtn = kit::BigButton("TurnOffBtn", t, {400, 470}, {110, 110}, "Red", "", "Icons/Close");
}

}  // namespace cr
