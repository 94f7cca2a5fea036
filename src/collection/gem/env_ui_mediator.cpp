/*
 * Chooses what the five nodes of the level strip show, working from the saved level index each
 * time the view is shown. While bosses remain, four numbered nodes lead up to the boss node; after
 * them the boss node is hidden and the four others page through plain levels.
 */
#include "collection/gem/env_ui_mediator.h"

#include "collection/gem/boss_level_handler.h"
#include "collection/gem/env_ui_view.h"
#include "data/data_manager.h"
#include "shell/panels/view_name.h"

namespace cr {

EnvUIMediator::EnvUIMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::EnvUI;
}

void EnvUIMediator::Show(PNoticeInfo info) {
    ViewMediator::Show(std::move(info));
    FillStrip();
}

void EnvUIMediator::FillStrip() {
    auto* v = ViewAs<EnvUIView>();
    if (!v) return;
    auto node = [v](int k) { return v->levelHandler[static_cast<size_t>(k)].get(); };
    // The saved index counts from zero and the printed level from one, so index 7 is level 8.
    const int a = DataManager::GetLv(), n = a + 1;
    if (auto* first = node(0)) first->gameObject()->SetActive(true);
    if (n <= kLastBossLevel) {
        const int b = DataManager::GetNextBossSortIdx();
        for (int k = 0; k < 4; ++k)
            if (auto* h = node(k)) {
                // With b = 1 the nodes stand for indexes 5 to 8 and print 6 to 9; index 7 makes
                // the third one current, and index 9 falls to the boss node.
                if (5 * b + k == a)
                    h->SetCurrent(n);
                else
                    h->SetNormal(5 * b + k + 1);
            }
        if (auto* boss = node(4)) {
            boss->gameObject()->SetActive(true);
            const std::string sprite = "Icons/" + DataManager::GetCurBoss();
            if (a == 5 * b + 4)
                boss->SetCurBoss(sprite);
            else
                boss->SetNormalBoss(sprite);
        }
        return;
    }
    if (auto* boss = node(4)) boss->gameObject()->SetActive(false);
    // Rounds n down to a multiple of four: 10001 | 3 is 10003, so the strip runs from 10000 to
    // 10003 with the second node current.
    const int start = (n | 3) - 3;
    for (int k = 0; k < 4; ++k)
        if (auto* h = node(k)) {
            if (start + k == n)
                h->SetCurrent(n);
            else
                h->SetNormal(start + k);
        }
}

}  // namespace cr
