/*
 * Moves live references and stored copies together, so index i means the same item in both lists.
 */
#include "arcade/bands/carry_stack.h"

namespace cr {

void CarryStack::Push(CarryObject* item) {
    if (!item) return;
    items_.emplace_back(item);
    stored_.push_back(item->Stored());
}

// Both lists shrink even when the top item is already gone, so null can also come from a pile that
// was not empty.
CarryObject* CarryStack::Pop() {
    if (items_.empty()) return nullptr;
    CarryObject* top = items_.back().get();
    items_.pop_back();
    stored_.pop_back();
    return top;
}

CarryObject* CarryStack::Top() const {
    return items_.empty() ? nullptr : items_.back().get();
}

std::vector<eng::GameObject*> CarryStack::Objects() const {
    std::vector<eng::GameObject*> out;
    for (const auto& item : items_)
        if (auto* c = item.get()) out.push_back(c->gameObject());
    return out;
}

}  // namespace cr
