#pragma once
// One card lying on the contest table: it rolls its own flip on each slap, jumps and spins, and goes to
// the side that flipped it.
#include <vector>

#include "contest/card_game_types.h"
#include "data/config_records.h"
#include "platform/core/core.h"
#include "platform/render/mesh_renderer.h"

namespace cr {

class GameCardItem : public eng::Component {
public:
    const char* TypeName() const override { return "GameCardItem"; }
    std::string DescribeJson() const override;

    // The card, the side that staked it and its table slot.
    void Init(const CardInfo& card, CharacterType character, eng::Transform* point);
    // One slap: `force` and `extra` in percentage points, the slapping side, and whether this card is the
    // last of the table list (its landing runs the controller's Game_Check).
    void Flop(float force, float extra, CharacterType character, bool ended);
    // Hands a flipped card to the slapping side.
    void Take();

    GAMECARD_STATE state = GAMECARD_STATE::FRONT;
    CharacterType holder = CharacterType::Player;
    eng::Ref<eng::MeshRenderer> renderer;
    eng::Vector3 vector_Init{0, 0, 0};
    eng::Vector3 vector_Rota{0, 0, 0};
    eng::Vector3 vector_FlopPos{0, 0, 0};
    eng::Vector3 vector_FlopRot{0, 0, 0};
    float prob_Base = 15;
    std::vector<float> probs{0, 100};
    CardInfo info;

    // The log line of a roll: "成功，概率…" or "失败，概率…".
    static std::string FlopLine(bool flipped, float chance, float base, float force, float side, float extra);

private:
    void Landed(bool ended);
    void Arrived(CharacterType side);
};

}  // namespace cr
