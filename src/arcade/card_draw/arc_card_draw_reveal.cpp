// The card draw's ceremony: the chest has opened, the cards are drawn by the prop level's odds and fly
// out one by one onto the reward overlay; collecting them puts the chest back to rest.
#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/card_draw/arc_card_draw.h"
#include "arcade/card_draw/arc_draw_rules.h"
#include "data/config.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

namespace {

// The tutorial must be running as well: an index of 3 alone does not count.
bool GuideAtStep3() {
    return ArcadeIdleManager::ArcGuideRuns() && GuideManager::GuideIndex() == 3;
}

}  // namespace

void ArcCardDraw::DrawCards() {
    // Cleared before anything else, so a later ShowCardRewards or OnDisable cannot draw the same
    // paid cards a second time.
    drawing_ = false;
    drawn_.clear();
    auto* data = DataManager::TryInstance();
    if (!data) return;
    const std::vector<float>& weights = arc::CardLvWeights(prop_Lv);
    for (int i = 0; i < rewardCount; ++i) {
        const int lv = DataManager::GetRandomCardLv(weights, 100) + 1;
        CardInfo card = data->GetRandomCard(lv);
        // An id of 0 means no card came back. It is skipped, so drawn_ can be shorter than
        // rewardCount, and the layout below goes by what was really drawn.
        if (card.id == 0) continue;
        data->SetCardCount(card.id, 1);
        drawn_.push_back(card);
    }
}

void ArcCardDraw::ShowCardRewards() {
    if (!drawing_) return;
    PlaySfx(Config::Audios::OpenChest);
    if (auto* burst = treasureBurst.get()) burst->Play();
    DrawCards();
    eng::Image* dim = rewarded.get();
    eng::Transform* content = rewardContent.get();
    // The cards are already counted by DrawCards at this point. Without the overlay only the show
    // is dropped, and EndReveal still gives the controls back.
    if (!dim || !content) return EndReveal();
    revealing_ = true;
    eng::Tweens::Kill(dim->gameObject());
    dim->gameObject()->SetActive(true);
    dim->SetAlpha(0);
    eng::DOFade(dim, 0.6f, 0.5f);
    content->SetLocalScale(eng::Vector3(0));
    eng::Tweens::DOScale(content, 1, 0.35f);
    const int count = static_cast<int>(drawn_.size());
    auto seq = eng::Tweens::Sequence(this);
    seq.AppendInterval(0.25f);
    for (int j = 0; j < count && j < static_cast<int>(rewardCards.size()); ++j) {
        // j and count are copied because the callbacks run after this loop has ended. drawn_ is
        // read only then, so it must stay unchanged until the sequence is over.
        seq.AppendCallback([this, j, count] {
            const arc::RewardSlot slot = arc::RewardSlotOf(count, j);
            if (auto* item = rewardCards[static_cast<size_t>(j)].get())
                item->Show({{slot.pos.x, slot.pos.y, 0}, eng::Vector3(slot.scale, slot.scale, 1), drawn_[static_cast<size_t>(j)]});
        });
        seq.AppendInterval(0.05f);
    }
    // For ten cards the controls return after 0.25 + 10 x 0.05 + 0.1 = 0.85 seconds.
    seq.AppendInterval(0.1f).AppendCallback([this] { EndReveal(); });
    reveal_ = seq;
}

void ArcCardDraw::EndReveal() {
    revealing_ = false;
    SetClosing(true);
    SetInteractable(btn_Change, true);
    UpdateState();
    if (GuideAtStep3()) ShowOnly(guided_2);
}

void ArcCardDraw::HideCardRewards() {
    if (auto* dim = rewarded.get()) {
        // A fade still running would go on raising the alpha that the next line sets to 0.
        eng::Tweens::Kill(dim->gameObject());
        dim->SetAlpha(0);
        dim->gameObject()->SetActive(false);
    }
    for (auto& card : rewardCards)
        if (auto* item = card.get()) item->Hide();
    if (auto* chest = treasure.get()) chest->Play(treasure_Idle);
    if (GuideAtStep3()) ShowOnly(guided_3);
}

void ArcCardDraw::OnDisable() {
    // The chest's marker will not come for a hidden panel: the cards the props paid for are drawn now.
    if (drawing_) DrawCards();
    // The killed sequence can no longer call EndReveal, so the flag is cleared here. The cards
    // were counted before the sequence began, so only the show is cut short.
    if (revealing_) {
        reveal_.Kill();
        revealing_ = false;
    }
}

}  // namespace cr
