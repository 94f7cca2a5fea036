// The progression rules and the run state of DataManager.
#include <algorithm>

#include "data/config.h"
#include "data/data_manager.h"
#include "data/saturate.h"

namespace cr {

namespace {

eng::Random& Rng() {
    return eng::Context::Current().random();
}

}  // namespace

// Picks an index by weight, adding up the rates until the sum passes r. With rates 50, 30, 20 and
// r = 65 the sums are 50, then 80, so index 1 is returned. The strict comparison keeps a zero rate
// from being picked.
int DataManager::GetRandomCardLv(const std::vector<float>& rate, float total) {
    float r = Rng().Range(0.f, total);
    float sum = 0;
    for (size_t i = 0; i < rate.size(); ++i) {
        sum += rate[i];
        if (r < sum) return static_cast<int>(i);
    }
    // Reached when the rates are empty or add up to no more than r, for instance through float
    // rounding.
    return 0;
}

std::vector<float> DataManager::GetCardProbs() {
    auto& d = Instance();
    return CardProbsFor(d.playerData.Lv, d.playerData.buff2Lv);
}

// Gives five percentages, where p0 takes what the others leave of 100. The pieces of each formula
// meet at their limits, so no chance jumps. Example off the boss step with b = 100: p4 = 11, p3 =
// 30, p2 = 35, p1 = 10, so p0 = 14.
std::vector<float> DataManager::CardProbsFor(int lv, int buff2Lv) {
    // The cap keeps p0 positive: before a boss, b = 200 leaves 4, while b = 250 would give -6.
    double b = std::min(buff2Lv, PlayerDataModel::kMaxBuff2Lv);
    double p1, p2, p3, p4;
    // Lv is 0-based: lv 3 is shown as level 4, and the boss follows at level 5.
    if ((lv + 1) % 5 == 4) {  // the level before a boss
        p4 = 0.2 * b;
        p3 = b <= 70 ? 0.4 * b : 28 + 0.1 * (b - 70);
        p2 = b <= 70 ? 15 + 0.3 * b : b <= 160 ? 36 - 0.3 * (b - 70) : 9;
        p1 = b <= 70 ? 45 - 0.5 * b : b <= 160 ? 10 : 10 - 0.1 * (b - 160);
    } else {
        p4 = b <= 90 ? 0.1 * b : 9 + 0.2 * (b - 90);
        p3 = b <= 100 ? 0.3 * b : 30 + 0.05 * (b - 100);
        p2 = b <= 50 ? 5 + 0.5 * b : b <= 100 ? 30 + 0.1 * (b - 50) : 35 - 0.2 * (b - 100);
        p1 = b <= 20 ? 30 + b : b <= 100 ? 50 - 0.5 * (b - 20) : 10;
    }
    double p0 = 100 - p1 - p2 - p3 - p4;
    return {static_cast<float>(p0), static_cast<float>(p1), static_cast<float>(p2), static_cast<float>(p3),
            static_cast<float>(p4)};
}

CardInfo DataManager::GetRandomCard(int lv) {
    size_t group = static_cast<size_t>(lv - 1);
    auto allowed = [this](const CardInfo& c) { return !c.kgShow || kgState; };
    // Besides a bad level or an empty group, this rejects a group with no allowed card, on which
    // the retry loop below would never end. The caller then gets a default CardInfo.
    if (lv < 1 || group >= cardList.list.size() ||
        std::none_of(cardList.list[group].cards.begin(), cardList.list[group].cards.end(), allowed)) {
        eng::LogError("No card of level " + std::to_string(lv) + " can be drawn");
        return CardInfo();
    }
    auto& cards = cardList.list[group].cards;
    // Redrawing until a card is allowed gives every allowed card of the group the same chance.
    for (;;) {
        const auto& c = cards[static_cast<size_t>(Rng().Range(0, static_cast<int>(cards.size())))];
        if (allowed(c)) return c;
    }
}

int DataManager::GetNextBossSortIdx() {
    auto& d = Instance();
    int lv = d.playerData.Lv;
    int n = static_cast<int>(d.bossMonsterList.list.size());
    int inCycle = (lv % 75) / 5;
    if (inCycle >= n) return 0;
    // Full cycles of 75 levels are added on top: with 10 bosses, lv 80 gives 1 + 1 * 10 = 11. The
    // product is made in 64 bits and then held to int.
    return Saturate(inCycle + static_cast<long long>(lv / 75) * n);
}

int DataManager::GetNextBossMonsterIdx() {
    auto& d = Instance();
    int m = static_cast<int>((static_cast<long long>(d.playerData.Lv) + 1) % 75);
    // Rounds up to groups of five: lv 7 gives m = 8 and j = 2, the second entry. The lower bound
    // of 1 keeps j - 1 a valid index when m is 0.
    int j = std::max(1, (m + 4) / 5);
    if (j > static_cast<int>(d.bossMonsterList.list.size())) return 0;
    return d.bossMonsterList.list[static_cast<size_t>(j - 1)].idx;
}

std::string DataManager::GetCurBoss() {
    // The sort index keeps growing with the level, so it is wrapped to the queue, which must not
    // be empty.
    return Config::bossQueue[static_cast<size_t>(GetNextBossSortIdx()) % Config::bossQueue.size()];
}

int DataManager::GetDefaultPlayerAttack() {
    // attackLv * 1.2 + 70 truncated, in integers so that no level lands a hair below its value.
    long long lv = Instance().playerData.attackLv;
    // attackLv 7 gives 84 / 10 = 8, so the attack is 78.
    return Saturate(lv * 12 / 10 + 70);
}

int DataManager::GetSkinAttackBuff(const std::string& skinName) {
    for (const auto& c : Instance().characterList.list)
        if (c.name == skinName) return c.attackBuff;
    return 0;
}

int DataManager::GetSkinPlayerAttack() {
    return SatAdd(GetDefaultPlayerAttack(), GetSkinAttackBuff(Instance().playerData.character));
}

int DataManager::GetPlayerUpdateCost() {
    return Saturate(static_cast<long long>(Instance().playerData.attackLv) * 5 + 30);
}

std::string DataManager::GetNeMisReChar() {
    for (const auto& c : characterList.list)
        if (c.lockState && c.lockType == LockType::Mission) return c.name;
    return "Default";
}

int DataManager::GetCoinRewardCount() {
    // Dividing before multiplying makes steps of 20 every five levels: Lv 12 gives 13 / 5 = 2, so
    // 240.
    return Saturate((static_cast<long long>(Instance().playerData.Lv) + 1) / 5 * 20 + 200);
}

void DataManager::ResetLevelArgs() {
    cardBuffed = false;
    curMoney = 0;
    curPower = 0;
    curCards.clear();
    ownerCards.clear();
    selectedCards.clear();
    // The two chances add up to 100. buff3Lv 0 gives 1 and 99; the highest level, 198, gives 100
    // and 0.
    float x = static_cast<float>(playerData.buff3Lv) * 0.5f + 1;
    cardBuffProbs = {x, 100 - x};
}

void DataManager::UpdateMoney(int n) {
    // The lower bound of 0 means a loss larger than the balance empties it instead of going
    // negative.
    curMoney = SatAdd(curMoney, n, 0);
}

// Adds to an existing entry where there is one, so each id keeps a single entry and the first
// match is the whole count.
void DataManager::AddSelectedCard(int id, int add) {
    for (auto& c : selectedCards)
        if (c.id == id) {
            c.count = SatAdd(c.count, add);
            return;
        }
    selectedCards.push_back({id, add});
}

void DataManager::RemoveSelectedCard(int id, int count) {
    for (auto it = selectedCards.begin(); it != selectedCards.end(); ++it)
        if (it->id == id) {
            // Widened before the sign change, because negating the lowest int would overflow.
            it->count = SatAdd(it->count, -static_cast<long long>(count));
            // Erasing invalidates the iterator, so the loop must be left right after it.
            if (it->count == 0) selectedCards.erase(it);
            return;
        }
}

int DataManager::GetSelectedCardCount(int id) {
    for (const auto& c : Instance().selectedCards)
        if (c.id == id) return c.count;
    return 0;
}

}  // namespace cr
