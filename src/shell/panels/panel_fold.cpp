#include "shell/panels/panel_fold.h"

#include "platform/ui/ui_tweens.h"

namespace cr {

namespace {

const eng::Vector3 kFolded{1, 0, 1};

}  // namespace

void PanelFold::Open(eng::Object* owner, eng::Image* mask, eng::Transform* content, float alpha,
                     float seconds, std::function<void()> grown) {
    Kill();
    if (mask) {
        eng::Color c = mask->color();
        mask->SetColor({c.r, c.g, c.b, 0});
    }
    if (content) content->SetLocalScale(kFolded);
    motion_ = eng::Tweens::Sequence(owner);
    motion_.Append(eng::DOFade(mask, alpha, seconds));
    motion_.Join(eng::Tweens::DOScale(content, 1, seconds).SetEase(eng::Ease::OutBack));
    if (grown) motion_.AppendCallback(std::move(grown));
}

void PanelFold::Close(eng::Object* owner, eng::Image* mask, eng::Transform* content, float seconds,
                      std::function<void()> folded) {
    CloseWith(
        [&] {
            auto seq = eng::Tweens::Sequence(owner);
            seq.Append(eng::DOFade(mask, 0, seconds));
            seq.Join(eng::Tweens::DOScale(content, kFolded, seconds).SetEase(eng::Ease::InBack));
            return seq;
        },
        std::move(folded));
}

void PanelFold::CloseWith(const std::function<eng::SequenceHandle()>& motion, std::function<void()> folded) {
    folded_.push_back(std::move(folded));
    if (folded_.size() > 1) return;
    motion_.Kill();
    motion_ = motion();
    motion_.AppendCallback([this] {
        auto done = std::move(folded_);
        folded_.clear();
        for (auto& f : done)
            if (f) f();
    });
}

void PanelFold::Kill() {
    motion_.Kill();
    folded_.clear();
}

}  // namespace cr
