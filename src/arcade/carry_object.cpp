/*
 * Copies a stored item's four fields into the component and writes them out as JSON, the cot enum
 * as its integer.
 */
#include "arcade/carry_object.h"

#include <nlohmann/json.hpp>

namespace cr {

void CarryObject::Assign(const SCarryObject& item) {
    cot = item.cot;
    lv = item.lv;
    value = item.value;
    monsterName = item.monsterName;
}

std::string CarryObject::DescribeJson() const {
    return nlohmann::json{{"cot", static_cast<int>(cot)}, {"lv", lv}, {"value", value}, {"monsterName", monsterName}}
        .dump();
}

}  // namespace cr
