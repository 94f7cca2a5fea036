#pragma once
// Records of the shipped configuration tables and of the card collection. Fields are in declaration
// order, which is also the order of their JSON members. Picture fields hold display-asset paths
// ("CardFace/101", "CardSign/Lv1", "CardMat/Lv1", ...), so a record copied into the save keeps its pictures.
#include <string>
#include <vector>

#include "data/json_fwd.h"

namespace cr {

// How a locked item is unlocked.
enum class LockType { None = 0, Video = 1, Coin = 2, Mission = 3 };
// The name the automation driver shows for a lock type ("None" for any other value).
const char* LockName(LockType t);

struct CardInfo {
    std::string name;
    std::string card;      // card face
    std::string sign;      // small emblem on card holders and slots
    std::string material;  // surface of the contest's 3D card
    int lv = 0;            // 1 to 5
    int id = 0;            // lv * 100 + number within the level
    int price = 0;         // power in battles and boss levels, base of the pick-up cost
    int hp = 0;
    int atk = 0;
    int def = 0;
    int temp = 0;         // run-time scratch: the current pick-up cost
    bool kgShow = false;  // restricted: drawn and shown only while the host's reward flag is on

    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("name", s.name);
        v("card", s.card);
        v("sign", s.sign);
        v("material", s.material);
        v("lv", s.lv);
        v("id", s.id);
        v("price", s.price);
        v("hp", s.hp);
        v("atk", s.atk);
        v("def", s.def);
        v("temp", s.temp);
        v("kgShow", s.kgShow);
    }
};

struct CardInfos {
    std::string name;
    std::vector<CardInfo> cards;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("name", s.name);
        v("cards", s.cards);
    }
};

// Entry k holds the cards of level k + 1.
struct CardList {
    std::vector<CardInfos> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

struct CharacterInfo {
    std::string name;  // the first, free character is "Default"
    int attackBuff = 0;
    LockType lockType = LockType::None;
    int cost = 0;
    bool lockState = true;  // true while locked
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("name", s.name);
        v("attackBuff", s.attackBuff);
        v("lockType", s.lockType);
        v("cost", s.cost);
        v("lockState", s.lockState);
    }
};

struct CharacterList {
    std::vector<CharacterInfo> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

struct MonsterInfo {
    int idx = 0;
    std::string name;    // model name
    std::string CNname;  // display name
    int value = 0;
    bool onLock = false;  // true while not yet collected
    std::string normalMat;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("idx", s.idx);
        v("name", s.name);
        v("CNname", s.CNname);
        v("value", s.value);
        v("onLock", s.onLock);
        v("normalMat", s.normalMat);
    }
};

struct MonsterList {
    std::vector<MonsterInfo> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

struct BossInfo {
    int idx = 0;    // MonsterInfo.idx of the boss's monster
    int value = 0;  // not read by any boss fight
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("idx", s.idx);
        v("value", s.value);
    }
};

// In boss order.
struct BossMonsterList {
    std::vector<BossInfo> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

struct MonsterSkinInfo {
    int idx = 0;
    std::vector<std::string> skinPart;
    std::string chestAni;
    bool onLock = true;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("idx", s.idx);
        v("skinPart", s.skinPart);
        v("chestAni", s.chestAni);
        v("onLock", s.onLock);
    }
};

struct MonsterSkinList {
    std::vector<MonsterSkinInfo> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

struct MissionInfo {
    std::string name;  // the task key this mission counts
    std::string title;
    std::string describe;
    int targetNum = 0;
    int currentNum = 0;
    bool finish = false;  // reward claimed

    // Progress stays within 0..targetNum.
    void IncreaseTaskProgress(int n);
    bool Ready() const { return currentNum >= targetNum; }

    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("name", s.name);
        v("title", s.title);
        v("describe", s.describe);
        v("targetNum", s.targetNum);
        v("currentNum", s.currentNum);
        v("finish", s.finish);
    }
};

// The pool active missions are drawn from.
struct MissionList {
    std::vector<MissionInfo> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

struct BadgeInfo {
    std::string name;
    bool onLock = false;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("name", s.name);
        v("onLock", s.onLock);
    }
};

struct BadgeList {
    std::vector<BadgeInfo> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

struct CardFrameInfo {
    std::string name;
    bool onLock = true;
    LockType lockType = LockType::None;
    int cost = 0;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("name", s.name);
        v("onLock", s.onLock);
        v("lockType", s.lockType);
        v("cost", s.cost);
    }
};

struct CardFrameList {
    std::vector<CardFrameInfo> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

// One upgrade step of an arcade attribute.
struct ArcUpdateLv {
    int cost = 0;
    float buff = 0;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("cost", s.cost);
        v("buff", s.buff);
    }
};

// Indexed by upgrade level.
struct ArcUpdateLvConfig {
    std::vector<ArcUpdateLv> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

// One level of an arcade item.
struct LAP {
    int lv = 0;
    int price = 0;
    std::string itemName;  // scene object shown for this level
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("lv", s.lv);
        v("price", s.price);
        v("itemName", s.itemName);
    }
};

// Indexed by level.
struct ArcSellLvAndPrice {
    std::vector<LAP> list;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("list", s.list);
    }
};

// One entry of the player's card collection.
struct CardData {
    int id = 0;
    int count = 0;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("id", s.id);
        v("count", s.count);
    }
};

struct CardDataList {
    std::vector<CardData> data;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("data", s.data);
    }
};

}  // namespace cr

template <>
struct cr::json::EnumMax<cr::LockType> {
    static constexpr int value = 3;
};
