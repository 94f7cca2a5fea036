// The manager's kills and counts: by target through the owners' links, by id through an index of
// the ids, so that many kills in one frame stay linear.
#include <algorithm>

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_manager_entry.h"

namespace eng {

namespace {

Object* TargetKey(Object* target) {
    if (auto* t = dynamic_cast<Transform*>(target)) return t->gameObject();
    return target;
}

// A root tween whose target is gone is dead already; it is swept on the next pass.
bool Counts(const detail::Tween& t) {
    return detail::IsRoot(t) && !t.TargetLost();
}

}  // namespace

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Callbacks may add tweens (the list grows, so index it afresh) or kill others (they read inactive).
    for (size_t i = 0; i < tweens_.size(); ++i) {
        detail::Tween* t = tweens_[i].tween.get();
        if (!detail::IsRoot(*t) || !match(*t)) continue;
        ++killed;
        detail::Kill(*t, complete);
    }
    return killed;
}

namespace {

// The root tweens owned by `target`; for a GameObject also those owned by its components (a fade of
// its Graphic or CanvasGroup), so killing an object's tweens leaves none of them running.
std::vector<detail::Tween*> OwnedRootTweens(Object* target) {
    std::vector<detail::Tween*> out;
    Object* key = TargetKey(target);
    if (!key) return out;
    auto collect = [&out](const Object* o) {
        o->ForEachOwned([&out](OwnedLink* l) {
            if (auto* t = dynamic_cast<detail::Tween*>(l); t && detail::IsRoot(*t)) out.push_back(t);
        });
    };
    collect(key);
    if (auto* g = dynamic_cast<GameObject*>(key))
        for (Component* c : g->componentsView()) collect(c);
    return out;
}

}  // namespace

int TweenManager::Kill(Object* target, bool complete) {
    // Collected first: callbacks may start or kill tweens of the same owner. A kill never frees a
    // tween (the list lets go of dead ones only at the end of a pass), so the pointers stay valid.
    int killed = 0;
    for (detail::Tween* t : OwnedRootTweens(target)) {
        if (!detail::IsRoot(*t)) continue;
        ++killed;
        detail::Kill(*t, complete);
    }
    return killed;
}

void TweenManager::IdSet(detail::Tween& tween) {
    if (!idIndexValid_) return;
    const std::string& id = tween.extras()->id;
    if (id.empty()) return;
    // A new tween comes last in the list, so its bucket stays in list order.
    if (!tweens_.empty() && tweens_.back().tween.get() == &tween)
        idIndex_[id].push_back(&tween);
    else
        idIndexValid_ = false;
}

void TweenManager::BuildIdIndex() {
    idIndex_.clear();
    for (const Entry& e : tweens_)
        if (const auto* x = e.tween->extras(); x && !x->id.empty() && detail::IsRoot(*e.tween))
            idIndex_[x->id].push_back(e.tween.get());
    idIndexValid_ = true;
    ++idIndexBuild_;
}

int TweenManager::Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    auto match = [&id](const detail::Tween& t) { return t.extras() && t.extras()->id == id; };
    if (!idIndexValid_) BuildIdIndex();
    auto found = idIndex_.find(id);
    if (found == idIndex_.end()) return 0;
    // Callbacks may add tweens with this id (the bucket grows, so index it afresh) or make the index
    // stale (then the list itself is walked for the rest, as KillAll does).
    std::vector<detail::Tween*>& bucket = found->second;
    unsigned build = idIndexBuild_;
    int killed = 0;
    for (size_t i = 0; i < bucket.size(); ++i) {
        if (!idIndexValid_ || build != idIndexBuild_) return killed + KillWhere(match, complete);
        detail::Tween* t = bucket[i];
        if (!detail::IsRoot(*t) || !match(*t)) continue;
        ++killed;
        detail::Kill(*t, complete);
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const detail::Tween&) { return true; }, complete);
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](auto& e) { return Counts(*e.tween) && e.tween->isPlaying; }));
}

int TweenManager::TotalCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& e) { return Counts(*e.tween); }));
}

bool TweenManager::IsTweening(Object* target) const {
    for (detail::Tween* t : OwnedRootTweens(target))
        if (Counts(*t) && t->isPlaying) return true;
    return false;
}

}  // namespace eng
