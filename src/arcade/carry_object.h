#pragma once
// The carried-item component on every collect point, product and coin of the arcade: what it is and what
// it is worth. It has no behaviour; the stored copy of it is SCarryObject.
#include <string>

#include "data/arc_data_model.h"
#include "platform/core/core.h"

namespace cr {

class CarryObject : public eng::Component {
public:
    CarryObject() { NoFrameUpdates(); }
    const char* TypeName() const override { return "CarryObject"; }
    std::string DescribeJson() const override;

    // The stored copy of this item, the four fields in order.
    SCarryObject Stored() const { return {cot, lv, value, monsterName}; }
    void Assign(const SCarryObject& item);

    COT cot = COT::Cube;
    int lv = 0;
    int value = 0;  // sale value in coins
    std::string monsterName;
};

}  // namespace cr
