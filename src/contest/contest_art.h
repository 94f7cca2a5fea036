#pragma once
// The contest's look, made in code: the table card's model and surfaces, the seated characters' animator
// controller (a seated rest and the slap on the trigger "Clap"), and the four opponents' looks.
#include <memory>
#include <string>

#include "contest/card_game_types.h"
#include "data/config_records.h"
#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/render/material.h"
#include "services/characters/character_model.h"

namespace cr::contest {

// Table card size (world units): width across, length along its local z (the spin axis), thickness.
inline constexpr float kCardW = 0.44f;
inline constexpr float kCardL = 0.6f;
inline constexpr float kCardT = 0.02f;

// The card body's surface for a card's `material` ("CardMat/Lv3"): a colour by the level in the name.
std::shared_ptr<eng::Material> CardMaterial(const std::string& material);
// The card back of a side: blue for the player, red for the opponent.
const char* CardBack(CharacterType side);
// Builds the template "Contest/GameCard": a thin body with the back on top and the face below.
void BuildGameCard(eng::GameObject* root);
// Shows `card` on a built table card: its face, its side's back, its level stars.
void DressTableCard(eng::GameObject* root, const CardInfo& card, CharacterType side);

// The seated characters' controller: "Sit" (default, a breathing rest with the hands on the table) and
// "Clap" (the slap), reached from any state by the trigger "Clap" and back to "Sit" at its end.
std::shared_ptr<eng::AnimatorController> SeatedController();
// The opponent of tier 1 to 4 (小李, 小刘, 小美, 小张).
CharacterLook OpponentLook(int tier);

}  // namespace cr::contest
