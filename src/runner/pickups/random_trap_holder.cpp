/*
 * Draws one child index from 0 to n - 1 and switches the other children off; without children it
 * does nothing.
 */
#include "runner/pickups/random_trap_holder.h"

namespace cr {

void RandomTrapHolder::Awake() {
    const int n = transform()->childCount();
    if (n == 0) return;
    const int chosen = eng::Context::Current().random().Range(0, n);
    for (int i = 0; i < n; ++i) transform()->GetChild(i)->gameObject()->SetActive(i == chosen);
}

}  // namespace cr
