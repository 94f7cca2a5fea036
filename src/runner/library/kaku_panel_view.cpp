/*
 * Holds the panel's parts and does the work that needs no mediator: the detail view's animation,
 * the placing of the cards and the scrolling to one of them. Show_Detail remembers where the
 * tapped card was, and Hide_Detail flies the picture back there. LayoutItems sets the positions
 * and the grid height from which ScrollTo computes its target, so it has to run first.
 */
#include "runner/library/kaku_panel_view.h"

#include <algorithm>

#include "platform/ui/ui_tweens.h"
#include "runner/library/kaku_card_item.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

namespace {

// Shrinks the 540 x 675 detail picture to about 200 x 250, close to the 190 x 238 picture on an
// item, so it seems to grow out of the tapped card.
constexpr float kItemScale = 0.37f;
// Room above the first row for the badges that stand out of the cards' corners.
constexpr float kTopMargin = 16;

}  // namespace

void KakuPanelView::PlaySound() {
    PlaySfx("Click");
}

void KakuPanelView::Show_Detail(const CardInfo& info, int count, eng::Vector3 position) {
    eng::Image* back = detail.get();
    eng::Image* big = detail_Card.get();
    if (!back || !big) return;
    itemPos = position;
    // A closing that still runs would switch the detail view off at its end, even though a new
    // card has just been opened.
    detailAni.Kill();
    big->sprite = info.card.empty() ? "CardFace/" + std::to_string(info.id) : info.card;
    SetText(detail_Name, info.name);
    SetText(detail_Count, "拥有：" + std::to_string(count));
    SetText(detail_Info1, "生命:" + std::to_string(info.hp));
    SetText(detail_Info2, "攻击:" + std::to_string(info.atk));
    SetText(detail_Info3, "防御:" + std::to_string(info.def));
    SetActive(obj_Tips, false);
    SetActive(obj_BottomText, false);
    back->gameObject()->SetActive(true);
    eng::Color c = back->color();
    // Keeps the tint and clears just the alpha, so the fade to 0.5 starts from nothing.
    back->SetColor({c.r, c.g, c.b, 0});
    eng::Transform* t = big->transform();
    t->SetPosition(position);
    t->SetLocalScale(eng::Vector3(kItemScale));
    detailAni = eng::Tweens::Sequence(this);
    detailAni.Append(eng::DOFade(back, 0.5f, 0.25f))
        .Join(eng::Tweens::DOLocalMove(t, {0, 0, 0}, 0.25f))
        .Join(eng::Tweens::DOScale(t, 1, 0.25f))
        .AppendCallback([this] {
            SetActive(obj_Tips, true);
            SetActive(obj_BottomText, true);
        });
}

void KakuPanelView::Hide_Detail() {
    eng::Image* back = detail.get();
    eng::Image* big = detail_Card.get();
    // The view stays active until the closing has ended, so a tap during it restarts the flight
    // from where the picture is.
    if (!back || !big || !back->gameObject()->activeSelf()) return;
    PlaySound();
    detailAni.Kill();
    SetActive(obj_Tips, false);
    SetActive(obj_BottomText, false);
    eng::Transform* t = big->transform();
    detailAni = eng::Tweens::Sequence(this);
    // Moves in world space, because itemPos is a world position; the opening moves to the local
    // origin instead.
    detailAni.Append(eng::DOFade(back, 0, 0.2f))
        .Join(eng::Tweens::DOMove(t, itemPos, 0.2f))
        .Join(eng::Tweens::DOScale(t, kItemScale, 0.2f))
        .AppendCallback([this] {
            if (auto* d = detail.get()) d->gameObject()->SetActive(false);
        });
}

void KakuPanelView::LayoutItems() {
    eng::RectTransform* g = grid.get();
    if (!g) return;
    int shown = 0;
    for (auto& ref : cards) {
        KakuCardItem* item = ref.get();
        if (!item || !item->gameObject()->activeSelf()) continue;
        // Counts shown cards only, so hidden ones leave no hole.
        const int row = shown / kKakuColumns, col = shown % kKakuColumns;
        auto* rt = static_cast<eng::RectTransform*>(item->transform());
        // Columns are centred around the grid's middle. The sixth shown card (index 5) has row 1
        // and column 1: x = (1 - 1.5) * 225 = -112.5 and y = -16 - 1.5 * 360 = -556.
        rt->SetAnchoredPosition({(static_cast<float>(col) - (kKakuColumns - 1) * 0.5f) * kKakuCellW,
                                 -kTopMargin - (static_cast<float>(row) + 0.5f) * kKakuCellH});
        ++shown;
    }
    // Rounds up: 9 cards give (9 + 3) / 4 = 3 rows and a height of 3 * 360 + 32 = 1112.
    const int rows = (shown + kKakuColumns - 1) / kKakuColumns;
    g->SetSizeDelta({g->sizeDelta().x, static_cast<float>(rows) * kKakuCellH + 2 * kTopMargin});
}

bool KakuPanelView::ScrollTo(int id) {
    auto it = std::find_if(cards.begin(), cards.end(), [id](const eng::Ref<KakuCardItem>& r) {
        return r && r->id == id && r->gameObject()->activeSelf();
    });
    eng::ScrollRect* s = scroll.get();
    eng::RectTransform* g = grid.get();
    if (it == cards.end() || !s || !g) return false;
    auto* view = static_cast<eng::RectTransform*>(s->transform());
    // Rows lie at negative y, so the sign is turned to get the distance from the grid's top.
    const float middle = -static_cast<eng::RectTransform*>((*it)->transform())->anchoredPosition().y;
    const float range = g->rect().height - view->rect().height;
    s->StopMovement();
    // Position 1 is the top and 0 the bottom. With ten rows the grid is 3632 high and the range in
    // a 1290 view is 2342; a card in row 5 has its middle at 1996, so the position is 1 - (1996 -
    // 645) / 2342, about 0.42. A grid that fits the view isn't moved.
    if (range > 0)
        s->SetVerticalNormalizedPosition(1 -
                                         std::clamp((middle - view->rect().height / 2) / range, 0.f, 1.f));
    return true;
}

}  // namespace cr
