// The badge collection's opening: the list unfolds, the header and the close button grow, the tiles grow
// in one after another and the close button takes presses once the last has started; meanwhile each tile
// shows at once whether its badge is earned.
#include "collection/badges/badge_panel_mediator.h"
#include "collection/badges/badge_panel_view.h"
#include "data/data_manager.h"

namespace cr {

void BadgePanelMediator::PlayOpening() {
    BadgePanelView* v = View();
    eng::Transform* close = v->turnoffBtn->transform();
    close->SetLocalScale(eng::Vector3(0));
    v->headBk->SetLocalScale({0, 1, 1});
    v->badgeList->SetLocalScale({1, 0, 1});
    v->scrollList->SetEnabled(false);
    v->turnoffBtn->interactable = false;
    for (auto& ref : v->badges)
        if (BadgeItemHandler* item = ref.get()) {
            eng::Tweens::Kill(item->transform());
            item->transform()->SetLocalScale(eng::Vector3(0));
        }
    openAni = eng::Tweens::Sequence(v);
    openAni.Append(eng::Tweens::DOScale(v->badgeList.get(), 1, 0.5f).SetEase(eng::Ease::OutBack));
    openAni.Append(eng::Tweens::DOScale(v->headBk.get(), 2, 0.4f));
    openAni.Join(eng::Tweens::DOScale(close, 1, 0.4f));
    for (size_t i = 0; i < v->badges.size(); ++i)
        if (BadgeItemHandler* item = v->badges[i].get())
            openAni.Insert(kTilesFrom + 0.1f * static_cast<float>(i),
                           eng::Tweens::DOScale(item->transform(), 1, 0.5f));
    openAni.InsertCallback(kTilesFrom + 0.1f * static_cast<float>(v->badges.size()), [this] {
        if (BadgePanelView* view = View()) {
            view->scrollList->SetEnabled(true);
            view->turnoffBtn->interactable = true;
        }
    });
}

void BadgePanelMediator::ShowLockStates() {
    BadgePanelView* v = View();
    auto* data = DataManager::TryInstance();
    int earned = 0;
    for (auto& ref : v->badges) {
        BadgeItemHandler* item = ref.get();
        if (!item) continue;
        // A tile whose badge the table does not have stays locked.
        bool locked = true;
        if (data)
            for (const BadgeInfo& badge : data->badgeList.list)
                if (badge.name == item->gameObject()->name()) locked = badge.onLock;
        item->Show(locked);
        earned += locked ? 0 : 1;
    }
    if (auto* t = v->countText.get())
        t->SetText("已获得 " + std::to_string(earned) + "/" + std::to_string(v->badges.size()));
}

}  // namespace cr
