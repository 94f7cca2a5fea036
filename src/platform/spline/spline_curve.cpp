#include "platform/spline/spline_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

using glm::dvec3;

// Table steps per segment. As a power of two it makes k / 32 exact in binary, so step boundaries
// fall exactly on control points.
constexpr int kStepsPerSegment = 32;
// Five-point Gauss-Legendre rule: exact for the polynomial part of a speed over a short step.
constexpr double kGaussX[5] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831,
                               0.9061798459386640};
// The weights sum to 2, the width of the rule's interval from -1 to 1; LengthBetween scales by
// half the real width.
constexpr double kGaussW[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                               0.2369268850561891};

// Centripetal knot spacing: the square root of the chord length.
double Knot(const dvec3& a, const dvec3& b) {
    // The floor keeps the divisions by knot spacing finite when neighbouring points coincide.
    return std::max(std::sqrt(glm::length(b - a)), 1e-9);
}

}  // namespace

void SplineCurve::Build(const std::vector<Vector3>& points, bool closed, const glm::dmat3& metric) {
    segments_.clear();
    params_.clear();
    cumulative_.clear();
    startSpeeds_.clear();
    endSpeeds_.clear();
    positions_.clear();
    metric_ = metric;
    // A uniformly scaled (or unscaled) space, the usual case, measures with a plain vector length.
    uniformScale_ = 0;
    double c = metric[0][0];
    if (std::abs(metric[1][1] - c) < 1e-6 * c && std::abs(metric[2][2] - c) < 1e-6 * c &&
        std::abs(metric[0][1]) + std::abs(metric[0][2]) + std::abs(metric[1][2]) < 1e-6 * c)
        uniformScale_ = std::sqrt(c);
    const long n = static_cast<long>(points.size());
    closed_ = closed && n >= 3;
    single_ = n ? dvec3(points[0]) : dvec3(0);
    if (n < 2) {
        params_ = {0};
        cumulative_ = {0};
        positions_ = {single_};
        return;
    }
    // Open ends continue the end chords by reflection, so the end tangents point along them.
    auto at = [&](long i) -> dvec3 {
        if (closed_) return dvec3(points[static_cast<size_t>(((i % n) + n) % n)]);
        if (i < 0) return 2.0 * dvec3(points[0]) - dvec3(points[1]);
        if (i >= n) return 2.0 * dvec3(points[n - 1]) - dvec3(points[n - 2]);
        return dvec3(points[static_cast<size_t>(i)]);
    };
    const long count = closed_ ? n : n - 1;
    for (long i = 0; i < count; ++i) {
        dvec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        if (glm::length(p2 - p1) < 1e-12) {
            segments_.push_back({dvec3(0), dvec3(0), dvec3(0), p1});
            continue;
        }
        double t01 = Knot(p0, p1), t12 = Knot(p1, p2), t23 = Knot(p2, p3);
        dvec3 m1 = p2 - p1 + t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12));
        dvec3 m2 = p2 - p1 + t12 * ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23));
        segments_.push_back({2.0 * (p1 - p2) + m1 + m2, -3.0 * (p1 - p2) - 2.0 * m1 - m2, m1, p1});
    }
    double total = 0;
    const int steps = static_cast<int>(count) * kStepsPerSegment;
    for (int k = 0; k <= steps; ++k) {
        double u = static_cast<double>(k) / kStepsPerSegment;
        if (k > 0) total += LengthBetween(params_.back(), u);
        params_.push_back(u);
        cumulative_.push_back(total);
        positions_.push_back(Position(u));
    }
    // Speeds at both ends of each step, taken inside the step's own segment: the curve's direction is
    // continuous at a control point, but its parametric speed jumps there.
    for (int k = 0; k < steps; ++k) {
        size_t seg = static_cast<size_t>(k / kStepsPerSegment);
        double t = static_cast<double>(k % kStepsPerSegment) / kStepsPerSegment;
        startSpeeds_.push_back(SegmentSpeed(seg, t));
        endSpeeds_.push_back(SegmentSpeed(seg, t + 1.0 / kStepsPerSegment));
    }
    BuildRuns();
}

void SplineCurve::BuildRuns() {
    runMin_.clear(), runMax_.clear();
    for (size_t k = 0; k < positions_.size(); ++k) {
        if (k % kStepsPerSegment == 0) runMin_.push_back(positions_[k]), runMax_.push_back(positions_[k]);
        runMin_.back() = glm::min(runMin_.back(), positions_[k]);
        runMax_.back() = glm::max(runMax_.back(), positions_[k]);
    }
    // Gershgorin: no eigenvalue of the metric lies below a diagonal entry less its row's other entries.
    metricFloor_ = 0;
    for (int i = 0; i < 3; ++i) {
        double row = metric_[i][i];
        for (int j = 0; j < 3; ++j)
            if (j != i) row -= std::abs(metric_[j][i]);
        metricFloor_ = i == 0 ? row : std::min(metricFloor_, row);
    }
    if (!(metricFloor_ > 0)) metricFloor_ = 0;
}

double SplineCurve::RunFloor(size_t run, const glm::dvec3& point) const {
    // No table point of the run is nearer, as the metric measures, than the metric's floor times the squared
    // distance to the run's box; shaved well beyond rounding, so a run is passed over only when every point
    // of it is certainly farther than the bound it is compared with.
    const dvec3 out = glm::max(runMin_[run] - point, dvec3(0)) + glm::max(point - runMax_[run], dvec3(0));
    return metricFloor_ * glm::dot(out, out) * (1 - 1e-6);
}

glm::dvec3 SplineCurve::Position(double u) const {
    if (segments_.empty()) return single_;
    u = std::clamp(u, 0.0, static_cast<double>(segments_.size()));
    // At the very end u equals the segment count; the cap picks the last segment with t = 1
    // instead of reading past the array.
    size_t i = std::min(static_cast<size_t>(u), segments_.size() - 1);
    const Segment& s = segments_[i];
    double t = u - static_cast<double>(i);
    return ((s.a * t + s.b) * t + s.c) * t + s.d;
}

glm::dvec3 SplineCurve::Derivative(double u) const {
    if (segments_.empty()) return dvec3(0);
    u = std::clamp(u, 0.0, static_cast<double>(segments_.size()));
    size_t i = std::min(static_cast<size_t>(u), segments_.size() - 1);
    const Segment& s = segments_[i];
    double t = u - static_cast<double>(i);
    return (3.0 * s.a * t + 2.0 * s.b) * t + s.c;
}

double SplineCurve::SegmentSpeed(size_t segment, double t) const {
    const Segment& s = segments_[segment];
    return Measure((3.0 * s.a * t + 2.0 * s.b) * t + s.c);
}

double SplineCurve::Speed(double u) const {
    return Measure(Derivative(u));
}

double SplineCurve::Measure(const glm::dvec3& d) const {
    if (uniformScale_ > 0) return uniformScale_ * glm::length(d);
    // The length of A·d without needing A itself; the max keeps rounding from sending a tiny
    // negative value into the root.
    return std::sqrt(std::max(0.0, glm::dot(d, metric_ * d)));
}

double SplineCurve::LengthBetween(double u0, double u1) const {
    double half = (u1 - u0) / 2, mid = (u0 + u1) / 2, sum = 0;
    for (int i = 0; i < 5; ++i) sum += kGaussW[i] * Speed(mid + half * kGaussX[i]);
    return sum * half;
}

double SplineCurve::ParameterAtDistance(double distance) const {
    if (segments_.empty()) return 0;
    double s = std::clamp(distance, 0.0, length());
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), s);
    // The step begins at the last entry not above s: with entries 0, 2, 5 a distance of 3 gives
    // step 1. The full length 5 would give 2, past the last step, hence the cap below.
    size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(it - cumulative_.begin() - 1, 0));
    i = std::min(i, cumulative_.size() - 2);
    double s0 = cumulative_[i], s1 = cumulative_[i + 1], u0 = params_[i], u1 = params_[i + 1];
    double h = s1 - s0;
    // A step without length, as on a repeated point, has no inverse to interpolate.
    if (h <= 0) return u0;
    // The inverse of the arc length on one table step as a cubic Hermite curve: its end slopes are the
    // inverse speeds, so it is smooth across steps and exact to far below a millimetre.
    double m0 = startSpeeds_[i] > 1e-12 ? h / startSpeeds_[i] : u1 - u0,
           m1 = endSpeeds_[i] > 1e-12 ? h / endSpeeds_[i] : u1 - u0;
    double t = (s - s0) / h, t2 = t * t, t3 = t2 * t;
    double u = (2 * t3 - 3 * t2 + 1) * u0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * u1 + (t3 - t2) * m1;
    // Keeps any overshoot of the cubic inside its step, so results stay in order from one step to
    // the next.
    return std::clamp(u, u0, u1);
}

double SplineCurve::DistanceAtParameter(double u) const {
    if (segments_.empty()) return 0;
    u = std::clamp(u, 0.0, static_cast<double>(segments_.size()));
    // Finds the step holding u and integrates only the part from its start; at the curve's end the
    // cap selects the last step whole.
    size_t i = std::min(static_cast<size_t>(u * kStepsPerSegment), params_.size() - 2);
    return cumulative_[i] + LengthBetween(params_[i], u);
}

double SplineCurve::DistanceSquared(double u, const glm::dvec3& point) const {
    dvec3 d = Position(u) - point;
    return glm::dot(d, metric_ * d);
}

double SplineCurve::ClosestParameter(const glm::dvec3& point) const {
    if (segments_.empty()) return 0;
    const long last = static_cast<long>(positions_.size()) - 1;
    long best = 0;
    auto tableDistance = [&](long k) {
        dvec3 d = positions_[static_cast<size_t>(k)] - point;
        return glm::dot(d, metric_ * d);
    };
    double bestD = tableDistance(0);
    // The nearest table point, the first of equals: runs whose floor lies beyond a table distance already
    // known cannot hold it (the run nearest by its floor gives that distance).
    const size_t runs = metricFloor_ > 0 ? runMin_.size() : 0;
    double limit = std::numeric_limits<double>::infinity();
    if (runs > 1) {
        size_t nearest = 0;
        double nearestFloor = RunFloor(0, point);
        for (size_t r = 1; r < runs; ++r)
            if (double f = RunFloor(r, point); f < nearestFloor) nearest = r, nearestFloor = f;
        const long end = std::min<long>(static_cast<long>(nearest + 1) * kStepsPerSegment - 1, last);
        for (long k = static_cast<long>(nearest) * kStepsPerSegment; k <= end; ++k)
            limit = std::min(limit, tableDistance(k));
    }
    for (long k = 1; k <= last; ++k) {
        if (runs > 1 && k % kStepsPerSegment == 0 &&
            RunFloor(static_cast<size_t>(k / kStepsPerSegment), point) > limit) {
            k += kStepsPerSegment - 1;
            continue;
        }
        if (double d = tableDistance(k); d < bestD) bestD = d, best = k;
    }
    // Refine on the table steps either side of the nearest table point (across the seam when closed).
    double bestU = params_[static_cast<size_t>(best)];
    for (long j : {best - 1, best}) {
        if (closed_) j = (j + last) % last;
        if (j < 0 || j >= last) continue;
        double lo = params_[static_cast<size_t>(j)], hi = params_[static_cast<size_t>(j) + 1];
        const double g = 0.6180339887498949;
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double f1 = DistanceSquared(x1, point), f2 = DistanceSquared(x2, point);
        for (int iter = 0; iter < 32; ++iter) {
            if (f1 < f2) {
                hi = x2, x2 = x1, f2 = f1;
                x1 = hi - g * (hi - lo), f1 = DistanceSquared(x1, point);
            } else {
                lo = x1, x1 = x2, f1 = f2;
                x2 = lo + g * (hi - lo), f2 = DistanceSquared(x2, point);
            }
        }
        double u = (lo + hi) / 2;
        if (double d = DistanceSquared(u, point); d < bestD) bestD = d, bestU = u;
    }
    return bestU;
}

}  // namespace eng
