#include "contest/panel/round_tip_animation.h"

#include "contest/card_game_mgr.h"

namespace cr {

void RoundTipAnimation::OnEnable() {
    eng::Transform* r = ribbon.get();
    if (!r) return;
    r->SetLocalScale(eng::Vector3(0));
    play_ = eng::Tweens::Sequence(this);
    play_.Append(eng::Tweens::DOScale(r, 1, 0.35f).SetEase(eng::Ease::OutBack))
        .AppendInterval(0.7f)
        .Append(eng::Tweens::DOScale(r, eng::Vector3{1.3f, 0, 1}, 0.25f).SetEase(eng::Ease::InBack))
        .AppendCallback([this] { RoundTipAniEnd(); });
}

void RoundTipAnimation::OnDisable() {
    // A tip hidden early (the play area closed) must not start a turn later.
    play_.Kill();
}

void RoundTipAnimation::RoundTipAniEnd() {
    gameObject()->SetActive(false);
    if (auto* mgr = CardGameMgr::Instance()) mgr->Game_Round();
}

}  // namespace cr
