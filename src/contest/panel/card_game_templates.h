#pragma once
// The parts of the contest screen's template, each built under the panel's root in drawing order.
#include "contest/panel/card_game_panel_view.h"

namespace cr {

void BuildPlayArea(CardGamePanelView* v, eng::Transform* root);
void BuildChooser(CardGamePanelView* v, eng::Transform* root);
void BuildInfoCard(CardGamePanelView* v, eng::Transform* root);
void BuildResultScreen(CardGamePanelView* v, eng::Transform* root);
void BuildRewardOffer(CardGamePanelView* v, eng::Transform* root);
void BuildTutorial(CardGamePanelView* v, eng::Transform* root);
// The force meter: a bar 28 units wide and 500 high with its zones and hand, under `parent` at `pos`.
ForceItem* BuildForceMeter(eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos);

}  // namespace cr
