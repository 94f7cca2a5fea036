/*
 * Turns the chained settings and control calls of a weak handle into changes of the tween behind
 * it. Each call locks the weak pointer through one of the nested gates Live, Controllable and
 * Unstarted, and a gate that answers null makes the call do nothing. Setters return the handle
 * either way, so a chain runs on after its tween has died. Sequence building has its own gate,
 * Building, and Add then hands the nested tween to the sequence.
 */
#include "platform/tween/tween_handle.h"

#include "platform/core/log.h"
#include "platform/tween/handle_access.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweener.h"

namespace eng {

using detail::Callback;

namespace {

// An empty function becomes a null pointer, so passing one to a setter such as OnKill clears the
// callback set before.
Callback MakeCallback(std::function<void()> cb) {
    if (!cb) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(cb));
}

// Unset picks the default by kind: a sequence runs its timeline evenly, any other tween gets
// OutQuad. The result is stored resolved because Tweener::Eased compares the stored ease directly.
Ease Resolve(Ease e, const detail::Tween& t) {
    if (e != Ease::Unset) return e;
    return t.isSequence ? Ease::Linear : Ease::OutQuad;
}

// The short cuts of plain frames (the manager's for a float tween, a sequence's for its current
// item) know one ease and no OnUpdate: a change of either makes the next frame check afresh.
void ForgetPlain(detail::Tween& t) {
    t.plainReady = false;
    if (t.parent) t.parent->ForgetPlain();
}

}  // namespace

// The returned pointer shares ownership, so the tween stays allocated while the caller works on
// it, even if a callback kills it. Locking alone is not enough: the manager keeps dead tweens in
// its list until the end of a pass, hence the Alive test.
std::shared_ptr<detail::Tween> TweenHandle::Live() const {
    auto t = tween_.lock();
    if (!t || !t->Alive()) return nullptr;
    return t;
}

std::shared_ptr<detail::Tween> TweenHandle::Controllable() const {
    auto t = Live();
    if (!t || t->parent) return nullptr;
    t->plainReady = false;  // whatever the caller changes, the next frame checks the state afresh
    return t;
}

std::shared_ptr<detail::Tween> TweenHandle::Unstarted() const {
    auto t = Controllable();
    // The manager's step sets creationLocked before it looks at the size of the frame step, so
    // even a frame of zero length closes this gate for a playing tween.
    if (!t || t->creationLocked || t->startupDone) return nullptr;
    return t;
}

TweenHandle& TweenHandle::SetEase(Ease e) {
    if (auto t = Live()) {
        t->ease = Resolve(e, *t);
        ForgetPlain(*t);
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease e, float overshootOrAmplitude, float period) {
    if (auto t = Live()) {
        t->ease = Resolve(e, *t);
        t->Extra().overshootOrAmplitude = overshootOrAmplitude;
        t->Extra().period = period;
        ForgetPlain(*t);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = Unstarted()) {
        // Negative values and NaN both fail the comparison and give no delay.
        t->delay = seconds > 0 ? seconds : 0;
        // The wait starts over, so the last SetDelay of a chain counts in full.
        t->delayComplete = false;
        t->elapsedDelay = 0;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = Unstarted()) {
        // For example -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
        t->loops = loops < -1 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto t = Controllable()) t->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto t = Controllable()) t->unscaled = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (auto t = Live()) t->SetTarget(target);
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (auto t = Live()) {
        t->Extra().id = std::move(id);
        // Must follow the assignment, since IdSet reads the id back from the tween. It then either
        // appends the tween to the id index or marks the index stale.
        if (t->manager) t->manager->IdSet(*t);
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto t = Unstarted()) t->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::From() {
    auto t = Unstarted();
    // A second From would read the value the first one jumped to: from 2 with end value 10, it
    // would take 10 as the value to return to and the motion would be lost. Sequences leave here
    // too, because the cast below is unchecked and they are not Tweeners.
    if (!t || t->isSequence || t->isFrom) return *this;
    auto& tweener = static_cast<detail::Tweener&>(*t);
    if (!tweener.CanFrom()) return *this;
    tweener.isFrom = true;
    // Runs the setter at once, not on the first frame. ApplyFrom reads relative now and Capture
    // reads it again at startup, so it has to be settled before: from 2 with an offset of 10 the
    // value jumps to 12 and animates back to 2.
    tweener.ApplyFrom();
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> cb) {
    if (auto t = Live()) t->Extra().onStart = MakeCallback(std::move(cb));
    return *this;
}

TweenHandle& TweenHandle::OnPlay(std::function<void()> cb) {
    if (auto t = Live()) t->Extra().onPlay = MakeCallback(std::move(cb));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> cb) {
    if (auto t = Live()) {
        t->Extra().onUpdate = MakeCallback(std::move(cb));
        // While plainReady stays set, the manager's float step returns without firing onUpdate.
        // Clearing it also serves a callback added from within the tween's own setter, which then
        // fires in that same frame.
        ForgetPlain(*t);
    }
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> cb) {
    if (auto t = Live()) t->Extra().onStepComplete = MakeCallback(std::move(cb));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> cb) {
    if (auto t = Live()) t->Extra().onComplete = MakeCallback(std::move(cb));
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> cb) {
    if (auto t = Live()) t->Extra().onKill = MakeCallback(std::move(cb));
    return *this;
}

TweenHandle& TweenHandle::OnPause(std::function<void()> cb) {
    if (auto t = Live()) t->Extra().onPause = MakeCallback(std::move(cb));
    return *this;
}

TweenHandle& TweenHandle::OnRewind(std::function<void()> cb) {
    if (auto t = Live()) t->Extra().onRewind = MakeCallback(std::move(cb));
    return *this;
}

void TweenHandle::Play() {
    if (auto t = Controllable()) detail::Play(*t);
}

void TweenHandle::Pause() {
    if (auto t = Controllable()) detail::Pause(*t);
}

void TweenHandle::Restart() {
    if (auto t = Controllable()) detail::Restart(*t);
}

void TweenHandle::Rewind() {
    if (auto t = Controllable()) detail::Rewind(*t);
}

void TweenHandle::Complete() {
    if (auto t = Controllable()) detail::Complete(*t);
}

void TweenHandle::Kill(bool complete) {
    if (auto t = Controllable()) detail::Kill(*t, complete);
}

void TweenHandle::Goto(float seconds, bool andPlay) {
    // A true result means the tween is finished with and has to be killed by the caller, as with
    // Advance in the manager's step.
    if (auto t = Controllable())
        if (detail::GotoTime(*t, seconds, andPlay, detail::UpdateMode::Goto)) detail::Kill(*t, false);
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto t = Live();
    return t && t->isPlaying;
}

bool TweenHandle::IsComplete() const {
    auto t = Live();
    return t && t->isComplete;
}

float TweenHandle::Elapsed() const {
    auto t = Live();
    if (!t) return 0;
    // At the end of a loop that loop is already counted while position still stands at duration,
    // so it is taken off once. With a duration of 2 and three loops done, position is 2 and the
    // result is 2 * 2 + 2 = 6, not 8.
    int loops =
        t->position >= t->duration && t->completedLoops > 0 ? t->completedLoops - 1 : t->completedLoops;
    return static_cast<float>(loops * t->duration + t->position);
}

float TweenHandle::Duration() const {
    auto t = Live();
    return t ? static_cast<float>(t->duration) : 0.f;
}

int TweenHandle::CompletedLoops() const {
    auto t = Live();
    return t ? t->completedLoops : 0;
}

bool TweenHandle::operator==(const TweenHandle& other) const {
    // Handles to two different dead tweens compare equal, so the answer can change over time and a
    // handle makes no stable key.
    return Live() == other.Live();
}

// ---------------------------------------------------------------------------------------------------

std::shared_ptr<detail::Sequence> SequenceHandle::Building() const {
    auto t = Live();
    // The weak pointer only knows the base type, so the kind is tested before the unchecked cast.
    if (!t || !t->isSequence) return nullptr;
    auto s = std::static_pointer_cast<detail::Sequence>(t);
    return s->CanBuild() ? s : nullptr;
}

// The shared path of placing a tween; `place` only decides where. An unbuildable sequence returns
// before the nested handle is looked at, so it logs nothing, and `place` runs at most once, taking
// over the shared pointer.
template <class Place>
SequenceHandle& SequenceHandle::Add(const TweenHandle& t, Place place) {
    auto s = Building();
    if (!s) return *this;
    auto nested = detail::HandleAccess::Get(t);
    if (!nested || !nested->Alive()) {
        LogWarning("Sequence: cannot add an empty or killed tween handle");
        return *this;
    }
    if (s->CanNest(*nested)) place(*s, std::move(nested));
    return *this;
}

SequenceHandle& SequenceHandle::Append(TweenHandle t) {
    // The duration is read before the insertion, so in a sequence 3 seconds long the new tween
    // starts at 3.
    return Add(
        t, [](detail::Sequence& s, std::shared_ptr<detail::Tween> n) { s.Insert(s.duration, std::move(n)); });
}

SequenceHandle& SequenceHandle::Join(TweenHandle t) {
    return Add(t, [](detail::Sequence& s, std::shared_ptr<detail::Tween> n) {
        s.Insert(s.lastInsertTime, std::move(n));
    });
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, TweenHandle t) {
    return Add(t, [atSeconds](detail::Sequence& s, std::shared_ptr<detail::Tween> n) {
        s.Insert(atSeconds, std::move(n));
    });
}

SequenceHandle& SequenceHandle::Prepend(TweenHandle t) {
    return Add(t, [](detail::Sequence& s, std::shared_ptr<detail::Tween> n) { s.Prepend(std::move(n)); });
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto s = Building()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto s = Building()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> cb) {
    // An empty callback takes no place in the timeline, so a later Join still lines up with the
    // item before it.
    if (!cb) return *this;
    if (auto s = Building()) s->InsertCallback(s->duration, MakeCallback(std::move(cb)));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> cb) {
    if (!cb) return *this;
    if (auto s = Building()) s->InsertCallback(atSeconds, MakeCallback(std::move(cb)));
    return *this;
}

}  // namespace eng
