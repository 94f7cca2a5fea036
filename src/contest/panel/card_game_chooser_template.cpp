// The stake chooser's layout: the stake slots at the top, the collection's grid in a scrolled window,
// the level sum and the confirm button.
#include "contest/panel/card_game_templates.h"
#include "contest/panel/select_card_item.h"
#include "contest/panel/selected_card_item.h"
#include "data/data_manager.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

using eng::GameObject;

namespace {

// Six slots cover the largest stake the title asks for: it names tier + 2 cards, so tier 4 gives
// 6. UpdateSelectedInfo fills these slots by index, so a larger stake would need more of them.
constexpr int kSlots = 6;

// Builds one cell for a collection card and hands its parts to the SelectCardItem that keeps them
// up to date. Each cell starts at the same spot at the top of the grid. ArrangeGrid gives it its
// real place when the chooser opens.
SelectCardItem* GridCard(eng::Transform* grid, const CardInfo& info) {
    GameObject* cell = ui::Box("SelectCard_" + std::to_string(info.id), grid, {0.5f, 1}, {0, 0}, {220, 330});
    GameObject* face = ui::Box("Card", cell->transform(), {0.5f, 1}, {0, -128}, {200, 250});
    ui::DropShadow(face, 4, 8, 0.3f);
    auto* item = cell->AddComponent<SelectCardItem>();
    item->id = info.id;
    item->info = info;
    item->card = ui::AddImage(face, info.card, eng::Color::White(), true);
    item->button = face->AddComponent<eng::Button>();
    // Created after the card art and inside the same face, so it draws over the art to mark a card
    // the player does not own.
    GameObject* mask = ui::Fill("Mask", face->transform());
    ui::AddImage(mask, "UI/Panel", eng::Color(0.1f, 0.08f, 0.18f, 0.72f));
    ui::AddImage(ui::Box("Lock", mask->transform(), {0.5f, 0.5f}, {0, 20}, {90, 90}), "Icons/Lock");
    ui::AddLabel(ui::Box("Text", mask->transform(), {0.5f, 0.5f}, {0, -55}, {190, 50}), "未拥有", 34,
                 eng::Color(0.9f, 0.9f, 0.95f), 2);
    item->mask = mask;
    // Name and count hang from the cell, not from the face, so the mask does not dim them.
    item->name = ui::TextAt("Name", cell->transform(), {0, -120}, {220, 40}, info.name, 30, ui::palette::kBrownInk);
    item->count = ui::TextAt("Count", cell->transform(), {0, -152}, {220, 36}, "数量：0", 28,
                          eng::Color(0.8f, 0.42f, 0.1f));
    return item;
}

// An empty slot is the frame with its plus sign. The chosen card lies over both as a separate
// child.
SelectedCardItem* StakeSlot(eng::Transform* row, int i) {
    // Centres the row on zero: with six slots x runs from -375 to 375 in steps of 150, which
    // leaves 14 between frames 136 wide.
    const float x = (i - (kSlots - 1) * 0.5f) * 150;
    GameObject* frame = ui::Box("Slot_" + std::to_string(i), row, {0.5f, 0.5f}, {x, 18}, {136, 170});
    ui::AddImage(frame, "UI/Frame", eng::Color(0.8f, 0.68f, 0.52f, 0.9f));
    ui::AddImage(ui::Box("Plus", frame->transform(), {0.5f, 0.5f}, {0, 0}, {56, 56}), "Icons/Plus",
                 eng::Color(0.75f, 0.6f, 0.45f));
    GameObject* g = ui::Fill("SelectedCard", frame->transform());
    // The component sits on the inner object, so switching that object off leaves the frame and
    // the plus sign visible.
    auto* slot = g->AddComponent<SelectedCardItem>();
    slot->card = ui::AddImage(g, "CardBk/Purple", eng::Color::White(), true);
    slot->button = g->AddComponent<eng::Button>();
    slot->sign = ui::AddImage(ui::Box("Sign", g->transform(), {1, 1}, {-8, -8}, {56, 56}), "CardSign/Lv1");
    slot->name =
        ui::AddLabel(ui::Box("Name", g->transform(), {0.5f, 0}, {0, -26}, {150, 40}), "", 26, ui::palette::kBrownInk, 0);
    g->SetActive(false);
    return slot;
}

}  // namespace

// Creates the chooser once and stores in the view the widgets that the mediator later fills, shows
// and hides.
void BuildChooser(CardGamePanelView* v, eng::Transform* root) {
    v->selectPanel = ui::Backdrop("SelectPanel", root, 0.6f, false);
    // The window hands its title label back through this pointer. The text built here suits tier
    // 1; OnShowSelectedPanel rewrites it for the tier being played.
    eng::Text* title = nullptr;
    GameObject* w = ui::Window("SelectContent", v->selectPanel->transform(), {0, -30}, {1010, 1700}, &title,
                              "选择3张卡片");
    v->selectContent = ui::RectOf(w);
    v->selectTitles = title;
    eng::Transform* t = w->transform();
    v->selelctCloseBtn = ui::IconButton("SelelctCloseBtn", t, {450, 800}, 110, "Red", "Icons/Close", false);

    GameObject* stake = ui::Box("Stake", t, {0.5f, 0.5f}, {0, 590}, {950, 250});
    ui::AddImage(stake, "UI/Panel", ui::palette::kWell);
    // Slots are stored from left to right, and UpdateSelectedInfo relies on that order to put the
    // chosen card i into slot i.
    for (int i = 0; i < kSlots; ++i) v->selectedCards.emplace_back(StakeSlot(stake->transform(), i));
    GameObject* def = ui::Box("DefBar", t, {0.5f, 0.5f}, {0, 425}, {420, 72});
    ui::AddImage(def, "UI/Panel", eng::Color(0.36f, 0.24f, 0.55f));
    ui::AddImage(ui::Box("Shield", def->transform(), {0, 0.5f}, {44, 0}, {60, 60}), "Icons/Star",
                 eng::Color(1, 0.85f, 0.3f));
    ui::TextAt("Label", def->transform(), {-30, 0}, {200, 60}, "防御值", 38, eng::Color::White(), 2);
    v->cardDefValue =
        ui::TextAt("CardDefValue", def->transform(), {120, 0}, {140, 60}, "0", 44, ui::palette::kGoldText, 3);

    GameObject* view = ui::Box("CardObj", t, {0.5f, 0.5f}, {0, -180}, {960, 1000});
    ui::AddImage(view, "UI/Panel", eng::Color(0.98f, 0.92f, 0.8f), true);
    view->AddComponent<eng::RectMask2D>()->padding = {0, 8, 0, 8};
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    GameObject* grid = eng::GameObject::Create<eng::RectTransform>("Grid", view->transform());
    auto* gridRt = ui::RectOf(grid);
    // The grid spans the view's width and hangs from its top edge, so a greater height extends it
    // downwards. The height of 1000 holds just until ArrangeGrid sets it from the number of rows.
    gridRt->SetAnchors({0, 1}, {1, 1});
    gridRt->SetPivot({0.5f, 1});
    gridRt->SetSizeDelta({0, 1000});
    gridRt->SetAnchoredPosition({0, 0});
    scroll->content = gridRt;
    v->cardObj = view;
    v->cardGrid = gridRt;
    // One cell is made for each card of each level, owned or not. Without a data manager the
    // chooser is still built, with an empty grid.
    if (auto* data = DataManager::TryInstance())
        for (const CardInfos& level : data->cardList.list)
            for (const CardInfo& info : level.cards)
                v->selectCards.emplace_back(GridCard(grid->transform(), info));

    v->confirmBtn = ui::LabelButton("ConfirmBtn", t, {0, -765}, {520, 140}, "Green", "开始比赛", {}, false);
    // Stays hidden until UpdateSelectedInfo finds the stake complete.
    v->confirmBtn->gameObject()->SetActive(false);
}

}  // namespace cr
