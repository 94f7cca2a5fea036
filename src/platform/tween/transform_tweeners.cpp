/*
 * Animates a transform's position, rotation or scale from values read once at the start. Capture
 * reads the start and works out the end or the change; ApplyAt then computes the value for a time
 * and writes it whole, without building on the previous frame's result. For the rotation tweeners
 * played as "from", ApplyFrom has to run before Capture, which uses the rotation it saved.
 * BuildShake and BuildPunch prepare the paired offsets and segment ends in the form OffsetTweener
 * plays.
 */
#include "platform/tween/transform_tweeners.h"

#include <algorithm>
#include <cmath>

#include "platform/core/context.h"

namespace eng::detail {

namespace {

// Shortens a longer vector to maxLength and keeps its direction. The test for zero length prevents
// a division by zero when the limit is negative.
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float len = glm::length(v);
    if (len <= maxLength || len <= 0) return v;
    return v * (maxLength / len);
}

// Segment ends in normalized time; with `growing` each segment lasts longer than the one before.
void SegmentEnds(int count, bool growing, std::vector<float>& ends) {
    // Growing segments get weights 1, 2, 3 and so on: a count of 4 sums to 10 and ends at 0.1,
    // 0.3, 0.6 and 1. Equal ones would end at 0.25, 0.5, 0.75 and 1.
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += growing ? i + 1 : 1;
    double acc = 0;
    ends.clear();
    for (int i = 0; i < count; ++i) {
        acc += growing ? i + 1 : 1;
        ends.push_back(static_cast<float>(acc / sum));
    }
    // Needs a count of at least 1, since back() on an empty vector is undefined; both builders
    // below pass at least 2.
    ends.back() = 1;
}

// The standard clamped Catmull-Rom segment from b to c.
Vector3 CatmullRom(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    // Gives b at t = 0 and c at t = 1; a and d only shape the tangents, (c - a) / 2 at b and (d -
    // b) / 2 at c.
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((-a + 3.f * b - 3.f * c + d) * t3 + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (-a + c) * t +
                   2.f * b);
}

}  // namespace

// A lost transform reads as the origin here and as no rotation in Rotation(), while the setters do
// nothing, so a tweener can run on without its own null check.
Vector3 TransformAccess::Position() const {
    Transform* t = ref.get();
    if (!t) return Vector3(0);
    return local ? t->localPosition() : t->position();
}

void TransformAccess::SetPosition(const Vector3& p) const {
    if (Transform* t = ref.get()) local ? t->SetLocalPosition(p) : t->SetPosition(p);
}

Quaternion TransformAccess::Rotation() const {
    Transform* t = ref.get();
    if (!t) return Quaternion(1, 0, 0, 0);
    return local ? t->localRotation() : t->rotation();
}

void TransformAccess::SetRotation(const Quaternion& q) const {
    if (Transform* t = ref.get()) local ? t->SetLocalRotation(q) : t->SetRotation(q);
}

// ---------------------------------------------------------------------------------------------------

RotateTweener::RotateTweener(TweenManager* m, TransformAccess access, Vector3 euler, double seconds,
                             RotateMode mode)
    : Tweener(m, seconds), access_(std::move(access)), endArg_(euler), mode_(mode) {}

void RotateTweener::ApplyFrom() {
    // Read before the write below replaces it: Capture needs these angles as the end of a "from"
    // tween.
    fromBase_ = math::EulerAngles(access_.Rotation());
    access_.SetRotation(math::Euler(relative ? fromBase_ + endArg_ : endArg_));
}

void RotateTweener::Capture() {
    // Kept as a quaternion for the axis-add modes, which multiply onto it instead of interpolating
    // angles.
    startRotation_ = access_.Rotation();
    Vector3 end;
    if (isFrom) {
        start_ = relative ? fromBase_ + endArg_ : endArg_;
        end = fromBase_;
    } else {
        start_ = math::EulerAngles(startRotation_);
        end = relative ? start_ + endArg_ : endArg_;
    }
    switch (mode_) {
        case RotateMode::Fast:
            if (!relative) {
                for (int i = 0; i < 3; ++i) {
                    // Only ends above 360 are wrapped: 370 becomes 10, while 360 itself stays.
                    float e = end[i] > 360 ? std::fmod(end[i], 360.f) : end[i];
                    float c = e - start_[i];
                    float a = std::fabs(c);
                    // Goes the short way round. From 350 to 10 the difference is -340, so the
                    // change becomes +20 and the turn runs on to 370; from 10 to 350 it becomes
                    // -20.
                    if (a > 180) c = c > 0 ? -(360 - a) : 360 - a;
                    change_[i] = c;
                }
                break;
            }
            // A relative turn keeps its full size even in Fast mode, so +720 really turns twice.
            [[fallthrough]];
        case RotateMode::FastBeyond360:
            change_ = end - start_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // The argument is the turn itself, so the start and end angles worked out above play
            // no part.
            change_ = endArg_;
            break;
    }
}

void RotateTweener::ApplyAt(float u, int increments) {
    // Completed incremental loops count as whole changes: with a change of 90, two increments and
    // an eased 0.5, k is 2.5 and the turn is 225.
    float k = static_cast<float>(increments) + Eased(u);
    switch (mode_) {
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the fixed axes of the space access_ works in;
            // the right-hand product in the next case turns about the object's own axes.
            access_.SetRotation(math::Euler(change_ * k) * startRotation_);
            break;
        case RotateMode::LocalAxisAdd:
            access_.SetRotation(startRotation_ * math::Euler(change_ * k));
            break;
        default:
            access_.SetRotation(math::Euler(start_ + change_ * k));
            break;
    }
}

// ---------------------------------------------------------------------------------------------------

QuaternionTweener::QuaternionTweener(TweenManager* m, TransformAccess access, Quaternion end, double seconds)
    : Tweener(m, seconds), access_(std::move(access)), endArg_(glm::normalize(end)) {}

// Saves the rotation to return to, then jumps to the given one at once. The relative product must
// match the one in Capture, or the first frame would differ from this pose.
void QuaternionTweener::ApplyFrom() {
    fromBase_ = access_.Rotation();
    access_.SetRotation(relative ? fromBase_ * endArg_ : endArg_);
}

void QuaternionTweener::Capture() {
    if (isFrom) {
        start_ = relative ? fromBase_ * endArg_ : endArg_;
        end_ = fromBase_;
    } else {
        start_ = access_.Rotation();
        end_ = relative ? start_ * endArg_ : endArg_;
    }
}

void QuaternionTweener::ApplyAt(float u, int increments) {
    float e = Eased(u);
    // Writes the end itself, free of slerp's rounding.
    if (increments == 0 && e == 1) return access_.SetRotation(end_);
    Quaternion from = start_, to = end_;
    if (increments > 0) {
        // Each loop adds the whole turn again: start * delta^increments.
        Quaternion delta = glm::normalize(glm::inverse(start_) * end_);
        float angle = glm::angle(delta);
        // A turn this small has no dependable axis, so the loops are taken to add nothing and the
        // start stays as it is. Otherwise a 90 degree delta with two increments starts at 180 and
        // ends at 270 from the original start.
        if (angle > 1e-6f)
            from = start_ * glm::angleAxis(angle * static_cast<float>(increments), glm::axis(delta));
        to = from * delta;
    }
    // glm's slerp takes the shorter arc, so a turn of more than 180 degrees runs the other way
    // round.
    access_.SetRotation(glm::slerp(from, to, e));
}

// ---------------------------------------------------------------------------------------------------

JumpTweener::JumpTweener(TweenManager* m, TransformAccess access, Vector3 end, float jumpPower, int numJumps,
                         double seconds)
    : Tweener(m, seconds),
      access_(std::move(access)),
      endArg_(end),
      jumpPower_(jumpPower),
      numJumps_(std::max(1, numJumps)) {}

void JumpTweener::Capture() {
    start_ = access_.Position();
    end_ = relative ? start_ + endArg_ : endArg_;
}

void JumpTweener::ApplyAt(float u, int increments) {
    float e = Eased(u);
    // Incremental loops carry on from where the last one landed, height included.
    Vector3 shift = (end_ - start_) * static_cast<float>(increments);
    if (e == 1) return access_.SetPosition(end_ + shift);
    // Each jump is a rise and a fall of jumpPower (out-quad up, mirrored down) over an even share of
    // the travel; the height difference to the end is added with an out-quad over the whole jump.
    float arcs = std::clamp(e, 0.f, 1.f) * 2.f * static_cast<float>(numJumps_);
    float half = std::floor(arcs);
    float local = arcs - half;
    // An ease that overshoots 1 lands here: the arc is flat while the travel below still follows
    // the unclamped e.
    if (half >= 2.f * static_cast<float>(numJumps_)) half = 0, local = 0;
    // Even halves rise and odd ones fall. With 2 jumps and e = 0.3, arcs is 1.2, so it is the
    // first fall with local 0.2, and the arc is OutQuad(0.8) = 0.96 of the jump power.
    float arc = Evaluate(Ease::OutQuad, static_cast<int>(half) % 2 == 0 ? local : 1 - local);
    Vector3 p = start_ + (end_ - start_) * e;
    // Replaces the straight-line height from the line above. Evaluate returns 0 or 1 outside its
    // range, so an overshooting ease does not push the base height past either end.
    p.y = start_.y + (end_.y - start_.y) * Evaluate(Ease::OutQuad, e) + jumpPower_ * arc;
    access_.SetPosition(p + shift);
}

// ---------------------------------------------------------------------------------------------------

OffsetTweener::OffsetTweener(TweenManager* m, Ref<Transform> ref, Channel channel,
                             std::vector<Vector3> offsets, std::vector<float> segmentEnds, double seconds)
    : Tweener(m, seconds),
      ref_(std::move(ref)),
      channel_(channel),
      offsets_(std::move(offsets)),
      segmentEnds_(std::move(segmentEnds)) {}

// Reads just the channel being driven; the offsets are later added to this value, not to the
// current one.
void OffsetTweener::Capture() {
    Transform* t = ref_.get();
    if (!t) return;
    if (channel_ == Channel::LocalPosition) startValue_ = t->localPosition();
    if (channel_ == Channel::LocalScale) startValue_ = t->localScale();
    if (channel_ == Channel::LocalRotation) startRotation_ = t->localRotation();
}

// The loop increments are ignored: the motion ends where it began, so there is nothing to add up.
void OffsetTweener::ApplyAt(float u, int) {
    Transform* t = ref_.get();
    if (!t) return;
    Vector3 offset(0);
    if (u < 1 && !offsets_.empty()) {
        // Finds the segment holding u; offsets_ and segmentEnds_ are paired by index and must be
        // equally long. With ends 0.1, 0.3, 0.6 and 1, u = 0.2 lies in segment 1, halfway from
        // offset 0 to offset 1.
        size_t i = 0;
        while (i + 1 < segmentEnds_.size() && u > segmentEnds_[i]) ++i;
        float segStart = i > 0 ? segmentEnds_[i - 1] : 0.f;
        float span = segmentEnds_[i] - segStart;
        float local = span > 0 ? std::clamp((u - segStart) / span, 0.f, 1.f) : 1.f;
        Vector3 from = i > 0 ? offsets_[i - 1] : Vector3(0);
        // The ease shapes each segment separately, not the motion as a whole.
        offset = from + (offsets_[i] - from) * Eased(local);
    }
    switch (channel_) {
        case Channel::LocalPosition:
            t->SetLocalPosition(startValue_ + offset);
            break;
        case Channel::LocalScale:
            t->SetLocalScale(startValue_ + offset);
            break;
        case Channel::LocalRotation:
            // At the end the captured rotation is written as it was, without a product that could
            // round it.
            t->SetLocalRotation(u < 1 ? startRotation_ * math::Euler(offset) : startRotation_);
            break;
    }
}

void BuildShake(float seconds, Vector3 strength, bool vectorBased, int vibrato, float randomness,
                bool fadeOut, std::vector<Vector3>& offsets, std::vector<float>& segmentEnds) {
    Random& random = Context::Current().cosmeticRandom();  // a shake never shifts the game's draws
    randomness = std::clamp(randomness, 0.f, 180.f);
    // Without vectorBased only x counts, as the strength for all directions.
    float magnitude = vectorBased ? glm::length(strength) : strength.x;
    // Vibrato is segments per second: 10 over half a second makes 5. The minimum of 2 leaves one
    // shake and the way back.
    int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    float decrease = magnitude / static_cast<float>(count);
    SegmentEnds(count, fadeOut, segmentEnds);
    offsets.clear();
    float angle = random.Range(0.f, 360.f);
    for (int i = 0; i < count - 1; ++i) {
        // Each shake heads back roughly the way it came, turned by up to `randomness`.
        if (i > 0) angle = angle - 180 + random.Range(-randomness, randomness);
        // Turning about Y brings depth into a shake that otherwise lies in the x-y plane. With
        // randomness 0 there is no tilt, and the shakes swing along a single line.
        Quaternion tilt =
            glm::angleAxis(random.Range(-randomness, randomness) * math::kDeg2Rad, Vector3(0, 1, 0));
        float rad = angle * math::kDeg2Rad;
        Vector3 to = tilt * Vector3(std::cos(rad) * magnitude, std::sin(rad) * magnitude, 0);
        if (vectorBased) {
            // Each axis at most its own strength; then back to the full magnitude in that direction.
            Vector3 clamped(ClampMagnitude(to, strength.x).x, ClampMagnitude(to, strength.y).y,
                            ClampMagnitude(to, strength.z).z);
            float len = glm::length(clamped);
            // With strength (1, 0, 0), a direction of (0.6, 0.8, 0) is cut to (0.6, 0, 0) and
            // stretched to (1, 0, 0), so an axis without strength stays still. If nothing is left
            // after the cut, this shake rests at zero.
            to = len > 0 ? clamped * (magnitude / len) : Vector3(0);
        }
        offsets.push_back(to);
        if (fadeOut) {
            magnitude -= decrease;
            // The per-axis limits shrink with the magnitude and keep their proportions.
            if (vectorBased) strength = ClampMagnitude(strength, magnitude);
        }
    }
    // The last segment leads home, and makes one offset for each segment end.
    offsets.push_back(Vector3(0));
}

// Swings alternate between the punch direction and its opposite, and shrink by an equal step. A
// punch of length 1 with 5 segments and elasticity 0.5 gives 1, -0.4, 0.6, -0.2 and 0; elasticity
// 0 takes the backward swings only to rest.
void BuildPunch(float seconds, Vector3 punch, int vibrato, float elasticity, std::vector<Vector3>& offsets,
                std::vector<float>& segmentEnds) {
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    float strength = glm::length(punch);
    int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    float decay = strength / static_cast<float>(count);
    SegmentEnds(count, true, segmentEnds);
    offsets.clear();
    for (int i = 0; i < count - 1; ++i) {
        if (i == 0)
            offsets.push_back(punch);
        else if (i % 2 != 0)
            offsets.push_back(-ClampMagnitude(punch, strength * elasticity));
        else
            offsets.push_back(ClampMagnitude(punch, strength));
        strength -= decay;
    }
    offsets.push_back(Vector3(0));
}

// ---------------------------------------------------------------------------------------------------

PathTweener::PathTweener(TweenManager* m, TransformAccess access, std::vector<Vector3> waypoints,
                         double seconds, PathType type)
    : Tweener(m, seconds), access_(std::move(access)), waypoints_(std::move(waypoints)), type_(type) {
    // A straight segment is measured exactly by its two ends; a curve is approximated by 16
    // chords.
    samplesPerSegment_ = type_ == PathType::CatmullRom ? 16 : 1;
    // Room for the start point plus the waypoints, and for their samples, so that Capture can fill
    // both lists without allocating.
    points_.reserve(waypoints_.size() + 1);
    arcLengths_.reserve(waypoints_.size() * static_cast<size_t>(samplesPerSegment_) + 1);
}

Vector3 PathTweener::PointAt(float param) const {
    int segments = static_cast<int>(points_.size()) - 1;
    // The whole part of param picks the segment and the rest is the place in it. The clamp lets
    // the very end work: with 3 segments, param 3 is segment 2 at t = 1. Needs at least two
    // points.
    int seg = std::clamp(static_cast<int>(std::floor(param)), 0, segments - 1);
    float t = param - static_cast<float>(seg);
    const Vector3& b = points_[static_cast<size_t>(seg)];
    const Vector3& c = points_[static_cast<size_t>(seg + 1)];
    if (type_ == PathType::Linear) return b + (c - b) * t;
    // The first and last segments lack an outer neighbour, so their own end point is used twice.
    const Vector3& a = seg > 0 ? points_[static_cast<size_t>(seg - 1)] : b;
    const Vector3& d = seg + 2 <= segments ? points_[static_cast<size_t>(seg + 2)] : c;
    return CatmullRom(a, b, c, d, t);
}

void PathTweener::Capture() {
    Vector3 start = access_.Position();
    points_.clear();
    points_.push_back(start);
    // Relative waypoints are offsets from the start, not from the waypoint before.
    for (const Vector3& w : waypoints_) points_.push_back(relative ? start + w : w);
    arcLengths_.clear();
    arcLengths_.push_back(0);
    int samples = (static_cast<int>(points_.size()) - 1) * samplesPerSegment_;
    Vector3 prev = start;
    // Builds the running length at each sample, after points_ is complete because PointAt reads
    // it. The lengths never decrease, which the binary search in ApplyAt depends on.
    for (int k = 1; k <= samples; ++k) {
        Vector3 p = PointAt(static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
        arcLengths_.push_back(arcLengths_.back() + glm::length(p - prev));
        prev = p;
    }
}

void PathTweener::ApplyAt(float u, int increments) {
    if (points_.size() < 2) return;
    Vector3 shift = (points_.back() - points_.front()) * static_cast<float>(increments);
    // An ease that leaves 0..1 is held at the path's ends, since no path exists beyond them.
    float e = std::clamp(Eased(u), 0.f, 1.f);
    if (e >= 1) return access_.SetPosition(points_.back() + shift);
    // Constant speed: the eased time is the share of the path's length travelled.
    float total = arcLengths_.back();
    float param;
    if (total <= 0) {
        // All the points coincide, so there is no length to share out; time is spread evenly over
        // the segments.
        param = e * static_cast<float>(points_.size() - 1);
    } else {
        float d = e * total;
        // Finds the first sample beyond the distance; the one before it starts the piece. With
        // lengths 0, 2 and 6 on a linear path, e = 0.5 gives d = 3, piece 1, a quarter of the way
        // in, so param is 1.25.
        size_t k = static_cast<size_t>(std::upper_bound(arcLengths_.begin(), arcLengths_.end(), d) -
                                       arcLengths_.begin());
        // Keeps k + 1 a valid index even if d reaches the total and the search finds nothing
        // beyond it.
        k = std::clamp<size_t>(k, 1, arcLengths_.size() - 1) - 1;
        float span = arcLengths_[k + 1] - arcLengths_[k];
        float frac = span > 0 ? (d - arcLengths_[k]) / span : 0.f;
        param = (static_cast<float>(k) + frac) / static_cast<float>(samplesPerSegment_);
    }
    access_.SetPosition(PointAt(param) + shift);
}

}  // namespace eng::detail
