// The boss duel: every exchange, all three slot cards strike the boss as one blow, then the boss strikes
// each of them unless that blow felled it; when no blow either way can wound, a few exchanges end in a tie.
#include <algorithm>
#include <array>

#include "data/config.h"
#include "runner/battle/battle_rules.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_holder.h"
#include "shell/audio/audio_manager.h"

namespace cr {

void BossLaneHandler::Battle() {
    eng::StopAllRoutines(this);
    ShowPowerShort(false);
    eng::StartRoutine(this, Duel());
}

eng::Routine BossLaneHandler::Duel() {
    battling = true;
    stalemate = false;
    CardHolder* bossCard = bossCardHolder.get();
    const int atk = bossCard ? bossCard->cardInfo.atk : 0;
    const int def = bossCard ? bossCard->cardInfo.def : 0;
    struct Striker {
        eng::Ref<CardHolder> card;
        int atk, def;
    };
    std::array<Striker, 3> slots;
    for (int i = 0; i < 3; ++i) {
        CardHolder* c = Holder(i).get();
        slots[static_cast<size_t>(i)] = {c, c ? c->cardInfo.atk : 0, c ? c->cardInfo.def : 0};
    }
    auto bossHp = [this] { return bossCardHolder ? bossCardHolder->cardInfo.hp : 0; };
    // A slot card at 0 hit points still adds its share.
    auto shares = [&slots, def] {
        float sum = 0;
        for (const Striker& s : slots)
            if (s.card) sum += battle::BossShare(s.atk, def);
        return sum;
    };
    int hardestBlow = 0;  // on a slot card that has hit points to lose
    for (const Striker& s : slots)
        if (s.card && s.card->cardInfo.hp > 0)
            hardestBlow = std::max(hardestBlow, battle::BossBlow(atk, s.def));
    const bool endless = battle::CannotEnd(battle::RoundHalfEven(shares()), hardestBlow);
    for (int round = 1; bossHp() > 0 && SlotHpSum() > 0; ++round) {
        if (auto* audio = AudioManager::Instance()) audio->PlaySound(Config::Audios::Attack);
        if (auto* anim = boss.get(); anim && anim->HasState(0, "Attack")) anim->Play("Attack", 0, 0);
        if (auto* b = bossCardHolder.get()) b->Hurt(battle::RoundHalfEven(shares()));
        const bool felled = bossHp() <= 0;
        for (const Striker& s : slots)
            if (auto* c = s.card.get()) c->Hurt(felled ? 0 : battle::BossBlow(atk, s.def));
        co_await eng::WaitForSeconds(0.5f);
        if (endless && round >= battle::kStalemateRounds) {
            stalemate = true;
            break;
        }
    }
    battling = false;
    if (stalemate) co_return;  // a tie: "VS" and the roads stay as they are, as for equal totals
    const int sum = SlotHpSum(), left = bossHp();
    if (sum > left) {
        if (auto* t = vs.get()) t->text = "胜利";
        SetRoadColor(Config::battleRoadGreen);
    } else if (sum < left) {
        if (auto* t = vs.get()) t->text = "失败";
        SetRoadColor(Config::battleRoadRed);
    }
}

}  // namespace cr
