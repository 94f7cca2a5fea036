// The lane duel: the two cards exchange blows until one has no hit points left, or, when neither can
// wound the other, for a few exchanges that end in a tie.
#include "data/config.h"
#include "data/data_manager.h"
#include "runner/battle/battle_rules.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "shell/audio/audio_manager.h"

namespace cr {

// Stopping the lane's routines first cuts a running duel at its wait, so two duels never deal
// blows to the same cards at once.
void LaneHandler::Battle() {
    eng::StopAllRoutines(this);
    eng::StartRoutine(this, Duel());
}

// A missing card counts as 0 hit points: a player card with 1 left beats an empty enemy side,
// while 0 against 0 is no win.
bool LaneHandler::GetBattleResult() const {
    if (stalemate) return false;
    const int player = playerCardHolder ? playerCardHolder->cardInfo.hp : 0;
    const int enemy = enemyCardHolder ? enemyCardHolder->cardInfo.hp : 0;
    return player > enemy;
}

eng::Routine LaneHandler::Duel() {
    battling = true;
    stalemate = false;
    auto hp = [](const eng::Ref<CardHolder>& c) { return c ? c->cardInfo.hp : 0; };
    // A side that is missing or already at 0 skips the exchange, and only the result is shown. The
    // test is for exactly 0, so the loop relies on hit points stopping there.
    bool over = hp(playerCardHolder) == 0 || hp(enemyCardHolder) == 0;
    co_await eng::WaitForSeconds(0.1f);
    const CardInfo p = playerCardHolder ? playerCardHolder->cardInfo : CardInfo{};
    const CardInfo e = enemyCardHolder ? enemyCardHolder->cardInfo : CardInfo{};
    const int toEnemy = battle::LaneBlow(p.atk, e.def), toPlayer = battle::LaneBlow(e.atk, p.def);
    const bool endless = battle::CannotEnd(toEnemy, toPlayer);
    for (int round = 1; !over; ++round) {
        if (auto* audio = AudioManager::Instance()) audio->PlaySound(Config::Audios::Attack);
        if (auto* enemy = enemyCardHolder.get()) enemy->Hurt(toEnemy);
        if (auto* player = playerCardHolder.get()) {
            // The felling blow is answered only by a player card that can take it and live.
            const bool felled = hp(enemyCardHolder) == 0;
            // The enemy has already been hit in this round. With toPlayer 5, a player card at 5
            // that has just felled it gets a blow of 0 and wins, while one at 8 still takes the 5.
            player->Hurt(felled && player->cardInfo.hp <= toPlayer ? 0 : toPlayer);
        }
        co_await eng::WaitForSeconds(0.5f);
        over = hp(playerCardHolder) == 0 || hp(enemyCardHolder) == 0;
        // Rounds count from 1, so an endless duel stops after kStalemateRounds exchanges; the flag
        // then makes GetBattleResult return false whatever hit points remain.
        if (endless && round >= battle::kStalemateRounds) over = stalemate = true;
    }
    battling = false;
    const int player = hp(playerCardHolder), enemy = hp(enemyCardHolder);
    // A stalemate clears both flags and so reads as a tie, which shares the gray road with a loss.
    const bool won = !stalemate && player > enemy, lost = !stalemate && player < enemy;
    if (auto* t = vs.get()) t->text = won ? "胜利" : lost ? "失败" : "平局";
    SetLaneColor(won ? Config::battleRoadGreen : Config::battleRoadGray);
}

void LaneHandler::RefreshPlayerCard() {
    CardHolder* card = playerCardHolder.get();
    if (!card || card->monsterLv > 1) return;
    const CardInfo& info = card->cardInfo;
    if (auto* n = card->nameText.get()) n->text = info.name;
    if (auto* f = card->cardFront.get()) f->sprite = info.card;
    if (auto* s = card->cardSign.get()) s->sprite = info.sign;
    card->ShowPriceTag(true);
    card->SetPriceText(info.price);
    if (auto* tag = card->costLabelRoot.get())
        tag->color =
            DataManager::Instance().curMoney < info.price ? CardHolder::kTagRed : CardHolder::kTagGreen;
    InitPlayerMonster(card);
}

}  // namespace cr
