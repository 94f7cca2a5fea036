#include "shell/panels/folding_mediator.h"

#include <utility>

namespace cr {

FoldingMediator::~FoldingMediator() {
    fold_.Kill();
}

void FoldingMediator::Hide(std::function<void()> callBack) {
    if (!IsShown()) {
        ViewMediator::Hide(std::move(callBack));
        return;
    }
    if (callBack) closes_.push_back(std::move(callBack));
    if (Folding()) return;
    fold_ = PlayFold([this] { Folded(); });
}

void FoldingMediator::TakeBack() {
    fold_.Kill();
    closes_.clear();
}

void FoldingMediator::Folded() {
    fold_ = {};
    // Taken first: a close that hides or shows the panel again starts afresh.
    auto closes = std::exchange(closes_, {});
    ViewMediator::Hide([&closes] {
        for (auto& close : closes) close();
    });
}

}  // namespace cr
