/*
 * Keeps the contest's working copy of the card counts and the list of picked cards, and answers
 * questions about both. Awake puts the controller in the instance slot and fills the copy from the
 * data manager; Start then opens the contest. Picking a card moves one copy from cardData to
 * selectedCards, giving it back does the reverse, and both send UPDATE_SELECTED_INFO. The static
 * calls find their object through the slot, so they have an effect only while a controller is set
 * there.
 */
#include "contest/card_game_mgr.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "contest/card_character_item.h"
#include "contest/card_game_rules.h"
#include "contest/game_card_item.h"
#include "data/data_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// The pointer leads into cardData itself, so SetCardCount can write through it. Don't keep it
// across ResetCardData, which refills the vector.
CardData* FindData(int id) {
    auto* self = CardGameMgr::Instance();
    if (!self) return nullptr;
    auto it = std::find_if(self->cardData.begin(), self->cardData.end(),
                           [id](const CardData& d) { return d.id == id; });
    return it == self->cardData.end() ? nullptr : &*it;
}

// Adds up the levels: cards of levels 1, 1 and 2 give 4, and an empty list gives 0.
int DefOf(const std::vector<CardInfo>& cards) {
    int sum = 0;
    for (auto& c : cards) sum += c.lv;
    return sum;
}

}  // namespace

const char* ToString(CardGameState s) {
    // Indexed by the enum's number, so the order here must follow card_game_types.h.
    static constexpr const char* names[] = {"WAITING",       "SELECTED", "OPPONENTINFO", "PLAYERROUND",
                                            "OPPONENTROUND", "RESULT",   "NONE"};
    return names[static_cast<int>(s)];
}

const char* ToString(CardGameResult r) {
    static constexpr const char* names[] = {"WIN", "TIE", "FAIL"};
    return names[static_cast<int>(r)];
}

const char* ToString(CharacterType t) {
    return t == CharacterType::Player ? "Player" : "Opponent";
}

void CardGameMgr::Awake() {
    // The slot is set first because ResetCardData is static and returns early when Instance() is
    // null.
    eng::InstanceSlot<CardGameMgr>::Set(this);
    ResetCardData();
}

void CardGameMgr::Start() {
    Game_Ready();
    GameFacade::HideView(ViewName::TransitionPanel);
    GameFacade::Send(PNotice::GAME_INIT_COMPETE);
}

void CardGameMgr::OnDestroy() {
    // Clears the slot only if it still holds this controller, so one that has since taken its
    // place stays registered.
    if (Instance() == this) eng::InstanceSlot<CardGameMgr>::Set(nullptr);
}

int CardGameMgr::Tier() {
    auto* data = DataManager::TryInstance();
    return data ? data->CardGameMode : 1;
}

void CardGameMgr::ResetCardData() {
    auto* self = Instance();
    auto* data = DataManager::TryInstance();
    if (!self) return;
    // Cleared even when there is no data manager; GetCardCount then answers 0 for every id.
    self->cardData.clear();
    if (data) self->cardData = data->cardDataList.data;  // value copies: the save never changes here
}

bool CardGameMgr::CompareState(CardGameState s) {
    auto* self = Instance();
    return self && self->state == s;
}

int CardGameMgr::NeedCardCount() {
    return Tier() + 3;
}

int CardGameMgr::GetCardCount(int id) {
    auto* d = FindData(id);
    return d ? d->count : 0;
}

void CardGameMgr::SetCardCount(int id, int count) {
    if (auto* d = FindData(id)) d->count = count;
}

void CardGameMgr::AddSelectedCard(const CardInfo& info) {
    auto* self = Instance();
    if (!self) return;
    self->selectedCards.push_back(info);
    SetCardCount(info.id, GetCardCount(info.id) - 1);
    GameFacade::Send(PNotice::UPDATE_SELECTED_INFO);
}

void CardGameMgr::RemooveSelectedCard(const CardInfo& info) {
    auto* self = Instance();
    if (!self) return;
    auto& cards = self->selectedCards;
    // Matches by id alone, so with several copies picked the earliest one goes and the others keep
    // their order.
    auto it = std::find_if(cards.begin(), cards.end(), [&](const CardInfo& c) { return c.id == info.id; });
    if (it == cards.end()) return;  // never picked: no copy to give back
    cards.erase(it);
    SetCardCount(info.id, GetCardCount(info.id) + 1);
    GameFacade::Send(PNotice::UPDATE_SELECTED_INFO);
}

CardInfo CardGameMgr::GetSelectedCard(int index) {
    auto* self = Instance();
    if (!self || index < 0 || index >= static_cast<int>(self->selectedCards.size())) return CardInfo();
    return self->selectedCards[static_cast<size_t>(index)];
}

int CardGameMgr::SelectedCards() {
    auto* self = Instance();
    return self ? static_cast<int>(self->selectedCards.size()) : 0;
}

int CardGameMgr::GetPlayerCardDef() {
    auto* self = Instance();
    return self ? DefOf(self->selectedCards) : 0;
}

int CardGameMgr::GetOpponentCardDef() {
    auto* self = Instance();
    return self ? DefOf(self->opponentCards) : 0;
}

bool CardGameMgr::SelectedCompleted() {
    int tier = Tier();
    if (!contest::RulesForTier(tier)) return false;
    // Tier 1 needs 3 cards (3 > 2) and tier 4 needs 6 (6 > 5), which equals the stake in
    // TierRules.
    return SelectedCards() > tier + 1;
}

CharacterType CardGameMgr::SlappingSide() const {
    return state == CardGameState::PLAYERROUND ? CharacterType::Player : CharacterType::Opponent;
}

std::string CardGameMgr::DescribeJson() const {
    nlohmann::ordered_json j;
    j["state"] = ToString(state);
    j["PlayerCards"] = PlayerCards;
    j["OpponentCards"] = OpponentCards;
    j["prob_Extra"] = prob_Extra;
    j["Rounds"] = Rounds;
    return j.dump();
}

}  // namespace cr
