#pragma once
// The arcade progress record, stored as JSON under "ArcData". The two base values and the four band
// queues are not part of the stored form: the queues start empty after every load.
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "data/json_fwd.h"

namespace cr {

// Kind of a carried or piled arcade item.
enum class COT { Cube = 0, Card = 1, Monster = 2, MonsterCard = 3, GoldMonsterCard = 4 };

// The stored copy of a carried or piled item.
struct SCarryObject {
    COT cot = COT::Cube;
    int lv = 0;
    int value = 0;  // sale value in coins
    std::string monsterName;

    SCarryObject() = default;
    SCarryObject(COT cot_, int lv_, int value_, std::string monsterName_ = {})
        : cot(cot_), lv(lv_), value(value_), monsterName(std::move(monsterName_)) {}

    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("cot", s.cot);
        v("lv", s.lv);
        v("value", s.value);
        v("monsterName", s.monsterName);
    }
};

struct ArcDataModel {
    int playerSpeedLv = 0;
    float arcPlayerMoveSpeedBase = 5;  // world units per second; fixed, not stored
    int playerCapLv = 0;
    int arcPlayerCapBase = 3;  // fixed, not stored
    int playerSellLv = 0;      // added to the price of every sold prop
    int cardProLv = 0;
    int modelProLv = 0;
    int conProLv = 0;
    int coins = 4;  // stored only: the arcade spends the player's global coins
    int cardBandLv = 0;
    int monsterBandLv = 0;
    int CardBandUnLockCoinNum = 0;
    int MonsterBandUnLockCoinNum = 0;
    int ConnectBandUnLockCoinNum = 0;
    bool cardBandOnLock = true;
    bool monsterBandOnLock = true;
    bool connectBandOnLock = true;
    int decorLeftLv = 0;
    int decorLeftCoinNum = 0;
    int decorMiddleLv = 0;
    int decorMiddleCoinNum = 0;
    bool fortuneWheelOnLock = true;
    int fortuneWheelCoinNum = 0;
    int oriPointNum = 0;  // collect points on the main pile
    int reWardPointNum = 0;
    int lotteryPointNum = 0;
    int cardBandProductNum = 0;
    int truckCoinsNum = 0;
    std::deque<SCarryObject> monsterBandProductNum;
    std::deque<SCarryObject> connectBandProduct;
    std::deque<SCarryObject> connectBandCards;
    std::deque<SCarryObject> connectBandMonsters;
    bool scooterOnLock = true;
    int scooterCoinNum = 0;
    int prop_Lv1 = 11;
    int prop_Lv2 = 1;
    int prop_Lv3 = 1;

    // Walking speed: +5 % of the base per speed level, then x1.5 on the unlocked scooter.
    float ArcPlayerMoveSpeed() const;
    // Collect points the avatar may carry at once.
    int ArcPlayerCap() const;
    // The level field of upgrade `type` (1 speed, 2 capacity, 3 sell price; any other reads as speed) and the
    // price of the level after `level`: 50, 150 or 20 coins times the level it reaches.
    int& UpgradeLv(int type);
    int UpgradeLv(int type) const { return const_cast<ArcDataModel*>(this)->UpgradeLv(type); }
    static int UpgradePrice(int type, int level);

    // Highest upgrade level and highest count or coins of a stored integer.
    static constexpr int kMaxLevel = 10000000;
    static constexpr int kMaxCount = 1000000000;
    // The range a load accepts for the stored integer `name`: the upgrade levels that feed the speed and
    // capacity formulas to kMaxLevel, the rest (counts and coins) to kMaxCount.
    static std::pair<int, int> Range(std::string_view name);
    // Adds `n` to a stored integer (`arc.Raise(arc.oriPointNum, 3)`), held within its Range.
    void Raise(int& field, long long n);
    // Every stored integer is a level, a count or coins paid: one below 0 or above its highest is brought
    // back into range and reported.
    void Repair(json::Issues& issues, const std::string& path);

    // The stored members only.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("playerSpeedLv", s.playerSpeedLv);
        v("playerCapLv", s.playerCapLv);
        v("playerSellLv", s.playerSellLv);
        v("cardProLv", s.cardProLv);
        v("modelProLv", s.modelProLv);
        v("conProLv", s.conProLv);
        v("coins", s.coins);
        v("cardBandLv", s.cardBandLv);
        v("monsterBandLv", s.monsterBandLv);
        v("CardBandUnLockCoinNum", s.CardBandUnLockCoinNum);
        v("MonsterBandUnLockCoinNum", s.MonsterBandUnLockCoinNum);
        v("ConnectBandUnLockCoinNum", s.ConnectBandUnLockCoinNum);
        v("cardBandOnLock", s.cardBandOnLock);
        v("monsterBandOnLock", s.monsterBandOnLock);
        v("connectBandOnLock", s.connectBandOnLock);
        v("decorLeftLv", s.decorLeftLv);
        v("decorLeftCoinNum", s.decorLeftCoinNum);
        v("decorMiddleLv", s.decorMiddleLv);
        v("decorMiddleCoinNum", s.decorMiddleCoinNum);
        v("fortuneWheelOnLock", s.fortuneWheelOnLock);
        v("fortuneWheelCoinNum", s.fortuneWheelCoinNum);
        v("oriPointNum", s.oriPointNum);
        v("reWardPointNum", s.reWardPointNum);
        v("lotteryPointNum", s.lotteryPointNum);
        v("cardBandProductNum", s.cardBandProductNum);
        v("truckCoinsNum", s.truckCoinsNum);
        v("scooterOnLock", s.scooterOnLock);
        v("scooterCoinNum", s.scooterCoinNum);
        v("prop_Lv1", s.prop_Lv1);
        v("prop_Lv2", s.prop_Lv2);
        v("prop_Lv3", s.prop_Lv3);
    }
};

}  // namespace cr

template <>
struct cr::json::EnumMax<cr::COT> {
    static constexpr int value = 4;
};
