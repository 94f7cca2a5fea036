#pragma once
// Marks a road block slot of a layout (slots sit below the layout's RoadBlockRoot in road order).
#include "platform/core/core.h"
#include "runner/level/block_type.h"

namespace cr {

class RoadBlockType : public eng::Component {
public:
    RoadBlockType() { NoFrameUpdates(); }
    const char* TypeName() const override { return "RoadBlockType"; }
    std::string DescribeJson() const override {
        return std::string("{\"blockType\":\"") + (blockType == BlockType::Straight ? "Straight" : "Corner") +
               "\"}";
    }

    BlockType blockType = BlockType::Straight;
};

}  // namespace cr
