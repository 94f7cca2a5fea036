#pragma once
// The card-slap contest's controller: the state, the two stakes, the cards on the table and the win
// counters; it runs the turn cycle with timed steps (delayed calls it owns, so a scene switch cancels
// them), plays the opponent, decides the result, and drives the contest panel by notifications only.
#include <string>
#include <vector>

#include "contest/card_game_types.h"
#include "data/config_records.h"
#include "platform/core/core.h"

namespace cr {

class CardCharacterItem;
class GameCardItem;

class CardGameMgr : public eng::Component {
public:
    const char* TypeName() const override { return "CardGameMgr"; }
    std::string DescribeJson() const override;
    // The live controller (set when its scene object is created); null outside the contest.
    static CardGameMgr* Instance() { return eng::InstanceSlot<CardGameMgr>::Get(); }

    // The tier, `CardGameMode` of the data manager (1 when there is none).
    static int Tier();
    // Static operations act on Instance; without one they answer 0 / false / an empty card.
    static void ResetCardData();
    static bool CompareState(CardGameState s);
    static int NeedCardCount();
    static int GetCardCount(int id);
    static void SetCardCount(int id, int count);
    static void AddSelectedCard(const CardInfo& info);
    static void RemooveSelectedCard(const CardInfo& info);
    static CardInfo GetSelectedCard(int index);
    static int SelectedCards();
    static int GetPlayerCardDef();
    static int GetOpponentCardDef();
    static bool SelectedCompleted();

    // The contest flow (card_game_turns.cpp).
    void Game_Ready();
    void Game_Info();
    void Game_Start();
    void Game_Round();
    void Game_Play(float force);
    void Game_Flop(float force);
    void Game_Check();

    // The side whose turn it is (Player in PLAYERROUND, else Opponent).
    CharacterType SlappingSide() const;
    // A slap has started and its turn has not passed yet.
    bool SlapInFlight() const { return slapInFlight_; }

    CardGameState state = CardGameState::NONE;
    CardGameResult result = CardGameResult::WIN;
    std::vector<CardData> cardData;
    std::vector<CardInfo> selectedCards;
    std::vector<CardInfo> opponentCards;
    std::vector<eng::Ref<GameCardItem>> gameCards;
    eng::Ref<CardCharacterItem> player, opponent;
    float prob_Extra = 0;
    int Rounds = 0;
    // Cards taken by each side in this contest (kept per controller, not as globals).
    int PlayerCards = 0;
    int OpponentCards = 0;
    std::vector<float> opponentForce;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClearTable();
    void EndOrPassTurn();
    void SetUpCharacters();
    bool slapInFlight_ = false;
};

}  // namespace cr
