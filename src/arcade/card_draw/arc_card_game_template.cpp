/*
 * Lays out the contest entry in code: four tier cards in two rows, a line with the player's
 * holdings, a tutorial pointer and the introduction layer. TierCard fills the label and lock
 * fields of the ArcCardGame component itself and returns the button, which BuildArcCardGame stores
 * under the same index. Labels that depend on the player start empty, and ArcCardGame::UpdateState
 * fills them when the panel is shown. Fees come from the shared rules, so the card shows what a
 * press will charge.
 */
#include "arcade/card_draw/arc_card_game_template.h"

#include "shell/widgets/ui_builder.h"

namespace cr::arc {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

// One row of fixed looks per tier, stored from index 0 while tiers count from 1.
struct TierLook {
    const char* title;
    const char* opponent;
    const char* badge;
    Color color;
};

// The opponents are the contest's own; the titles and colours are the arcade's way of showing the tiers.
const TierLook kTiers[kContestTiers] = {{"新手赛", "小李", "Badge/Green", Color(0.55f, 0.86f, 0.5f)},
                                        {"进阶赛", "小刘", "Badge/Blue", Color(0.5f, 0.72f, 1.f)},
                                        {"高手赛", "小美", "Badge/Purple", Color(0.78f, 0.6f, 1.f)},
                                        {"大师赛", "小张", "Badge/Orange", Color(1.f, 0.72f, 0.35f)}};

eng::Button* TierCard(ArcCardGame* g, eng::Transform* w, int tier) {
    const TierLook& look = kTiers[tier - 1];
    // Odd tiers stand left and even ones right, with 1 and 2 in the upper row: tier 3 comes to
    // (-215, -280). Cards of 400 x 380 leave gaps of 30 across and 20 down.
    const float x = tier % 2 ? -215.f : 215.f, y = tier <= 2 ? 120.f : -280.f;
    GameObject* card = ui::Box("Mode_" + std::to_string(tier), w, {0.5f, 0.5f}, {x, y}, {400, 380});
    ui::DropShadow(card, 4, 10, 0.3f);
    ui::AddImage(card, "UI/Panel", look.color, true);
    eng::Transform* t = card->transform();
    // The cream inside greys out while the tier is closed.
    eng::Image* inner = ui::AddImage(ui::Fill("Inner", t, 12), "UI/Panel", Color(1, 0.98f, 0.93f));
    auto* button = card->AddComponent<eng::Button>();
    // The button tints only this inner panel, so the frame of 12 around it keeps the tier's colour
    // even when the tier is closed.
    button->targetGraphic = inner;
    button->colors.disabledColor = Color(0.72f, 0.7f, 0.68f, 1);
    GameObject* medal = ui::Box("Medal", t, {0.5f, 0.5f}, {0, 118}, {116, 116});
    ui::AddImage(medal, look.badge);
    ui::Label("Tier", medal->transform(), std::to_string(tier), 60, Color::White(), 4);
    ui::TextAt("Title", t, {0, 28}, {340, 60}, look.title, 46, pal::kBrownInk);
    // The stake shown is tier + 2 cards, 3 for tier 1 and 6 for tier 4. Entry needs at least tier
    // + 4 cards, so a player who may enter owns two more than the stake.
    ui::TextAt("Opponent", t, {0, -28}, {360, 46}, std::string("对手 ") + look.opponent + " · 押" + std::to_string(tier + 2) + "张",
               32, pal::kBrownInk);
    ui::Picture("Coin", t, {-52, -88}, {56, 56}, "Icons/Coin", Color::White());
    ui::TextAt("Fee", t, {28, -88}, {110, 56}, std::to_string(ContestFee(tier)), 46, pal::kGoldText, 3);
    g->needText[static_cast<size_t>(tier - 1)] = ui::TextAt("Need", t, {0, -148}, {360, 46}, "", 32, pal::kBrownInk);
    eng::Image* lock = ui::Picture("Lock", t, {140, 140}, {72, 72}, "Icons/Lock", Color::White());
    // UpdateState decides about the lock; until it has run, none is shown.
    lock->gameObject()->SetActive(false);
    g->lockMark[static_cast<size_t>(tier - 1)] = lock->gameObject();
    button->onClick.AddListener(g, [g, tier] { g->OnClick_ModeBtn(tier); });
    return button;
}

// The introduction is a layer over the whole sub-panel, its card wide enough to hide the four tiers, so
// that its button never stands beside a tier dimmed behind it.
void BuildIntro(ArcCardGame* g, eng::Transform* content) {
    GameObject* dim = ui::Box("DescMask", content, {0.5f, 0.5f}, {0, 0}, {1300, 2600});
    g->descMask = ui::AddImage(dim, "", Color(0.03f, 0.04f, 0.1f, 0.6f), true);
    // The card reaches from y -490 to 340 and 440 to each side. The tiers lie between -470 and 310
    // and within 415, so they are fully covered; moving either means checking these numbers again.
    GameObject* card = ui::Window("DescContent", dim->transform(), {0, -75}, {880, 830}, nullptr, "拍卡比赛");
    g->descContent = card->transform();
    GameObject* medal = ui::Box("Medal", card->transform(), {0.5f, 0.5f}, {0, 200}, {200, 200});
    ui::AddImage(medal, "Badge/Orange");
    ui::Label("VS", medal->transform(), "VS", 76, Color::White(), 5);
    g->descText = ui::TextAt("DescText", card->transform(), {0, -40}, {760, 200}, "", 46, pal::kBrownInk);
    g->nextBtn = ui::LabelButton("DescNextBtn", card->transform(), {0, -280}, {320, 120}, "Green", "下一步", {}, false);
    g->nextBtn->onClick.AddListener(g, [g] { g->OnClick_DescNextBtn(); });
    dim->SetActive(false);
}

}  // namespace

ArcCardGame* BuildArcCardGame(eng::Transform* window) {
    auto* g = window->gameObject()->AddComponent<ArcCardGame>();
    ui::TextAt("Lead", window, {0, 455}, {820, 60}, "选一个段位报名，赢走对手的卡牌！", 40, pal::kBrownInk);
    for (int tier = 1; tier <= kContestTiers; ++tier) g->mode[static_cast<size_t>(tier - 1)] = TierCard(g, window, tier);
    g->ownText = ui::TextAt("Own", window, {0, -530}, {820, 56}, "", 38, pal::kBrownInk);
    // The bubble sits in the gap between the lead line and the first row of tiers.
    g->guided = ui::Pointer("Guided", window, {0.5f, 0.5f}, {-215, 120}, "点这里报名新手赛！", {215, 248});
    // The layer hangs under the window's parent, since it is to cover the whole sub-panel and not
    // just the window's content.
    BuildIntro(g, window->parent());
    return g;
}

}  // namespace cr::arc
