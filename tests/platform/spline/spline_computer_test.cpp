// The spline's shape: arc length against exact figures, the arc-length parametrisation, continuity,
// corners, projection and the world placement of the spline object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/spline/spline.h"
#include "spline_test_util.h"

using namespace eng;
using eng::test::Arc;

namespace {

constexpr double kPi = std::numbers::pi;

// Length and point at a distance by brute force: a polyline of a million steps over the curve.
struct BruteForce {
    std::vector<double> u, s;
    explicit BruteForce(const SplineCurve& c) {
        const int steps = 1'000'000;
        double total = 0;
        glm::dvec3 prev = c.Position(0);
        u.push_back(0), s.push_back(0);
        for (int i = 1; i <= steps; ++i) {
            double ui = static_cast<double>(c.segmentCount()) * i / steps;
            glm::dvec3 p = c.Position(ui);
            total += glm::length(p - prev);
            prev = p;
            u.push_back(ui), s.push_back(total);
        }
    }
    double ParameterAt(double d) const {
        size_t i = std::lower_bound(s.begin(), s.end(), d) - s.begin();
        return u[std::min(i, u.size() - 1)];
    }
};

GameObject* SplineObject(std::vector<Vector3> points, bool closed = false) {
    GameObject* g = GameObject::Create("Spline");
    auto* s = g->AddComponent<SplineComputer>();
    s->SetPoints(std::move(points));
    s->closed = closed;
    return g;
}

TEST(SplineCurveTest, ArcLengthTableMatchesTheCurveToTheMillimetreOnA200UnitRoad) {
    SplineCurve c;
    c.Build(eng::test::WindingRoad(), false);
    BruteForce brute(c);
    ASSERT_GT(c.length(), 190);
    EXPECT_NEAR(c.length(), brute.s.back(), 1e-3);
    for (double d = 0; d <= c.length(); d += c.length() / 37) {
        SCOPED_TRACE(d);
        glm::dvec3 ours = c.Position(c.ParameterAtDistance(d)), exact = c.Position(brute.ParameterAt(d));
        EXPECT_LT(glm::length(ours - exact), 1e-3);
        EXPECT_NEAR(c.DistanceAtParameter(c.ParameterAtDistance(d)), d, 1e-5);
    }
}

// The nearest point of a curve, from near it or far off, under plain and stretched metrics (one the search's
// shortcut cannot bound, which then looks at every table point): never farther than the nearest point of the
// curve's table, 32 points a segment.
TEST(SplineCurveTest, TheNearestPointIsNoFartherThanAnyTablePoint) {
    using glm::dvec3;
    const glm::dmat3 metrics[] = {
        glm::dmat3(1),
        glm::dmat3(4),
        glm::dmat3(dvec3(1, 0, 0), dvec3(0, 0.25, 0), dvec3(0, 0, 9)),
        glm::dmat3(dvec3(2, 0.5, 0), dvec3(0.5, 1, 0.2), dvec3(0, 0.2, 3)),
        glm::dmat3(dvec3(1, 1, 0), dvec3(1, 1, 0), dvec3(0, 0, 1)),  // lengths along x - y do not count
    };
    const std::vector<Vector3> shapes[] = {eng::test::WindingRoad(), Arc(20, 0, 2 * kPi * 11 / 12, 12)};
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
    for (const glm::dmat3& metric : metrics)
        for (size_t shape = 0; shape < 2; ++shape) {
            SplineCurve c;
            const glm::dmat3& m = metric;
            c.Build(shapes[shape], shape == 1, m);
            auto measure = [&](double u, const glm::dvec3& p) {
                glm::dvec3 d = c.Position(u) - p;
                return glm::dot(d, m * d);
            };
            for (int i = 0; i < 200; ++i) {
                const double spread = i < 100 ? 3 : 120;  // beside the curve, then anywhere around it
                const glm::dvec3 on = c.Position(next() * c.segmentCount());
                const glm::dvec3 p = on + spread * glm::dvec3(next() - 0.5, next() - 0.5, next() - 0.5);
                double table = measure(0, p);
                for (int k = 1; k <= c.segmentCount() * 32; ++k)
                    table = std::min(table, measure(k / 32.0, p));
                EXPECT_LE(measure(c.ClosestParameter(p), p), table * (1 + 1e-12) + 1e-12)
                    << "point " << i << " of shape " << shape;
            }
        }
}

TEST(SplineComputerTest, LengthsMatchLinesAndCircles) {
    Context ctx;
    // Collinear points spaced unevenly: the curve speed varies along the line, the distances must not.
    auto* line = SplineObject({{0, 0, 0}, {0, 0, 1}, {0, 0, 9}, {0, 0, 10}, {0, 0, 50}})
                     ->GetComponent<SplineComputer>();
    EXPECT_NEAR(line->length(), 50, 1e-4);
    for (double d : {0.0, 0.5, 3.0, 9.5, 27.25, 50.0}) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(line->EvaluateAtDistance(d).position.z, d, 1e-4);
        EXPECT_NEAR(line->Evaluate(d / 50).position.z, d, 1e-4);
    }
    // Points on circles: the curve hugs the circle, so its length is the circumference (or the arc).
    struct Case {
        float radius;
        int points;
        double turn;  // radians covered
        bool closed;
    };
    for (Case k : {Case{31.831f, 24, 2 * kPi, true}, Case{10, 9, kPi / 2, false}, Case{50, 40, kPi, false}}) {
        SCOPED_TRACE(k.radius);
        double to = k.closed ? 2 * kPi * (k.points - 1) / k.points : k.turn;
        auto* s = SplineObject(Arc(k.radius, 0, to, k.points), k.closed)->GetComponent<SplineComputer>();
        double exact = k.radius * k.turn;
        EXPECT_NEAR(s->length(), exact, exact * 5e-4);
        // Equal distances give points on the circle at equal angles.
        for (double f = 0; f < (k.closed ? 1 : 1.01); f += 0.125) {
            Vector3 p = s->EvaluateAtDistance(f * exact).position;
            EXPECT_NEAR(glm::length(p), k.radius, k.radius * 2e-4);
            double angle = std::atan2(p.z, p.x);
            if (angle < -1e-3) angle += 2 * kPi;
            EXPECT_NEAR(angle, f * k.turn, 2e-3) << f;
        }
    }
}

TEST(SplineComputerTest, PositionAndTangentAreContinuousAcrossControlPoints) {
    Context ctx;
    auto* s = SplineObject(eng::test::WindingRoad())->GetComponent<SplineComputer>();
    double len = s->length();
    const double eps = 1e-3;  // road units
    for (const Vector3& p : s->points()) {
        double d = s->Project(p) * len;
        if (d < eps || d > len - eps) continue;
        SCOPED_TRACE(d);
        SplineSample a = s->EvaluateAtDistance(d - eps), b = s->EvaluateAtDistance(d + eps);
        EXPECT_LT(glm::distance(a.position, b.position), 2 * eps * 1.01 + 2e-5);
        EXPECT_GT(glm::dot(a.forward, b.forward), 0.99999f);
        EXPECT_GT(glm::dot(a.right, b.right), 0.99999f);
        // The curve passes through its control points.
        EXPECT_LT(glm::distance(s->EvaluateAtDistance(d).position, p), 1e-3);
    }
    // Frames are orthonormal, with up kept upright on a level road.
    for (double f = 0; f <= 1; f += 0.01) {
        SplineSample x = s->Evaluate(f);
        EXPECT_NEAR(glm::dot(x.forward, x.up), 0, 1e-5);
        EXPECT_NEAR(glm::dot(x.forward, x.right), 0, 1e-5);
        EXPECT_NEAR(glm::length(x.right), 1, 1e-5);
        EXPECT_NEAR(x.right.y, 0, 1e-5) << "the road does not roll";
        EXPECT_GT(x.up.y, 0.99f);
    }
}

TEST(SplineComputerTest, SharpCornersMakeNoLoops) {
    Context ctx;
    // Corners with a short leg next to long ones: uniform Catmull-Rom loops round them, adding a turn of
    // 90 to 270 degrees; the centripetal form only rounds them.
    struct Case {
        std::vector<Vector3> points;
        double deflection;  // degrees the road turns in total
    };
    for (const Case& k : {Case{{{0, 0, 0}, {0, 0, 30}, {0, 0, 30.5f}, {-30, 0, 0}}, 135.5},
                          Case{{{0, 0, 0}, {0, 0, 30}, {0.3f, 0, 30}, {30, 0, 30}}, 90},
                          Case{{{0, 0, 0}, {0, 0, 10}, {0, 0, 10.01f}, {10, 0, 20}}, 45}}) {
        auto* s = SplineObject(k.points)->GetComponent<SplineComputer>();
        double turning = 0;
        Vector3 prev = s->Evaluate(0).forward;
        for (int i = 1; i <= 4000; ++i) {
            Vector3 f = s->Evaluate(i / 4000.0).forward;
            turning += std::acos(std::clamp(glm::dot(prev, f), -1.f, 1.f)) * 180 / kPi;
            prev = f;
        }
        EXPECT_LT(turning, k.deflection + 60) << "the curve turns " << turning << " degrees";
    }
}

TEST(SplineComputerTest, ProjectFindsTheNearestPoint) {
    Context ctx;
    auto* road = SplineObject(eng::test::WindingRoad())->GetComponent<SplineComputer>();
    auto* ring = SplineObject(Arc(20, 0, 2 * kPi * 11 / 12, 12), true)->GetComponent<SplineComputer>();
    for (SplineComputer* s : {road, ring})
        for (double f = 0.0; f < 1; f += 0.0625) {
            SCOPED_TRACE(f);
            SplineSample x = s->Evaluate(f);
            // Off to the side of the road and above it, less than the curvature radius away.
            Vector3 off = x.position + x.right * 1.5f + x.up * 0.5f;
            EXPECT_NEAR(s->Project(off), f, 2e-5);
        }
    // Beyond the ends of an open spline: the ends.
    EXPECT_NEAR(road->Project({0, 0, -5}), 0, 1e-9);
    EXPECT_NEAR(road->Project({30, 2, 190}), 1, 1e-9);
    // Across the seam of a closed one.
    double nearSeam = ring->Project(Vector3(21, 0, -0.1f));
    EXPECT_TRUE(nearSeam > 0.99 || nearSeam < 0.01) << nearSeam;
}

TEST(SplineComputerTest, SamplesAreInTheWorldAndFollowTheObjectsPlacementAndScale) {
    Context ctx;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* g = SplineObject({{0, 0, 0}, {0, 0, 10}});
    g->transform()->SetParent(parent->transform());
    auto* s = g->GetComponent<SplineComputer>();
    uint64_t v = s->version();
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_EQ(s->version(), v) << "moving and turning keep the measured shape";
    SplineSample end = s->Evaluate(1);
    EXPECT_NEAR(glm::distance(end.position, Vector3(15, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(end.forward, Vector3(1, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(end.right, Vector3(0, 0, -1)), 0, 1e-5);
    EXPECT_NEAR(s->Project({10, 3, 2}), 0.5, 1e-6);
    parent->transform()->SetLocalScale({2, 2, 2});
    EXPECT_NE(s->version(), v);
    EXPECT_NEAR(s->length(), 20, 1e-4);
    EXPECT_NEAR(s->PercentAtDistance(5), 0.25, 1e-6);
    EXPECT_NEAR(s->DistanceAtPercent(0.75), 15, 1e-4);
    EXPECT_DOUBLE_EQ(s->PercentAtDistance(-3), 0);
    EXPECT_DOUBLE_EQ(s->PercentAtDistance(99), 1);
    // Control point edits and closing change the shape and its version.
    v = s->version();
    s->SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_NE(s->version(), v);
    v = s->version();
    s->closed = true;
    EXPECT_NE(s->version(), v);
    EXPECT_NEAR(s->PercentAtDistance(s->length() + 1), 1 / s->length(), 1e-9) << "closed splines wrap";
}

TEST(SplineComputerTest, DegenerateSplinesStayFinite) {
    Context ctx;
    for (const std::vector<Vector3>& pts : {std::vector<Vector3>{}, std::vector<Vector3>{{1, 2, 3}},
                                            std::vector<Vector3>{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
                                            std::vector<Vector3>{{0, 0, 0}, {0, 5, 0}, {0, 10, 0}}}) {
        auto* s = SplineObject(pts)->GetComponent<SplineComputer>();
        for (double f : {0.0, 0.5, 1.0}) {
            SplineSample x = s->Evaluate(f);
            for (Vector3 v : {x.position, x.forward, x.up, x.right})
                EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << pts.size();
            EXPECT_NEAR(glm::length(x.forward), 1, 1e-5);
            EXPECT_NEAR(glm::length(x.up), 1, 1e-5);
        }
        EXPECT_TRUE(std::isfinite(s->Project({4, 4, 4})));
    }
}

}  // namespace
