// The chest overlay's template on the 1080 x 1920 canvas: the keys banner at the top, the reward caption
// above the card, the tap-to-unlock area over the chest with its hint, the claim button and the
// one-more-chest offer at the bottom, and the close button in the top corner.
#include "runner/chest/chest_panel_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
namespace pal = ui::palette;

// A panel part that is shown and hidden as one: its shadow and face live inside `name`'s object, so
// hiding the part hides its shadow too. Returns the face.
GameObject* Part(const std::string& name, Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                 eng::Vector2 size, float shadow = 8) {
    // The box named `name` carries the anchor, position and size, and the face only fills it. Code
    // that needs the whole part, to hide it or to make it a button, therefore goes through the
    // face's parent. The default shadow of 8 is passed on as 6 and 12.
    GameObject* part = ui::Box(name, parent, anchor, pos, size);
    GameObject* face = ui::Fill("Face", part->transform());
    ui::DropShadow(face, shadow * 0.75f, shadow * 1.5f, 0.35f);
    return face;
}

// A button whose whole part takes the press; the face shows it.
eng::Button* PartButton(GameObject* face, const char* color) {
    auto* image = ui::AddImage(face, std::string("Button/") + color, Color::White(), true);
    // The button sits on the face's parent, so the face must be one that Part returned. The
    // pressed tint still acts on the face, through targetGraphic.
    auto* b = face->transform()->parent()->gameObject()->AddComponent<eng::Button>();
    b->targetGraphic = image;
    b->colors.pressedColor = Color(0.8f, 0.8f, 0.8f, 1);
    return b;
}

// Anchors the button to the middle of its parent's bottom edge, so pos.y is measured upwards from
// there.
eng::Button* BigButton(const char* name, Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                       const char* color, const char* caption, const char* icon = nullptr) {
    GameObject* face = Part(name, parent, {0.5f, 0}, pos, size);
    eng::Button* b = PartButton(face, color);
    float textX = 0;
    if (icon) {
        // The icon is sized from the button's height to stay in proportion: a height of 160 gives
        // a square of 105.6, placed 99.2 in from the left edge.
        ui::AddImage(ui::Box("Icon", face->transform(), {0, 0.5f}, {size.y * 0.62f, 4},
                             {size.y * 0.66f, size.y * 0.66f}),
                     icon);
        // Shifts the caption right to make room for the icon, by 48 on a button 160 high; without
        // an icon it stays centred.
        textX = size.y * 0.3f;
    }
    ui::AddLabel(ui::Box("Text", face->transform(), {0.5f, 0.5f}, {textX, 4}, {size.x - 40, size.y}), caption,
                 64, Color::White(), 5);
    return b;
}

void BuildKeysBanner(ChestPanelView* v, Transform* root) {
    GameObject* banner = Part("Unlocked", root, {0.5f, 1}, {0, -100}, {600, 110}, 6);
    ui::AddImage(banner, "UI/Panel", pal::kPanelDark);
    for (int i = 0; i < 4; ++i) {
        GameObject* key =
            ui::Box("Key" + std::to_string(i), banner->transform(), {0, 0.5f}, {70.f + i * 78, 0}, {76, 76});
        v->keyIcons[static_cast<size_t>(i)] = ui::AddImage(key, "Icons/Key", ChestPanelView::kKeyHeld);
    }
    v->keysText = ui::AddLabel(ui::Box("Text", banner->transform(), {1, 0.5f}, {-140, 0}, {260, 90}),
                               ChestPanelView::kKeysHeldText, 46, pal::kGoldText, 3);
    v->unlocked = banner->transform()->parent()->gameObject();
}

void BuildItemTitle(ChestPanelView* v, Transform* root) {
    // Between the key banner and the won card's big name, clear of both.
    GameObject* title = Part("ItemTitle", root, {0.5f, 1}, {0, -232}, {820, 140});
    ui::AddImage(title, "Button/Orange");
    ui::AddImage(ui::Box("StarL", title->transform(), {0, 0.5f}, {30, 40}, {120, 120}), "Icons/Star");
    ui::AddImage(ui::Box("StarR", title->transform(), {1, 0.5f}, {-30, 40}, {120, 120}), "Icons/Star");
    ui::AddLabel(ui::Fill("Text", title->transform(), 10), "恭喜获得新卡牌", 72, Color::White(), 5);
    v->itemTitle = title->transform()->parent();
}

void BuildTapToUnLock(ChestPanelView* v, Transform* root) {
    GameObject* area = ui::Fill("TapToUnLock", root);
    // With alpha 0 the image draws nothing; it gives the button a surface as large as the whole
    // overlay.
    ui::AddImage(area, "UI/RoundRect", Color(1, 1, 1, 0), true);
    v->tapToUnLock = area->AddComponent<eng::Button>();
    GameObject* hint = ui::Box("Hint", area->transform(), {0.5f, 0}, {0, 220}, {720, 150});
    ui::AddImage(hint, "UI/Panel", pal::kPanelDark);
    ui::AddImage(ui::Box("Key", hint->transform(), {0, 0.5f}, {90, 0}, {110, 110}), "Icons/Key",
                 Color(1, 0.84f, 0.3f));
    ui::AddLabel(ui::Box("Text", hint->transform(), {0.5f, 0.5f}, {50, 0}, {560, 130}), "点击开启宝箱", 66,
                 pal::kGoldText, 4);
    // The hand hangs from the area and not from the hint, so movement applied to tapHint leaves it
    // still.
    GameObject* hand = ui::Box("Hand", area->transform(), {0.5f, 0.5f}, {150, -330}, {170, 170});
    ui::AddImage(hand, "Icons/Hand");
    hand->transform()->SetLocalEulerAngles({0, 0, 15});
    v->tapHint = hint->transform();
}

void BuildOneMore(ChestPanelView* v, Transform* root) {
    GameObject* group = Part("OneMoreBtns", root, {0.5f, 0}, {0, 300}, {900, 470});
    ui::AddImage(group, "UI/Panel", pal::kCream);
    ui::AddLabel(ui::Box("Offer", group->transform(), {0.5f, 1}, {0, -75}, {840, 110}),
                 "看视频升级宝箱，再得一张更强的卡牌！", 46, pal::kInk, 0);
    v->oneMoreChest = BigButton("OneMoreChest", group->transform(), {0, 235}, {640, 160}, "Orange",
                                "再开一个", "Icons/Video");
    GameObject* no = ui::Box("NoThanks", group->transform(), {0.5f, 0}, {0, 75}, {360, 80});
    // Another invisible image, so the plain text of the refusal has a press area of 360 by 80.
    ui::AddImage(no, "UI/RoundRect", Color(1, 1, 1, 0), true);
    v->noThanks = no->AddComponent<eng::Button>();
    ui::AddLabel(ui::Fill("Text", no->transform()), "不了，谢谢", 44, Color(0.45f, 0.42f, 0.55f), 0);
    v->oneMoreBtns = group->transform()->parent()->gameObject();
}

}  // namespace

void BuildChestPanel(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    // The view must exist before the builders run, because each of them stores its references in
    // it.
    auto* v = root->AddComponent<ChestPanelView>();
    Transform* t = root->transform();
    // The tap area covers the whole panel, so it is made first and the banner, caption and buttons
    // follow it as later siblings. All parts are left active here; showing and hiding them is up
    // to the users of the view.
    BuildTapToUnLock(v, t);
    BuildKeysBanner(v, t);
    BuildItemTitle(v, t);
    v->claim = BigButton("Claim", t, {0, 190}, {620, 180}, "Green", "领取");
    BuildOneMore(v, t);
    GameObject* close = Part("TurnOffBtn", t, {1, 1}, {-90, -100}, {110, 110}, 5);
    v->turnOffBtn = PartButton(close, "Red");
    ui::AddImage(ui::Fill("Icon", close->transform(), 26), "Icons/Close");
}

}  // namespace cr
