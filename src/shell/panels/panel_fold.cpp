/*
 * Animates a panel's mask and body together, as a sequence handed back to the caller to extend or
 * stop.
 */
#include "shell/panels/panel_fold.h"

#include "platform/ui/ui_tweens.h"

namespace cr {

namespace {

// Only the height collapses; width and depth keep their full scale.
const eng::Vector3 kFolded{1, 0, 1};

}  // namespace

eng::SequenceHandle UnfoldPanel(eng::Object* owner, eng::Image* mask, eng::Transform* content, float alpha,
                                float seconds) {
    eng::Color c = mask->color();
    // The folded state is applied at once, before the tweens exist, so the body does not show at
    // full size first.
    mask->SetColor({c.r, c.g, c.b, 0});
    content->SetLocalScale(kFolded);
    auto seq = eng::Tweens::Sequence(owner);
    seq.Append(eng::DOFade(mask, alpha, seconds));
    seq.Join(eng::Tweens::DOScale(content, 1, seconds).SetEase(eng::Ease::OutBack));
    return seq;
}

eng::SequenceHandle FoldPanel(eng::Object* owner, eng::Image* mask, eng::Transform* content, float seconds) {
    auto seq = eng::Tweens::Sequence(owner);
    seq.Append(eng::DOFade(mask, 0, seconds));
    seq.Join(eng::Tweens::DOScale(content, kFolded, seconds).SetEase(eng::Ease::InBack));
    return seq;
}

}  // namespace cr
