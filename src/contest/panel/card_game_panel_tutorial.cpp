// The contest tutorial's explanation box: three pages slid in over the chooser, then out.
#include "contest/panel/card_game_panel_mediator.h"
#include "contest/panel/card_game_panel_view.h"
#include "platform/tween/tween.h"

namespace cr {

// Starts from the first page with the box off to the side, clear and without text. After a 0.25 s
// delay it slides in over 0.35 s; the next button stays off until then, so a press can't skip an
// unseen page.
void CardGamePanelMediator::OpenGuideDesc() {
    CardGamePanelView* v = View();
    eng::Image* box = v->descPanel.get();
    eng::RectTransform* content = v->descContent.get();
    if (!box || !content) return;
    descIndex = 0;
    if (auto* t = v->descText.get()) t->SetText("");
    box->SetAlpha(0);
    if (auto* b = v->descNextBtn.get()) b->interactable = false;
    content->SetLocalPosition({1000, content->localPosition().y, 0});
    box->gameObject()->SetActive(true);
    eng::Tweens::DelayedCall(box, 0.25f, [this, box, content] {
        eng::DOFade(box, 0.6f, 0.35f);
        eng::Tweens::DOLocalMoveX(content, 0, 0.35f).OnComplete([this] {
            if (auto* b = View()->descNextBtn.get()) b->interactable = true;
            SetGuideDesc();
        });
    });
}

// Shows the page at descIndex, or closes the box once the index has passed the last one. With
// three pages, opening shows index 0, two presses show 1 and 2, and the third press makes it 3 and
// slides the box out.
void CardGamePanelMediator::SetGuideDesc() {
    CardGamePanelView* v = View();
    if (descIndex < static_cast<int>(descStrs.size())) {
        if (auto* t = v->descText.get()) t->SetText(descStrs[static_cast<size_t>(descIndex)]);
        return;
    }
    eng::Image* box = v->descPanel.get();
    eng::RectTransform* content = v->descContent.get();
    if (!box || !content) return;
    // Another press during the slide would start the closing again.
    if (auto* b = v->descNextBtn.get()) b->interactable = false;
    eng::DOFade(box, 0, 0.35f);
    eng::Tweens::DOLocalMoveX(content, 1000, 0.35f).OnComplete([box] {
        box->gameObject()->SetActive(false);
    });
}

void CardGamePanelMediator::OnClick_DescNextBtn() {
    ++descIndex;
    SetGuideDesc();
}

}  // namespace cr
