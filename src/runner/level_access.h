#pragma once
// Reads a level's references the same way whether the level keeps them as weak references or pointers.
#include <type_traits>

namespace cr {

template <class P>
auto* Raw(const P& p) {
    if constexpr (std::is_pointer_v<P>)
        return p;
    else
        return p.get();
}

}  // namespace cr
