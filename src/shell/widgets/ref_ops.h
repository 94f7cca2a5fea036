#pragma once
// Operations on view elements held by weak reference: an element that is gone is left alone.
#include <string>

#include "platform/ui/ui.h"

namespace cr {

inline void SetActive(const eng::Ref<eng::GameObject>& g, bool active) {
    if (auto* o = g.get()) o->SetActive(active);
}

// Shows or hides the object a component (a button, an image, a text) sits on.
template <class C>
inline void SetActive(const eng::Ref<C>& c, bool active) {
    if (auto* o = c.get()) o->gameObject()->SetActive(active);
}

inline void SetText(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (auto* x = t.get()) x->SetText(text);
}

inline void SetInteractable(const eng::Ref<eng::Button>& b, bool on) {
    if (auto* x = b.get()) x->interactable = on;
}

}  // namespace cr
