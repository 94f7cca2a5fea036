/*
 * Works out where the n-th piece of a pile sits and turns what a closing band still holds into
 * stored records. The placement functions depend on nothing but their arguments. Piles come in
 * bottom first and are queued top first through AppendTopFirst, so the front of each stored run is
 * the item that lay on top.
 */
#include "arcade/bands/band_rules.h"

#include <algorithm>

namespace cr::band {

namespace {

float F(int v) {
    return static_cast<float>(v);
}

template <class T>
void AppendTopFirst(const std::vector<T>& bottomFirst, std::deque<T>& queue) {
    for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) queue.push_back(*it);
}

}  // namespace

// The remainder picks one of four corners and n / 4 the layer. For n = 5, c is 1 and the layer 1,
// so the piece goes to (0, 2, 0).
PilePlace CardInputPlace(int n) {
    const int c = n % 4;
    return {eng::Vector3(0.25f, 4.96f, 0.25f) * kPieceUnit,
            {c == 0 || c == 2 ? -0.25f : 0.f, F(n / 4) * 4 - 2, c == 0 || c == 1 ? 0.f : -0.25f}};
}

// For n = 6, c is 2 and the layer 1, which gives (-0.125, 0.25, -0.375) at scale 1.
PilePlace MonsterInputPlace(int n) {
    const int c = n % 4;
    return {eng::Vector3(0.25f) * kPieceUnit,
            {c == 1 || c == 3 ? 0.125f : -0.125f, F(n / 4) * 0.25f, c == 0 || c == 1 ? -0.125f : -0.375f}};
}

eng::Vector3 OutputPilePlace(eng::Vector3 base, int k) {
    return base + eng::Vector3(0, 1, 0) * (0.07f * F(k));
}

eng::Vector3 ConnectPilePlace(int k) {
    return {0, 0.05f * F(k), 0};
}

eng::Vector3 PlacedPropPlace(int n) {
    return {0, F(n) * 0.05f, -0.25f};
}

int CardBandStored(const BandContents& c) {
    // Added up in long long so that large counts cannot overflow before the cap is applied.
    const long long n = static_cast<long long>(c.output.size()) +
                        static_cast<long long>(c.onTheirWay.size()) + c.waitingInput + c.making;
    return static_cast<int>(std::min<long long>(n, ArcDataModel::kMaxCount));
}

void StoreMonsterBand(const BandContents& c, std::deque<SCarryObject>& queue) {
    AppendTopFirst(c.output, queue);
    for (const SCarryObject& item : c.onTheirWay) queue.push_back(item);
    for (int i = 0; i < c.waitingInput + c.making; ++i) queue.emplace_back(COT::Card, 2, 15, "Purplemonster");
}

SCarryObject JoinedProduct(const SCarryObject& monster) {
    return {COT::Card, 3, 30, monster.monsterName};
}

void StoreConnectBand(const ConnectContents& c, ArcDataModel& record) {
    AppendTopFirst(c.output, record.connectBandProduct);
    for (const SCarryObject& item : c.onTheirWay) record.connectBandProduct.push_back(item);
    if (c.making) record.connectBandProduct.push_back(JoinedProduct(*c.making));
    // Waiting pairs become finished products, popped from the tops of both sides.
    std::vector<SCarryObject> cards = c.cards, monsters = c.monsters;
    // With 3 cards and 2 monsters this makes two products and leaves the bottom card for the card
    // queue. The name is read before the monster is popped.
    while (!cards.empty() && !monsters.empty()) {
        record.connectBandProduct.push_back(JoinedProduct(monsters.back()));
        cards.pop_back();
        monsters.pop_back();
    }
    AppendTopFirst(cards, record.connectBandCards);
    AppendTopFirst(monsters, record.connectBandMonsters);
}

std::string ShortageLine(size_t cards, size_t monsters) {
    return "原料不足，无法工作" + std::to_string(cards) + "  " + std::to_string(monsters);
}

}  // namespace cr::band
