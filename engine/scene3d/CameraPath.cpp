/*
 * Samples a spline through control points at even steps of distance. Setting the points builds a
 * table of the arc length reached at each sample; a percentage is looked up there to get a spline
 * parameter, from which position, direction and field of view follow. The nearest-point search
 * works on the same percentages, so its result can be passed straight to the other queries. The
 * table has to match the points, which is why they are replaced only as a whole.
 */
#include "engine/scene3d/CameraPath.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Arc-length samples per spline segment; enough that the percentage error is far below what a camera shows.
constexpr int kSamplesPerSegment = 32;
// Coarse scan steps of the nearest-point search per segment.
constexpr int kScanPerSegment = 10;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there. Neighbouring
// segments share these tangents, so the path has no kink at a control point.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void CameraPath::SetPoints(std::vector<ControlPoint> points) {
    m_Points = std::move(points);
    BuildArcTable();
}

static int SegmentCount(std::size_t points) {
    return points < 2 ? 0 : static_cast<int>(points) - 1;
}

// Adds up the chords between samples. Three points make two segments, 64 steps and 65 entries, the
// first being 0. With fewer than two points the table stays empty and the length 0, which the
// queries test for.
void CameraPath::BuildArcTable() {
    m_ArcTable.clear();
    m_Length = 0.0f;
    int segments = SegmentCount(m_Points.size());
    if (segments == 0) {
        return;
    }
    int samples = segments * kSamplesPerSegment;
    m_ArcTable.reserve(static_cast<std::size_t>(samples) + 1);
    m_ArcTable.push_back(0.0f);
    Vector3 previous = Evaluate(0.0f);
    for (int i = 1; i <= samples; ++i) {
        Vector3 point = Evaluate(static_cast<float>(i) / kSamplesPerSegment);
        m_Length += Distance(previous, point);
        m_ArcTable.push_back(m_Length);
        previous = point;
    }
}

Vector3 CameraPath::Evaluate(float parameter) const {
    if (m_Points.empty()) {
        return Vector3(0.0f);
    }
    int segments = SegmentCount(m_Points.size());
    if (segments == 0) {
        return m_Points.front().position;
    }
    parameter = Mathf::Clamp(parameter, 0.0f, static_cast<float>(segments));
    // The very end belongs to the last segment: with two segments, parameter 2.0 becomes segment 1
    // with t = 1, not a segment 2 that does not exist.
    int segment = std::min(static_cast<int>(parameter), segments - 1);
    float t = parameter - static_cast<float>(segment);
    auto at = [this](int index) {
        index = std::clamp(index, 0, static_cast<int>(m_Points.size()) - 1);
        return m_Points[static_cast<std::size_t>(index)].position;
    };
    // The end points are repeated so the curve passes through every control point, the first and last too.
    return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t);
}

float CameraPath::ParameterAt(float percentage) const {
    if (m_ArcTable.size() < 2 || m_Length <= 0.0f) {
        return 0.0f;
    }
    float target = Mathf::Clamp01(percentage) * m_Length;
    // Finds the first sample at or beyond the wanted length, then interpolates between it and the
    // one before. If that is entry 40 and the target lies a quarter of the way from entry 39, the
    // parameter is 39.25 / 32, about 1.227.
    auto upper = std::lower_bound(m_ArcTable.begin(), m_ArcTable.end(), target);
    if (upper == m_ArcTable.begin()) {
        return 0.0f;
    }
    if (upper == m_ArcTable.end()) {
        return static_cast<float>(m_ArcTable.size() - 1) / kSamplesPerSegment;
    }
    auto index = static_cast<float>(upper - m_ArcTable.begin());
    float high = *upper;
    float low = *(upper - 1);
    float fraction = high > low ? (target - low) / (high - low) : 0.0f;
    return (index - 1.0f + fraction) / kSamplesPerSegment;
}

Vector3 CameraPath::GetPathPosition(float percentage) const {
    return Evaluate(ParameterAt(percentage));
}

Vector3 CameraPath::GetPathDirection(float percentage) const {
    if (m_Length <= 0.0f) {
        return Vectors::Forward;
    }
    // A central difference over a small arc keeps the direction defined at both ends.
    constexpr float kStep = 0.001f;
    // At either end the clamp leaves a one-sided difference: percentage 0 compares 0 with 0.001.
    float low = Mathf::Clamp01(percentage - kStep);
    float high = Mathf::Clamp01(percentage + kStep);
    Vector3 direction = Normalized(GetPathPosition(high) - GetPathPosition(low));
    // If both samples fall on the same spot there is no direction to take, so forward stands in.
    return SqrMagnitude(direction) > 0.0f ? direction : Vectors::Forward;
}

float CameraPath::GetPathFOV(float percentage) const {
    if (m_Points.empty()) {
        return 60.0f;
    }
    int segments = SegmentCount(m_Points.size());
    if (segments == 0) {
        return m_Points.front().fieldOfView;
    }
    float parameter = ParameterAt(percentage);
    int segment = std::min(static_cast<int>(parameter), segments - 1);
    float t = parameter - static_cast<float>(segment);
    const auto index = static_cast<std::size_t>(segment);
    // Blends linearly over the spline parameter, not over distance. Parameter 1.25 between views
    // of 40 and 60 degrees gives 45. The cap on the segment keeps index + 1 within the points.
    return Mathf::Lerp(m_Points[index].fieldOfView, m_Points[index + 1].fieldOfView, t);
}

float CameraPath::GetNearestPoint(const Vector3& world, int refinements) const {
    int segments = SegmentCount(m_Points.size());
    if (segments == 0 || m_Length <= 0.0f) {
        return 0.0f;
    }
    // Squared distances order the candidates just as real ones would, without a square root.
    auto distanceAt = [&](float percentage) { return SqrMagnitude(GetPathPosition(percentage) - world); };
    float step = 1.0f / static_cast<float>(segments * kScanPerSegment);
    float best = 0.0f;
    float bestDistance = distanceAt(0.0f);
    // The extra half step makes up for rounding in the repeated addition, which could otherwise
    // skip the end of the path; the clamp then brings an overshoot back to 1.
    for (float p = step; p <= 1.0f + step * 0.5f; p += step) {
        float clamped = std::min(p, 1.0f);
        float d = distanceAt(clamped);
        if (d < bestDistance) {
            bestDistance = d;
            best = clamped;
        }
    }
    // Each pass searches one old step to either side of the best. With two segments the steps are
    // 0.05, then 0.005, 0.0005 and 0.00005 for three passes. The coarse scan thus decides which
    // stretch is refined, and zero passes return its answer as it is.
    for (int pass = 0; pass < refinements; ++pass) {
        float low = std::max(0.0f, best - step);
        float high = std::min(1.0f, best + step);
        step /= 10.0f;
        for (float p = low; p <= high + step * 0.5f; p += step) {
            float clamped = std::min(p, 1.0f);
            float d = distanceAt(clamped);
            if (d < bestDistance) {
                bestDistance = d;
                best = clamped;
            }
        }
    }
    return best;
}

}  // namespace eng
