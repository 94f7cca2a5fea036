// Whether each badge of the collection is earned, as the saved badge table has it at the opening, and
// the count of those earned.
#include "collection/badges/badge_panel_mediator.h"
#include "collection/badges/badge_panel_view.h"
#include "data/data_manager.h"

namespace cr {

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
