#pragma once
// The outfit of each character of the roster: hat or helmet, what it holds, and its details.
#include "services/characters/character_model.h"

namespace cr::outfits {

void Default(CharacterModel& m);
void Ninja(CharacterModel& m);
void Pirate(CharacterModel& m);
void Knight(CharacterModel& m);
void Cowboy(CharacterModel& m);
void Samurai(CharacterModel& m);
void Astronaut(CharacterModel& m);
void Wizard(CharacterModel& m);
void Viking(CharacterModel& m);
void Robot(CharacterModel& m);
void King(CharacterModel& m);

}  // namespace cr::outfits
