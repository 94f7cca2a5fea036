#pragma once
// A pile of carried items, top last, kept in step with the stored copy of each: at scene end the items read
// as gone, and the band still knows what lay on the pile.
#include <vector>

#include "arcade/carry_object.h"

namespace cr {

class CarryStack {
public:
    void Push(CarryObject* item);
    // The top item taken off (null when the pile is empty or its top is already gone).
    CarryObject* Pop();
    CarryObject* Top() const;
    size_t size() const { return stored_.size(); }
    bool empty() const { return stored_.empty(); }
    // The stored copies, bottom first.
    const std::vector<SCarryObject>& stored() const { return stored_; }
    // Every item's object, bottom first (those still alive).
    std::vector<eng::GameObject*> Objects() const;

private:
    std::vector<eng::Ref<CarryObject>> items_;
    std::vector<SCarryObject> stored_;
};

}  // namespace cr
