#pragma once
// The service that owns every root tween and advances the playing ones once per frame, in the
// engine's tween phase, by the game clock (or the unscaled clock for tweens set to it).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Context;
class Object;

namespace detail {
class Tween;
struct PlainFloat;
}  // namespace detail

class TweenManager {
public:
    // Registers the per-frame pass with the current context's engine (Phase::Tweens).
    TweenManager();
    // Drops every tween without callbacks.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new root tween; it first advances on the next tween update.
    void Add(std::shared_ptr<detail::Tween> tween);
    // One frame step of every playing root tween that existed when the pass began.
    void Update();

    int Kill(Object* target, bool complete);
    int Kill(const std::string& id, bool complete);
    int KillAll(bool complete);
    // Root tweens only: tweens inside a sequence count as part of it.
    int PlayingCount() const;
    int TotalCount() const;
    bool IsTweening(Object* target) const;

    Context& context() { return ctx_; }
    // A tween died or moved into a sequence; the list is compacted after the next pass.
    void MarkDirty() { dirty_ = true; }
    // `tween` moved into a sequence: the newest entry (a tween made to be placed at once) leaves the list
    // now, outside a pass, so that the children of many sequences never grow it.
    void Nested(const detail::Tween& tween);
    // A tween's id was set (Kill(id) finds it from now on).
    void IdSet(detail::Tween& tween);

private:
    struct Entry;
    // The general frame step of the tween at `index` (and whether its next frame may be a plain one).
    void Step(size_t index, double dt);
    template <class Match>
    int KillWhere(Match match, bool complete);

    Context& ctx_;
    int systemId_ = 0;
    // Entries leave this list only at the end of a pass, so no loop over it ever sees it move and a
    // tween whose callback is running is never freed under it.
    std::vector<Entry> tweens_;
    // The tweens of each id, in list order, so that many kills by id in one frame stay linear. Built
    // on the first Kill(id) after the list changed shape (a compaction, or an id set on a tween that
    // is not the newest); a new tween's id is appended. Its buckets may hold tweens that died, moved
    // into a sequence or changed id since: a kill checks each.
    std::unordered_map<std::string, std::vector<detail::Tween*>> idIndex_;
    bool idIndexValid_ = false;
    unsigned idIndexBuild_ = 0;  // counts the builds: a kill's bucket is stale once it changes
    void BuildIdIndex();
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace eng
