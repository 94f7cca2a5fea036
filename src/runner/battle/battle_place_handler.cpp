#include "runner/battle/battle_place_handler.h"

#include "data/data_manager.h"

namespace cr {

const char* ToString(BattleType t) {
    switch (t) {
        case BattleType::OneLine:
            return "OneLine";
        case BattleType::TwoLine:
            return "TwoLine";
        case BattleType::ThreeLine:
            return "ThreeLine";
        case BattleType::CrossLine:
            return "CrossLine";
    }
    return "ThreeLine";
}

void BattlePlaceHandler::InitBattlePlace() {
    for (auto* lane : {laneMid.get(), laneLeft.get(), laneRight.get(), laneBoss.get()})
        if (lane) lane->SetActive(false);
    const int lv = DataManager::GetLv();
    auto show = [](const eng::Ref<eng::GameObject>& lane) {
        if (lane) lane->SetActive(true);
    };
    if (lv == 0) {
        show(laneMid);
        battleType = BattleType::OneLine;
    } else if (lv + 1 == DataManager::GetNextBossLv(DataManager::GetNextBossSortIdx())) {
        show(laneBoss);
        battleType = BattleType::CrossLine;
    } else {
        show(laneRight);
        show(laneLeft);
        show(laneMid);
        battleType = BattleType::ThreeLine;
    }
}

std::string BattlePlaceHandler::DescribeJson() const {
    return std::string("{\"battleType\":\"") + ToString(battleType) + "\"}";
}

}  // namespace cr
