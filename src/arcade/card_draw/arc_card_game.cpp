/*
 * Runs the contest entry: it shows which tiers the player can enter, takes the fee and starts the
 * contest scene. OnShow refreshes the tiers and, during an arcade tutorial, plays an introduction
 * whose lines are stepped through with one button before the pointer to a tier appears.
 * UpdateState and OnClick_ModeBtn both ask arc::ContestRefusal, so what a button shows and what a
 * press may do follow one rule. descIndex holds the place in the introduction and starts again at
 * 0 with each tutorial opening.
 */
#include "arcade/card_draw/arc_card_game.h"

#include "arcade/arcade_idle_manager.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

namespace {

const eng::Color kNeed(0.35f, 0.2f, 0.12f), kShort(0.86f, 0.18f, 0.16f);

// The list must not be empty, since front() has no meaning then; UpdateState calls this only for a
// refused tier. Two entries mean that both cards and coins fall short.
std::string Shortfall(const std::vector<std::string>& why) {
    if (why.size() == 2) return "卡牌和金币不足";
    return why.front() == "cards" ? "卡牌不足" : "金币不足";
}

}  // namespace

void ArcCardGame::OnShow() {
    UpdateState();
    SetActive(guided, false);
    eng::Image* dim = descMask.get();
    eng::Transform* content = descContent.get();
    if (!dim || !content) return;
    // Hidden before the tutorial test, so an introduction left open earlier does not come back in
    // a normal visit.
    dim->gameObject()->SetActive(false);
    if (!ArcadeIdleManager::ArcGuideRuns()) return;
    descIndex = 0;
    SetText(descText, "");
    SetActive(nextBtn, false);
    eng::Tweens::Kill(dim->gameObject());
    dim->SetAlpha(0);
    content->SetLocalScale(eng::Vector3(0));
    dim->gameObject()->SetActive(true);
    // After a wait of 0.5 seconds the dim and the card grow together for another 0.5, so the first
    // line and its button appear at about one second.
    auto seq = eng::Tweens::Sequence(this);
    seq.AppendInterval(0.5f).Append(eng::DOFade(dim, 0.6f, 0.5f));
    seq.Join(eng::Tweens::DOScale(content, 1, 0.5f).SetEase(eng::Ease::OutBack));
    seq.AppendCallback([this] { ShowLine(); });
}

void ArcCardGame::UpdateState() {
    auto* data = DataManager::TryInstance();
    if (!data) return;
    const int coins = data->playerData.coins, cards = data->GetCardAllCount();
    for (int tier = 1; tier <= arc::kContestTiers; ++tier) {
        const auto why = arc::ContestRefusal(tier, coins, cards);
        const size_t i = static_cast<size_t>(tier - 1);
        SetInteractable(mode[i], why.empty());
        SetActive(lockMark[i], !why.empty());
        if (auto* t = needText[i].get()) {
            // The rule asks for more than a number of cards, while the label names the least that
            // will do. For tier 1 that is more than 4, shown as 5.
            t->SetText(why.empty() ? "需" + std::to_string(arc::ContestCardsAbove(tier) + 1) + "张以上卡牌" : Shortfall(why));
            t->SetColor(why.empty() ? kNeed : kShort);
        }
    }
    SetText(ownText, "我的卡牌 " + std::to_string(cards) + " 张    金币 " + std::to_string(coins));
}

void ArcCardGame::OnClick_ModeBtn(int tier) {
    PlaySfx("Click");
    auto& data = DataManager::Instance();
    // The buttons follow the coins and cards; a press that no longer may enter pays nothing.
    if (tier < 1 || tier > arc::kContestTiers || !arc::ContestRefusal(tier, data.playerData.coins, data.GetCardAllCount()).empty()) {
        UpdateState();
        return;
    }
    // The tier is stored and the fee taken before the transition that loads the contest scene is
    // started.
    data.CardGameMode = tier;
    data.UpdataCoins(-arc::ContestFee(tier));
    // Read before the panel is hidden, so that the test further down does not depend on what
    // closing it changes.
    const bool guide = ArcadeIdleManager::ArcGuideRuns();
    GameFacade::HideView(ViewName::ArcadeIdlePanel);
    GameFacade::ShowView(ViewName::TransitionPanel, [] { eng::Context::Current().scenes().LoadScene("CardGame"); });
    if (guide) {
        GuideManager::GuideComplete();
        EventManager::Instance().EventTrigger(EventName::UseCardGame);
    }
}

void ArcCardGame::ShowLine() {
    if (descIndex >= static_cast<int>(descStrs.size())) return;
    SetText(descText, descStrs[static_cast<size_t>(descIndex)]);
    SetActive(nextBtn, true);
}

void ArcCardGame::OnClick_DescNextBtn() {
    PlaySfx("Click");
    ++descIndex;
    if (descIndex < static_cast<int>(descStrs.size())) return ShowLine();
    // Taken away before the closing tween, so that another press cannot start the closing again.
    SetActive(nextBtn, false);
    eng::Image* dim = descMask.get();
    eng::Transform* content = descContent.get();
    if (!dim || !content) return;
    eng::DOFade(dim, 0, 0.35f);
    eng::Tweens::DOScale(content, 0, 0.35f).SetEase(eng::Ease::InBack).OnComplete([this, dim] {
        dim->gameObject()->SetActive(false);
        SetActive(guided, true);
    });
}

}  // namespace cr
