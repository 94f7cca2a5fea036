/*
 * Runs one staked card from the dealer's hand to the side that wins it. Init dresses the card and
 * sends it to its slot; Flop decides the result at once and then plays a jump and a spin that show
 * it; Take and Arrived move a flipped card to the slapping side, count it and destroy it. The slot
 * position and rotation stored by Init are the base of each later jump and spin, so Init has to
 * come first.
 */
#include "contest/game_card_item.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "contest/card_character_item.h"
#include "contest/card_game_mgr.h"
#include "contest/card_game_rules.h"
#include "contest/contest_art.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {

constexpr float kSettle = 0.75f;  // from the dealer's hand to the slot
constexpr float kJumpHalf = 1;    // up, then down again
constexpr float kSpinDelay = 0.1f;
constexpr float kSpin = 1.8f;
constexpr float kTakeTime = 0.5f;
constexpr float kFlipTurns = 2340;  // six and a half turns: lands face up
constexpr float kStayTurns = 2160;  // six full turns: lands as it lay

}  // namespace

// Only formats: `chance` is printed as given and is not summed from the parts, so the caller must
// pass matching values.
std::string GameCardItem::FlopLine(bool flipped, float chance, float base, float force, float side,
                                   float extra) {
    using contest::Num;
    return std::string(flipped ? "成功，概率" : "失败，概率") + Num(chance) + "% (基础" + Num(base) +
           "%+力度" + Num(force) + "%+阵营" + Num(side) + "%+额外" + Num(extra) + "%)";
}

void GameCardItem::Init(const CardInfo& card, CharacterType character, eng::Transform* point) {
    info = card;
    state = GAMECARD_STATE::FRONT;
    holder = character;
    if (auto* r = renderer.get()) r->sharedMaterial = contest::CardMaterial(card.material);
    contest::DressTableCard(gameObject(), card, character);
    // Without a slot the stored vectors keep their values, zero on a new card, and the tweens
    // below head there.
    if (point) {
        vector_Init = point->position();
        vector_Rota = point->eulerAngles();
    }
    eng::Tweens::DORotate(transform(), vector_Rota, kSettle);
    eng::Tweens::DOMove(transform(), vector_Init, kSettle);
    prob_Base = contest::BaseProb(card.lv, prob_Base);
}

void GameCardItem::Flop(float force, float extra, CharacterType character, bool ended) {
    const bool own = holder == character;
    const float side = own ? contest::kSideBonus : 0;
    const float chance = contest::FlipChance(prob_Base, force, extra, own);
    // The two weights add up to 100, the total given to WeightedPick. With a chance of 30 they are
    // {30, 70}, and index 0 means the card flips.
    probs = {chance, 100 - chance};
    auto& rng = eng::Context::Current().random();
    vector_FlopPos = vector_Init + eng::Vector3(0, rng.Range(0.1f, 0.6f), 0);
    const bool flipped = contest::WeightedPick(probs, 100) == 0;
    // The state changes before the animation starts, so code that reads it during the jump already
    // sees the outcome.
    state = flipped ? GAMECARD_STATE::REVERSE : GAMECARD_STATE::FRONT;
    // Counted from the slot's rotation, not from the current one, so turns do not pile up over
    // several slaps.
    vector_FlopRot = vector_Rota + eng::Vector3(0, 0, flipped ? kFlipTurns : kStayTurns);
    eng::LogInfo(FlopLine(flipped, chance, prob_Base, force, side, extra));

    auto jump = eng::Tweens::Sequence(this);
    jump.Append(eng::Tweens::DOMove(transform(), vector_FlopPos, kJumpHalf).SetEase(eng::Ease::OutSine));
    jump.Append(eng::Tweens::DOMove(transform(), vector_Init, kJumpHalf).SetEase(eng::Ease::InSine));
    jump.AppendCallback([this, ended] { Landed(ended); });
    // FastBeyond360 is needed to play the full 2340 or 2160 degrees; a shortest-path turn would
    // drop the whole turns. The spin ends after 0.1 + 1.8 = 1.9 seconds, just before the jump
    // lands at 2.
    eng::Tweens::DOLocalRotate(transform(), vector_FlopRot, kSpin, eng::RotateMode::FastBeyond360)
        .SetDelay(kSpinDelay);
}

void GameCardItem::Landed(bool ended) {
    if (!ended) return;
    if (auto* mgr = CardGameMgr::Instance()) mgr->Game_Check();
}

void GameCardItem::Take() {
    if (state == GAMECARD_STATE::FRONT) return;
    auto* mgr = CardGameMgr::Instance();
    if (!mgr) return;
    CardCharacterItem* to = nullptr;
    CharacterType side = CharacterType::Player;
    // The side is fixed when the flight starts and handed to Arrived, so a change of round during
    // the half second does not credit the wrong side. In other states `to` stays null and the card
    // remains on the table.
    if (mgr->state == CardGameState::PLAYERROUND) {
        to = mgr->player.get();
    } else if (mgr->state == CardGameState::OPPONENTROUND) {
        to = mgr->opponent.get();
        side = CharacterType::Opponent;
    }
    if (!to) return;
    eng::Tweens::DOMove(transform(), to->transform()->position(), kTakeTime).OnComplete([this, side] {
        Arrived(side);
    });
}

void GameCardItem::Arrived(CharacterType side) {
    if (auto* mgr = CardGameMgr::Instance()) {
        (side == CharacterType::Player ? mgr->PlayerCards : mgr->OpponentCards) += 1;
        // The card leaves the list and the score goes up before the notice is sent, so listeners
        // read the new totals.
        std::erase_if(mgr->gameCards, [this](const eng::Ref<GameCardItem>& c) { return c.get() == this; });
    }
    GameFacade::Send(PNotice::UPDATE_CARDGAME_INFO);
    eng::Destroy(gameObject());
}

std::string GameCardItem::DescribeJson() const {
    nlohmann::ordered_json j;
    j["id"] = info.id;
    j["lv"] = info.lv;
    j["holder"] = ToString(holder);
    j["state"] = state == GAMECARD_STATE::REVERSE ? "REVERSE" : "FRONT";
    j["prob_Base"] = prob_Base;
    return j.dump();
}

}  // namespace cr
