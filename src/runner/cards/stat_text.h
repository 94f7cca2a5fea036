#pragma once
// The stat labels of the battle lanes ("生命:", "攻击:", "防御:" and a number), shared by the lane and the
// boss lane displays.
#include <string>

#include "platform/render/text_mesh.h"

namespace cr {

inline void SetStat(eng::TextMesh* t, const char* label, int value) {
    if (t) t->text = label + std::to_string(value);
}

inline void ShowStat(eng::TextMesh* t, bool show) {
    if (t) t->gameObject()->SetActive(show);
}

}  // namespace cr
