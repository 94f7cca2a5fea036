/*
 * Turns the contest manager's outcome into what the result panel displays, and charges a loss to
 * the saved cards. Enabling the panel runs SetUp, which clears the state of the previous result
 * and closes the overlays, so Show has to come after it. Show adds the materials, opens the card
 * overlay on a win and restarts the pin tween made in Awake; each step of that tween goes through
 * UpdateMutiNum, which keeps angle, multiplier and coin label together. CheckTakeCards belongs
 * after the player's chance to take the cards back and before the next SetUp, which resets that
 * choice.
 */
#include "contest/panel/card_game_result_panel.h"

#include <algorithm>

#include "contest/card_game_mgr.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "services/reward_card/finish_card_item.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

namespace {

int Tier() {
    auto* data = DataManager::TryInstance();
    return data ? data->CardGameMode : 1;
}

// Without a manager the result counts as a tie, which shows neither the win nor the loss parts and
// takes no cards.
CardGameResult Result() {
    auto* mgr = CardGameMgr::Instance();
    return mgr ? mgr->result : CardGameResult::TIE;
}

// SourceCards returns a reference, so its empty fallback must outlive the call.
const std::vector<CardInfo> kNoCards;

}  // namespace

int CardGameResultPanel::LostCardCount(int tier) {
    if (tier == 1 || tier == 2) return 1;
    if (tier == 3) return 2;
    if (tier == 4) return 3;
    return 0;
}

void CardGameResultPanel::Awake() {
    // The pin swings for ever, back and forth, from the first Show on.
    pinAni = eng::Tweens::To(
                 this, [this] { return pinRotate; }, [this](eng::Vector3 v) { UpdateMutiNum(v); },
                 eng::Vector3{0, 0, 180}, 2)
                 .SetEase(eng::Ease::Linear)
                 .SetLoops(-1, eng::LoopType::Yoyo)
                 .SetAutoKill(false);
    // Held still until Show restarts it. One sweep of 180 degrees takes 2 seconds, so there and
    // back takes 4.
    pinAni.Pause();
    auto bind = [this](eng::Button* b, void (CardGameResultPanel::*fn)()) {
        // A null button is skipped and gets no listener later, so the layout's refs must be filled
        // before Awake runs.
        if (b) b->onClick.AddListener(this, [this, fn] { (this->*fn)(); });
    };
    auto buttonOf = [](const eng::Ref<eng::GameObject>& g) {
        return g ? g->GetComponent<eng::Button>() : nullptr;
    };
    bind(buttonOf(rewardCancelBtn), &CardGameResultPanel::HideCardReward);
    bind(buttonOf(rewardReceiveBtn), &CardGameResultPanel::ReceiveAllReward);
    bind(showCardsBtn.get(), &CardGameResultPanel::ShowCardReward);
    bind(takeBtn.get(), &CardGameResultPanel::OnClick_TakeRewardBtn);
    bind(takeConfirmBtn.get(), &CardGameResultPanel::OnClick_TakeConfirmBtn);
    bind(takeCancelBtn.get(), &CardGameResultPanel::OnClick_TakeCancelBtn);
}

void CardGameResultPanel::OnEnable() {
    SetUp();
}

void CardGameResultPanel::OnDisable() {
    PausePin();
}

void CardGameResultPanel::PausePin() {
    pinAni.Pause();
}

void CardGameResultPanel::SetUp() {
    // Both flags belong to a single result. Enabling the panel again starts a new one, which
    // CheckTakeCards can settle in its turn.
    takeCard = false;
    settled_ = false;
    const CardGameResult result = Result();
    // The enum's value is the index, so resultIcons must keep the enum's order and have an entry
    // for each value.
    if (auto* img = resultImg.get()) img->sprite = resultIcons[static_cast<size_t>(result)];
    // The 3 and the 1 repeat the amounts Show raises, so change them together. The run of spaces
    // leaves room for the icon the layout puts over the line.
    if (auto* t = pointText.get())
        t->SetText(result == CardGameResult::WIN ? "获得材料：      3" : "获得材料：      1");
    const bool win = result == CardGameResult::WIN;
    SetActive(obj_Multiplier, win);
    SetActive(obj_Coins, win);
    SetActive(obj_Cards, win);
    SetActive(obj_Points, true);
    SetActive(obj_Outs, result == CardGameResult::FAIL);
    SetActive(obj_TakeBtn, result == CardGameResult::FAIL);
    if (win)
        if (auto* t = coinsText.get()) t->SetText("获得金币：      80");
    if (result == CardGameResult::FAIL) SetUpLoss(Tier());
    if (auto* img = cardReward.get()) img->gameObject()->SetActive(false);
    if (auto* img = takeReward.get()) img->gameObject()->SetActive(false);
    SetActive(rewardCancelBtn, false);
    SetActive(rewardReceiveBtn, false);
    for (auto* g : {&guide_1, &guide_2, &guide_3}) SetActive(*g, false);
}

void CardGameResultPanel::SetUpLoss(int tier) {
    auto* mgr = CardGameMgr::Instance();
    const std::vector<CardInfo>& staked = mgr ? mgr->selectedCards : kNoCards;
    const int lost = LostCardCount(tier);
    const std::array<eng::Image*, 3> images{outImg_1.get(), outImg_2.get(), outImg_3.get()};
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        // A slot needs both a loss and a staked card: tier 3 with one card staked shows one image
        // and hides the others.
        const bool used = static_cast<int>(i) < lost && i < staked.size();
        if (used) images[i]->sprite = staked[i].card;
        images[i]->gameObject()->SetActive(used);
        // The lost cards stand centred in their row.
        const float shown = static_cast<float>(std::min<size_t>(static_cast<size_t>(lost), staked.size()));
        // With two cards shown, x is (0 - 0.5) * 210 = -105 and (1 - 0.5) * 210 = 105; a single
        // card stands at 0. The layout's y is kept.
        auto* rt = images[i]->rectTransform();
        rt->SetAnchoredPosition(
            {(static_cast<float>(i) - (shown - 1) * 0.5f) * 210.f, rt->anchoredPosition().y});
    }
}

// Adds to the saved points on each call, so call it once per result. earnNum is set before the
// restart because UpdateMutiNum multiplies it.
void CardGameResultPanel::Show() {
    auto* data = DataManager::TryInstance();
    if (Result() == CardGameResult::WIN) {
        for (auto& ref : cardRewards)
            if (auto* item = ref.get()) item->Init(this);
        OpenOverlay(cardReward.get(), cardContent.get(), eng::Vector3(0));
        earnNum = 10;
        if (data) data->arcData.Raise(data->arcData.oriPointNum, 3);
    } else {
        earnNum = 0;
        if (data) data->arcData.Raise(data->arcData.oriPointNum, 1);
    }
    pinAni.Restart();
}

void CardGameResultPanel::UpdateMutiNum(eng::Vector3 angles) {
    pinRotate = angles;
    const float z = angles.z;
    // The middle band, 73 to 106 inclusive, gives 5; 40 up to 73 and above 106 up to 135 give 3;
    // the rest gives 2. At z = 90 a win shows 10 * 5 = 50 coins.
    mutiNum = (z < 40 || z > 135) ? 2 : (z < 73 || z > 106) ? 3 : 5;
    if (auto* t = multiplierText.get()) t->SetText(std::to_string(mutiNum) + "X");
    if (auto* t = coinText.get()) t->SetText(std::to_string(earnNum * mutiNum));
    if (auto* pin = obj_Pin.get()) pin->SetLocalEulerAngles(angles);
}

const std::vector<CardInfo>& CardGameResultPanel::SourceCards() const {
    auto* mgr = CardGameMgr::Instance();
    return mgr ? mgr->opponentCards : kNoCards;
}

void CardGameResultPanel::CheckTakeCards() {
    const int tier = Tier();
    if (settled_ || Result() != CardGameResult::FAIL || takeCard || tier < 1 || tier > 4) return;
    // Set before the cards are touched, so a second call for the same result stops at the check
    // above.
    settled_ = true;
    auto* mgr = CardGameMgr::Instance();
    auto* data = DataManager::TryInstance();
    if (!mgr || !data) return;
    const size_t lost = static_cast<size_t>(LostCardCount(tier));
    for (size_t i = 0; i < lost && i < mgr->selectedCards.size(); ++i)
        data->SetCardCount(mgr->selectedCards[i].id, -1);
}

}  // namespace cr
