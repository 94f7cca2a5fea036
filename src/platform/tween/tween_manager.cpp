#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_core.h"

namespace eng {

// A root tween and, while it is in the plain state, what its plain frame reads (next to each other,
// so the ordinary frame of a float tween touches the list, the tween's first lines and its setter).
struct TweenManager::Entry {
    std::shared_ptr<detail::Tween> tween;
    detail::PlainFloat plain;
};

namespace {

Object* TargetKey(Object* target) {
    if (auto* t = dynamic_cast<Transform*>(target)) return t->gameObject();
    return target;
}

bool IsRoot(const detail::Tween& t) {
    return t.active && !t.parent;
}
// A root tween whose target is gone is dead already; it is swept on the next pass.
bool Counts(const detail::Tween& t) {
    return IsRoot(t) && !t.TargetLost();
}

constexpr size_t kPrefetchAhead = 4;
// A smaller frame step moves nothing.
constexpr double kMinStep = 1e-7;

// The first two cache lines hold what a step reads first (state, position, duration).
void Prefetch(const detail::Tween* t) {
    __builtin_prefetch(t);
    __builtin_prefetch(reinterpret_cast<const char*>(t) + 64);
}

// The plain frame of a float tween with the default ease: its PlainFrame, inline.
bool StepFloat(const detail::PlainFloat& p, detail::Tween& t, double to) {
    // The setter may add tweens (the list moves: `p` is not read after it) or kill any.
    if (!detail::SetPlainFloat(p, t, to)) return t.PlainFrame(to);
    // Still plain: nothing killed or changed it, and it has no OnUpdate (adding one clears the flag).
    if (t.plainReady) return false;
    if (!t.Alive()) return true;
    return t.Fire(&detail::TweenExtras::onUpdate);
}

}  // namespace

TweenManager::TweenManager() : ctx_(Context::Current()) {
    systemId_ = ctx_.engine().AddSystem(
        Phase::Tweens, [this] { Update(); }, SystemPriority::TweenUpdate);
}

TweenManager::~TweenManager() {
    ctx_.engine().RemoveSystem(systemId_);
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& e : tweens) {
        detail::Despawn(*e.tween, true);
        e.tween->manager = nullptr;
    }
}

void TweenManager::Add(std::shared_ptr<detail::Tween> tween) {
    tweens_.push_back({std::move(tween), {}});
}

void TweenManager::Update() {
    if (updating_) return;
    updating_ = true;
    const GameTime& time = ctx_.time();
    double scaled = time.deltaTime();
    double unscaled = time.unscaledDeltaTime();
    // Tweens added during the pass start on the next one.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Tweens live in separate allocations: fetch a later one while this one steps.
        if (i + kPrefetchAhead < count) Prefetch(tweens_[i + kPrefetchAhead].tween.get());
        const Entry& e = tweens_[i];
        detail::Tween* t = e.tween.get();
        double dt = t->unscaled ? unscaled : scaled;
        // The ordinary frame: a tween left mid-way by its last step moves on with the plain step alone.
        if (t->plainReady & (dt >= kMinStep)) {
            assert(detail::InPlainState(*t));
            double to = t->position + dt;
            if (detail::BeforeLoopEnd(*t, to)) {
                if (e.plain.setter ? StepFloat(e.plain, *t, to) : t->PlainFrame(to)) detail::Kill(*t, false);
                continue;
            }
        }
        Step(i, dt);
    }
    if (dirty_) {
        dirty_ = false;
        std::erase_if(tweens_, [](const Entry& e) { return !IsRoot(*e.tween); });
        idIndexValid_ = false;  // it points at tweens that may be freed now
    }
    updating_ = false;
}

void TweenManager::Step(size_t index, double dt) {
    detail::Tween& t = *tweens_[index].tween;
    t.plainReady = false;
    if (!IsRoot(t)) return;
    if (!t.Alive() || !t.isPlaying) return;
    t.creationLocked = true;
    if (std::fabs(dt) < kMinStep) return;
    if (detail::Advance(t, dt)) {
        detail::Kill(t, false);
        return;
    }
    t.plainReady = detail::InPlainState(t);
    // Callbacks of the step may have added tweens: the list is indexed afresh.
    if (t.plainReady) tweens_[index].plain = t.PlainFloatData();
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Callbacks may add tweens (the list grows, so index it afresh) or kill others (they read inactive).
    for (size_t i = 0; i < tweens_.size(); ++i) {
        detail::Tween* t = tweens_[i].tween.get();
        if (!IsRoot(*t) || !match(*t)) continue;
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
            if (auto* t = dynamic_cast<detail::Tween*>(l); t && IsRoot(*t)) out.push_back(t);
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
        if (!IsRoot(*t)) continue;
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
        if (const auto* x = e.tween->extras(); x && !x->id.empty() && IsRoot(*e.tween))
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
        if (!IsRoot(*t) || !match(*t)) continue;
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
