/*
 * Handles the choices after a lost level. Show records the loss, updates the tutorial hand and
 * plays the sound; each button then leads out of the panel. Reviving resumes the run or battle in
 * place according to the runner's state, while the other three go through LeaveThen, which hides
 * the game's views and hands the next step to the transition panel. Those steps look up the runner
 * when they run, since it may be gone by then.
 */
#include "collection/results/finish_fail_panel_mediator.h"

#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

FinishFailPanelMediator::FinishFailPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::FinishFailPanel;
}

void FinishFailPanelMediator::BindUIEvent() {
    auto* v = View();
    // Past this point the four buttons are used unchecked, so the template has to set them all.
    if (!v) return;
    v->reviveBtn->onClick.AddListener(v, [this] { OnClick_ReveiveBtn(); });
    v->homeBtn->onClick.AddListener(v, [this] { OnClick_ContinueBtn(); });
    v->upgradeBtn->onClick.AddListener(v, [this] { OnClick_UpgradeBtn(); });
    v->arcadeBtn->onClick.AddListener(v, [this] { OnClick_ArcadeBtn(); });
}

void FinishFailPanelMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    auto& data = DataManager::Instance();
    data.arcData.Raise(data.arcData.oriPointNum, 1);
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("Fail");
    auto* guide = GuideManager::Instance();
    auto* runner = RunnerControl::Get();
    // Worked out anew on every showing, so a guided failure does not carry over to a later one.
    // All the conditions must hold, and OnClick_UpgradeBtn reads the result.
    failGuided = guide && guide->guide_Fail && data.GetPlayerData().Lv == 3 && runner &&
                 runner->State() == GameState::BattleOver;
    if (auto* v = View(); v && v->guided) v->guided->SetActive(failGuided);
    if (auto* host = Constant::Instance()) host->changeState(9);
}

void FinishFailPanelMediator::OnClick_ReveiveBtn() {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    host->openVideo([view = eng::Ref<FinishFailPanelView>(View())] {
        // One revive per showing of the panel, and none once it is gone.
        if (!view || !view->gameObject()->activeSelf()) return;
        // Hidden before reviving, so that a second video callback fails the check above.
        GameFacade::HideView(ViewName::FinishFailPanel);
        auto* runner = RunnerControl::Get();
        if (!runner) return;
        switch (runner->State()) {
            case GameState::RunningOver:
                runner->RebirthRun();
                break;
            case GameState::BattleOver:
                runner->RebirthBattle();
                break;
            case GameState::Over: {
                auto& data = DataManager::Instance();
                // One pass for each card short of three: with one card missing starts at 2 and two
                // random cards are handed out, with three or more the loop is skipped. This comes
                // before RebirthBattle so that the battle resumes with the cards in place.
                for (int missing = 3 - data.GetCardAllCount(); missing > 0; --missing)
                    data.SetCardCount(data.GetRandomCard(1).id, 1);
                runner->RebirthBattle();
                break;
            }
            // In other states the runner is left alone, though the panel is already hidden.
            default:
                break;
        }
    });
}

void FinishFailPanelMediator::LeaveThen(std::function<void()> then) {
    GameFacade::HideView(ViewName::FinishFailPanel);
    GameFacade::HideView(ViewName::GameplayPanel);
    GameFacade::HideView(ViewName::CurrencyPanel);
    GameFacade::ShowView(ViewName::TransitionPanel, std::move(then));
}

void FinishFailPanelMediator::OnClick_ContinueBtn() {
    PlaySfx("Click");
    LeaveThen([] {
        if (auto* runner = RunnerControl::Get()) runner->InitGame();
    });
}

void FinishFailPanelMediator::OnClick_UpgradeBtn() {
    PlaySfx("Click");
    // Passes the tutorial on to its upgrade step, before LeaveThen starts the change of views.
    if (failGuided)
        if (auto* guide = GuideManager::Instance()) guide->guide_Upgrade = true;
    LeaveThen([] {
        if (auto* runner = RunnerControl::Get()) {
            // Set before InitGame so that the request is already there when the game is set up
            // again; this is the one difference from a plain restart.
            runner->SetGoUpgradeView(true);
            runner->InitGame();
        }
    });
}

void FinishFailPanelMediator::OnClick_ArcadeBtn() {
    PlaySfx("Click");
    LeaveThen([] { eng::Context::Current().scenes().LoadScene("ArcadeIdle"); });
}

}  // namespace cr
