/*
 * Fixes a pickup's worth when it is created and pays it out, with the upgrade bonus, on the
 * runner's touch.
 */
#include "runner/pickups/money_holder.h"

#include "data/data_manager.h"
#include "runner/pickups/pickup_rules.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

void MoneyHolder::Awake() {
    // isBig decides both the amount and the scale here, so it must be set before Awake runs.
    moneyNum = pickups::MoneyAmount(DataManager::GetLv(), isBig);
    pickups::SpinForever(transform(), {0, 1, 0}, 4);
    transform()->SetLocalScale(eng::Vector3(isBig ? 1.5f : 0.9f));
}

void MoneyHolder::Touch(eng::GameObject* other) {
    if (!pickups::IsRunnerTouch(other)) return;
    auto& data = DataManager::Instance();
    // A small pickup at level index 5 holds 20; with buff1Lv at 3 it pays 23, and both events
    // report that same sum.
    const int amount = pickups::MoneyWithBuff(moneyNum, data.playerData.Lv, data.playerData.buff1Lv);
    data.curMoney += amount;
    auto& bus = EventManager::Instance();
    bus.EventTrigger<int>(EventName::GetMoney, amount);
    bus.EventTrigger<std::string, int>(EventName::AchieveTask, EventName::CollectMoney, amount);
    gameObject()->SetActive(false);
}

std::string MoneyHolder::DescribeJson() const {
    return std::string("{\"isBig\":") + (isBig ? "true" : "false") +
           ",\"moneyNum\":" + std::to_string(moneyNum) + "}";
}

}  // namespace cr
