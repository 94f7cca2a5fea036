#pragma once
// Base of a panel that folds away when it closes. A close asked for while the fold runs (a double tap,
// or the panel's own close racing one from outside) starts no second fold: its callback joins the
// running one, and all of them run, in the order asked, once, when the panel has folded away.
#include <functional>
#include <vector>

#include "platform/tween/tween.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class FoldingMediator : public ViewMediator {
public:
    using ViewMediator::ViewMediator;
    // A fold outliving its panel calls nothing.
    ~FoldingMediator() override;

    // A panel that is not shown hides at once; a shown one folds, then deactivates and runs `callBack`.
    void Hide(std::function<void()> callBack) final;
    bool Folding() const { return fold_.IsActive(); }

protected:
    // Plays the panel's fold, which calls `folded` at its end. The fold must belong to the view (or an
    // object under it), so that a view destroyed mid-fold takes it along and no close runs.
    virtual eng::TweenHandle PlayFold(std::function<void()> folded) = 0;
    // For a show during the fold: the panel is taken back, so the fold stops and its closes are dropped.
    void TakeBack();

private:
    void Folded();

    eng::TweenHandle fold_;
    std::vector<std::function<void()>> closes_;
};

}  // namespace cr
