#include "collection/roster/player_upgrade_panel.h"

#include "collection/kit/panel_kit.h"
#include "collection/roster/roster_close.h"
#include "data/data_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

PlayerUpgradePanelMediator::PlayerUpgradePanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::PlayerUpgradePanel;
}

void PlayerUpgradePanelMediator::BindUIEvent() {
    if (auto* v = View())
        v->backBtn->onClick.AddListener(v, [] {
            CloseCharacterPanel(ViewName::PlayerUpgradePanel, [] {
                GameFacade::ShowView(ViewName::MenuPanel);
                EventManager::Instance().EventTrigger(EventName::ChangeCardFrame);
            });
        });
}

void PlayerUpgradePanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    if (auto* v = View())
        v->attackText->SetText("攻击力 " + std::to_string(DataManager::GetDefaultPlayerAttack()));
    if (auto* host = Constant::Instance()) host->changeState(13);
}

void BuildPlayerUpgradePanel(eng::GameObject* root) {
    using eng::Color;
    kit::Rect(root)->StretchToParent();
    auto* view = root->AddComponent<PlayerUpgradePanelView>();
    view->SetCanvasLayer(3);
    auto* card = kit::Box("Content", root->transform(), {0, -520}, {900, 700}, "UI/Panel",
                          Color(1, 0.97f, 0.92f, 0.96f));
    auto* t = card->transform();
    kit::Box("HeadBk", t, {0, 270}, {700, 130}, "UI/RoundRect", Color(0.98f, 0.6f, 0.16f));
    kit::Label("Title", t, {0, 270}, {680, 120}, "角色升级", 72, Color::White());
    view->attackText = kit::Label("Attack", t, {0, 60}, {800, 120}, "攻击力", 64, Color(0.3f, 0.24f, 0.2f));
    view->backBtn = kit::BigButton("BackBtn", t, {0, -200}, {520, 150}, "Green", "返回");
}

}  // namespace cr
