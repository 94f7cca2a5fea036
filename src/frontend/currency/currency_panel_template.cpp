// The currency bar's template on the 1080 x 1920 canvas: a translucent bar along the top holding the
// money counter and, below it, either ten card slots or the power counter; the large card, its glow and
// the bonus title sit in the middle of the screen, hidden until a card is picked.
#include "frontend/currency/currency_panel_view.h"
#include "shell/widgets/ui_builder.h"
#include "shell/widgets/ui_particle_burst.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

// Slot size and gap in canvas units. A flying card ends at 0.6 of 160 x 200, which is 96 x 120, so
// a change here calls for a look at that scale too.
constexpr float kSlotW = 92, kSlotH = 115, kSlotGap = 10;

// Builds the coin counter and stores its text and particle burst in the view. The "0" is only a
// starting text.
void BuildMoney(CurrencyPanelView* v, eng::Transform* bar) {
    GameObject* money = ui::Box("Money", bar, {0.5f, 1}, {0, -80}, {380, 100});
    ui::AddImage(money, "UI/Panel", Color(0.08f, 0.06f, 0.18f, 0.7f));
    GameObject* icon = ui::Box("MoneyIcon", money->transform(), {0, 0.5f}, {15, 0}, {110, 110});
    ui::AddImage(icon, "Icons/Coin");
    v->currencyText =
        ui::AddLabel(ui::Box("CurrencyText", money->transform(), {0.5f, 0.5f}, {40, 0}, {250, 90}), "0", 60,
                     pal::kGoldText, 3);
    // The burst is a child of the coin icon and centred on it, so it moves along with the coin if
    // the counter is laid out anew.
    v->moneySplash = ui::Box("MoneySplash", icon->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10})
                         ->AddComponent<UIParticleBurst>();
    v->moneySplash->count = 10, v->moneySplash->distance = 150, v->moneySplash->size = 48;
}

// Lays the sockets out in one centred row. This row and the power counter use the same offset in
// the bar and nothing here hides either, so whoever shows the panel has to pick one.
void BuildSlots(CurrencyPanelView* v, eng::Transform* bar) {
    GameObject* cards = ui::Box("Cards", bar, {0.5f, 1}, {0, -215}, {1060, kSlotH + 20});
    v->cards = cards;
    GameObject* content = ui::Fill("CardContent", cards->transform());
    v->cardContent = content->transform();
    // Ten slots and nine gaps: 10 * 92 + 9 * 10 = 1010, which fits the 1060 wide box with 25 to
    // spare on each side.
    const float width = kCurrencyCardSlots * kSlotW + (kCurrencyCardSlots - 1) * kSlotGap;
    for (int i = 0; i < kCurrencyCardSlots; ++i) {
        // Centre of slot i, counted from the middle of the row: slot 0 sits at -505 + 46 = -459,
        // each next one is 102 further, and slot 9 ends up at 459.
        float x = -width / 2 + kSlotW / 2 + static_cast<float>(i) * (kSlotW + kSlotGap);
        // An empty socket stays visible; the slot's card image shows once a card lands in it.
        GameObject* socket = ui::Box("Socket" + std::to_string(i), content->transform(), {0.5f, 0.5f}, {x, 0},
                                     {kSlotW, kSlotH});
        ui::AddImage(socket, "UI/Panel", Color(1, 1, 1, 0.18f));
        ui::AddImage(ui::Box("Mark", socket->transform(), {0.5f, 0.5f}, {0, 4}, {44, 44}), "Icons/Star",
                     Color(1, 1, 1, 0.22f));
        GameObject* slot = ui::Fill("CardItem" + std::to_string(i), socket->transform(), 2);
        // The order of this list is the fill order: the pickup uses the number of held cards as an
        // index into it, so slots must be added from left to right.
        v->cardItems.emplace_back(ui::AddImage(slot, ""));
    }
}

void BuildPower(CurrencyPanelView* v, eng::Transform* bar) {
    GameObject* power = ui::Box("Power", bar, {0.5f, 1}, {0, -215}, {420, 110});
    ui::AddImage(power, "UI/Panel", Color(0.55f, 0.12f, 0.2f, 0.85f));
    // The star is also the target of the flight on boss levels. A card scaled to 0.35 measures 56
    // x 70 there and fits inside its 96 x 96 box.
    GameObject* pos = ui::Box("PowerPos", power->transform(), {0, 0.5f}, {65, 0}, {96, 96});
    ui::AddImage(pos, "Icons/Star");
    v->powerPos = pos->transform();
    ui::AddLabel(ui::Box("PowerLabel", power->transform(), {0.5f, 0.5f}, {-5, 0}, {120, 80}), "战力", 44,
                 Color::White(), 3);
    v->powerText = ui::AddLabel(ui::Box("PowerText", power->transform(), {1, 0.5f}, {-85, 0}, {150, 90}), "0",
                                60, pal::kGoldText, 3);
    v->power = power;
}

// Builds the pieces shown in the middle of the screen. They hang on the root rather than on the
// bar, because their centre anchors refer to the parent's rectangle.
void BuildPickup(CurrencyPanelView* v, eng::Transform* root) {
    GameObject* effect = ui::Box("EffectObj", root, {0.5f, 0.5f}, {0, 50}, {640, 640});
    ui::AddImage(effect, "Fx/Sparkle", Color(1, 0.9f, 0.4f, 0.85f));
    ui::AddImage(ui::Fill("Glow", effect->transform(), 90), "Fx/Particle", Color(1, 0.95f, 0.6f, 0.9f));
    v->effectObj = effect;
    // The banner's shadow goes inside the title so that both hide together.
    GameObject* title = ui::Box("TitleObj", root, {0.5f, 0.5f}, {0, 520}, {760, 140});
    GameObject* banner = ui::Fill("Banner", title->transform());
    ui::DropShadow(banner, 6, 12, 0.35f);
    ui::AddImage(banner, "Button/Purple");
    ui::Label("Text", banner->transform(), "幸运加成：卡牌升级！", 64, pal::kGoldText, 4);
    v->titleObj = title;
    // The glow and the card share the offset (0, 50), and OnGetCurCard puts the card back to the
    // same numbers before each pickup, so change them together. At its pickup scale of 2 the card
    // is 320 x 400, inside the 640 x 640 glow.
    GameObject* card = ui::Box("CardRenderer", root, {0.5f, 0.5f}, {0, 50}, {160, 200});
    v->cardRenderer = ui::AddImage(card, "");
    // All three start hidden; the pickup code switches them on when needed and off again by the
    // end of the flight.
    for (GameObject* g : {effect, title, card}) g->SetActive(false);
}

}  // namespace

void BuildCurrencyPanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    // The view comes first because each builder below writes the references it creates into it.
    auto* v = root->AddComponent<CurrencyPanelView>();
    v->canvasLayer = 1;
    GameObject* bar = ui::Box("Bar", root->transform(), {0.5f, 1}, {0, -150}, {1080, 300});
    ui::AddImage(bar, "", Color(0.06f, 0.04f, 0.14f, 0.45f));
    BuildMoney(v, bar->transform());
    BuildSlots(v, bar->transform());
    BuildPower(v, bar->transform());
    BuildPickup(v, root->transform());
}

}  // namespace cr
