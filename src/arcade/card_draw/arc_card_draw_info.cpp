// The card draw's information card (the odds and the rules), opened by its button or by the tutorial, and
// the tutorial's hands.
#include "arcade/card_draw/arc_card_draw.h"
#include "platform/tween/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/ref_ops.h"

namespace cr {

void ArcCardDraw::OnClick_InfoBtn() {
    PlaySfx("Click");
    ShowInfo();
}

void ArcCardDraw::ShowInfo() {
    eng::Image* dim = info.get();
    eng::Transform* content = infoContent.get();
    if (!dim || !content) return;
    // Stops a fade still running on the dim, which would otherwise write its alpha against the new
    // one.
    eng::Tweens::Kill(dim->gameObject());
    dim->gameObject()->SetActive(true);
    dim->SetAlpha(0);
    eng::DOFade(dim, 0.5f, 0.35f);
    content->SetLocalScale(eng::Vector3(0));
    // The button stays off for the 0.35 s of growth, so closing cannot start halfway.
    SetInteractable(infoCloseBtn, false);
    eng::Tweens::DOScale(content, 1, 0.35f).OnComplete([this] { SetInteractable(infoCloseBtn, true); });
}

void ArcCardDraw::OnClick_InfoCloseBtn() {
    PlaySfx("Click");
    eng::Image* dim = info.get();
    eng::Transform* content = infoContent.get();
    if (!dim || !content) return;
    // Off at once, so a second tap cannot start another closing. The dim is deactivated when the
    // 0.25 s scale ends, by which time the equally long fade has run too.
    SetInteractable(infoCloseBtn, false);
    eng::DOFade(dim, 0, 0.25f);
    eng::Tweens::DOScale(content, 0, 0.25f).OnComplete([dim] { dim->gameObject()->SetActive(false); });
}

void ArcCardDraw::ShowOnly(const eng::Ref<eng::GameObject>& hand) {
    // An empty `hand` turns all three off, as OnShow does outside the guided step.
    for (auto* h : {&guided_1, &guided_2, &guided_3})
        if (auto* g = h->get()) g->SetActive(h->get() == hand.get() && hand);
}

}  // namespace cr
