// The numeric, vector and scene-object helpers of NUtil; the text helpers are in NUtil.cpp, and the ones that read
// the cameras or the session are the shell's (client/app/NUtilShell.cpp).
#include "client/base/NUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LodGroup.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Whole steps toward the bound while the value lies beyond it, counted at once so that huge angles end.
double StepBelow(double value, double bound, double step) {
    // Infinity and NaN are passed through, since infinity minus infinitely many steps would be
    // NaN. 900 with bound 360 and step 360 takes ceil(540 / 360) = 2 steps and gives 180; a value
    // equal to the bound stays.
    if (std::isfinite(value) && value > bound) {
        value -= step * std::ceil((value - bound) / step);
    }
    return value;
}

// The mirror of StepBelow: -800 with bound -360 and step 360 takes ceil(440 / 360) = 2 steps up
// and gives -80.
double StepAbove(double value, double bound, double step) {
    if (std::isfinite(value) && value < bound) {
        value += step * std::ceil((bound - value) / step);
    }
    return value;
}

template <class T>
T ClampLowThenHigh(T value, T min, T max) {
    // The low bound goes first so that the high one wins when the two cross: 5 with bounds 10 and
    // 3 rises to 10, then falls to 3. NaN fails both tests and comes back unchanged.
    if (value < min) {
        value = min;
    }
    if (value > max) {
        value = max;
    }
    return value;
}

// The object, then its descendants depth first; inactive objects and what lies below them are skipped.
// The visitor returns true to stop.
template <class F>
bool VisitActive(eng::SceneObject* object, F&& visit) {
    if (!object->ActiveInHierarchy()) {
        return false;
    }
    if (visit(*object)) {
        return true;
    }
    // The index runs over the live child list, so a visitor must not remove or reorder children or
    // some would be skipped.
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (VisitActive(object->GetChild(i), visit)) {
            return true;
        }
    }
    return false;
}

// For unit rotations the dot product is the cosine of half the angle between them, so 0.98 means
// within about 23 degrees, and the rest of the turn is a jump. The magnitude is taken because a
// quaternion and its negative are the same rotation.
bool SnapWhenReached(eng::SceneObject* transform, const eng::Quaternion& target) {
    if (std::fabs(eng::Quaternion::Dot(transform->Rotation(), target)) >= 0.98f) {
        transform->SetRotation(target);
        return true;
    }
    return false;
}

}  // namespace

double NUtil::Clamp(double value, double min, double max) {
    return ClampLowThenHigh(value, min, max);
}

std::int64_t NUtil::Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    return ClampLowThenHigh(value, min, max);
}

std::int32_t NUtil::Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
    return ClampLowThenHigh(value, min, max);
}

float NUtil::ClampAngle(float angle, float min, float max) {
    // Whole turns keep the sign: -400 becomes -40, which bounds of 0 and 360 then raise to 0, not
    // to 320.
    double value = StepAbove(angle, -360.0, 360.0);
    value = StepBelow(value, 360.0, 360.0);
    return ClampLowThenHigh(static_cast<float>(value), min, max);
}

eng::Vector3 NUtil::ClampAngle(const eng::Vector3& angles) {
    return {ClampAngle(angles.x, 0.0f, 360.0f), ClampAngle(angles.y, 0.0f, 360.0f),
            ClampAngle(angles.z, 0.0f, 360.0f)};
}

eng::Vector3 NUtil::ClampHalfAngle(const eng::Vector3& angles) {
    eng::Vector3 result;
    for (int i = 0; i < 3; ++i) {
        // The step is a half turn: 270 becomes 90 and -200 becomes -20, while exactly 180 and -180
        // stay.
        double value = StepBelow(angles[i], 180.0, 180.0);
        result[i] = static_cast<float>(StepAbove(value, -180.0, 180.0));
    }
    return result;
}

float NUtil::WrapAngle(float angle) {
    // fmod keeps the sign and only the upper side is folded, so results lie above -360 and up to
    // 180: 270 gives -90, but -270 stays -270.
    float value = std::fmod(angle, 360.0f);
    return value > 180.0f ? value - 360.0f : value;
}

float NUtil::UnwrapAngle(float angle) {
    if (angle >= 0.0f) {
        return angle;
    }
    // -90 and -450 both give 270; -360 has remainder 0 and gives 360, not 0.
    return 360.0f - std::fmod(-angle, 360.0f);
}

bool NUtil::EqualFloat(float a, float b, float tolerance) {
    // NaN on either side compares false, and so do two equal infinities, as their difference is
    // NaN.
    return std::fabs(a - b) <= tolerance;
}

bool NUtil::EqualVec(const eng::Vector3& a, const eng::Vector3& b, float tolerance) {
    return IsVecZero(a - b, tolerance);
}

bool NUtil::EqualVec(const eng::Vector2& a, const eng::Vector2& b, float tolerance) {
    return IsVecZero(a - b, tolerance);
}

bool NUtil::IsVecZero(const eng::Vector3& v, float tolerance) {
    return std::fabs(v.x) <= tolerance && std::fabs(v.y) <= tolerance && std::fabs(v.z) <= tolerance;
}

bool NUtil::IsVecZero(const eng::Vector2& v, float tolerance) {
    return std::fabs(v.x) <= tolerance && std::fabs(v.y) <= tolerance;
}

int NUtil::CompareTo(std::int32_t a, std::int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int NUtil::CompareTo(float a, float b) {
    // Every ordered comparison with NaN is false, so without this branch NaN would count as equal
    // to all numbers and a sort built on the result would lose its consistent order.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::uint32_t NUtil::IntToUint(std::int32_t value) {
    // Conversion is modulo 2^32, so -1 becomes 4294967295.
    return static_cast<std::uint32_t>(value);
}

bool NUtil::IsLookFace(const eng::Vector3& a, const eng::Vector3& b, float threshold) {
    // For unit vectors the dot product is the cosine of the angle, so a threshold of 0.5 accepts
    // up to 60 degrees. Nothing is normalised here; other lengths scale the result.
    return eng::Dot(a, b) >= threshold;
}

bool NUtil::CheckCircleIntersect(const eng::Vector3& centreA, float radiusA, const eng::Vector3& centreB,
                                 float radiusB) {
    return eng::Distance(centreA, centreB) <= radiusA + radiusB;
}

bool NUtil::TestChance(float chance) {
    constexpr int kRange = 32767;
    // Drawn before the chance is looked at, so the shared generator advances by the same amount
    // whatever the chance is.
    int r = eng::Random::Range(0, kRange);
    // The test above 0 is needed because r = 0 would pass a chance of 0. A chance of 1 passes
    // every time, the largest quotient being 32766 / 32767; 0.5 passes for r up to 16383.
    return chance > 0.0f && static_cast<float>(r) / static_cast<float>(kRange) <= chance;
}

std::int32_t NUtil::RandSample(std::int32_t first, std::int32_t last) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    if (last < kMax) {
        return eng::Random::Range(first, last + 1);
    }
    // The exclusive bound would overflow: draw one lower and shift.
    if (first > std::numeric_limits<std::int32_t>::min()) {
        return eng::Random::Range(first - 1, last) + 1;
    }
    // With both ends at the limits of the type, first - 1 would overflow as well; every 32-bit
    // pattern is a valid result, so the raw draw is used.
    return static_cast<std::int32_t>(eng::Random::NextUInt());
}

float NUtil::EaseIn(float from, float destination, float& progress, float duration, float deltaTime,
                    float baseAcceleration) {
    float value = from + (destination - from) * progress;
    // The rate runs in a straight line from 2 - baseAcceleration at progress 0, through 1 at one
    // half, to baseAcceleration at progress 1; a baseAcceleration of 1 gives an even pace.
    float rate = 2.0f * progress + (2.0f - baseAcceleration) * (1.0f - 2.0f * progress);
    progress += rate * (std::fabs(destination - from) / duration * deltaTime);
    return value;
}

float NUtil::EaseOut(float from, float destination, float& progress, float duration, float deltaTime,
                     float baseAcceleration) {
    float value = from + (destination - from) * progress;
    // EaseIn's rate with its ends exchanged: baseAcceleration at progress 0 and 2 -
    // baseAcceleration at progress 1. Past progress 1 the returned value runs beyond the
    // destination, so the caller decides when to stop.
    float rate = (2.0f - 2.0f * progress) + (2.0f - baseAcceleration) * (2.0f * progress - 1.0f);
    progress += rate * (std::fabs(destination - from) / duration * deltaTime);
    return value;
}

bool NUtil::RotateTowards(eng::SceneObject* transform, const eng::Quaternion& target, float stepDegrees) {
    if (!transform) {
        return false;
    }
    transform->SetRotation(eng::Quaternion::RotateTowards(transform->Rotation(), target, stepDegrees));
    // Tested after the step, so the call that comes close enough also snaps and reports it in the
    // same frame.
    return SnapWhenReached(transform, target);
}

bool NUtil::RotateFaceUp(eng::SceneObject* transform, const eng::Quaternion& target, float stepDegrees) {
    if (!transform) {
        return false;
    }
    // Multiplying on the right makes the axis the object's own. The target does not steer the
    // turn, it only ends it; the sign of the step gives the direction.
    transform->SetRotation(transform->Rotation() * eng::Quaternion::AngleAxis(stepDegrees, eng::Vectors::Up));
    return SnapWhenReached(transform, target);
}

float NUtil::GetClosekWiseFace(const eng::Quaternion& from, const eng::Quaternion& to) {
    // The rotation that leads from the first to the second, applied to forward: a quarter turn to
    // the right carries it to +x and gives 1. Equal rotations leave x at 0 and give -1.
    eng::Vector3 turned = (to * eng::Quaternion::Inverse(from)) * eng::Vectors::Forward;
    return turned.x > 0.0f ? 1.0f : -1.0f;
}

float NUtil::UnscaledDeltaTime() {
    return eng::Time::UnscaledDeltaTime();
}

float NUtil::GameDeltaTime() {
    return eng::Time::DeltaTime();
}

eng::Task NUtil::WaitForRealSecondsCo(float time) {
    const double start = eng::Time::UnscaledTime();
    while (eng::Time::UnscaledTime() < start + time) {
        co_await eng::NextFrame{};
    }
    // Also reached when the loop never runs, so a time of zero or less still takes one frame; a
    // longer wait spends this frame on top.
    co_await eng::NextFrame{};
}

eng::Camera* NUtil::GetUICamera() {
    for (eng::Camera* camera : eng::Camera::AllCameras()) {
        // The camera is recognised by its object's name alone, so renaming that object makes this
        // return null.
        if (camera->Owner().Name() == "UI Camera") {
            return camera;
        }
    }
    return nullptr;
}

eng::Vector3 NUtil::WorldToScreen(const eng::Vector3& world, int worldLayer, int guiLayer) {
    eng::Camera* worldCamera = eng::Camera::FindCameraForLayer(worldLayer);
    eng::Camera* guiCamera = eng::Camera::FindCameraForLayer(guiLayer);
    if (!worldCamera || !guiCamera) {
        return eng::Vectors::Zero;
    }
    // The viewport is the common ground of both cameras: a point in the middle of the world
    // camera's view lands in the middle of the GUI camera's, whatever their position or lens.
    return guiCamera->ViewportToWorldPoint(worldCamera->WorldToViewportPoint(world));
}

eng::Vector3 NUtil::GetScreenPos(int objectLayer, int guiLayer, const eng::Vector3& world) {
    eng::Vector3 position = WorldToScreen(world, objectLayer, guiLayer);
    position.z = 0.0f;
    return position;
}

eng::Vector3 NUtil::GetWorldToSceenPos(const eng::SceneObject* object, int guiLayer) {
    if (!object) {
        return eng::Vectors::Zero;
    }
    // The object's own layer selects the world camera; unlike GetScreenPos, the depth is kept.
    return WorldToScreen(object->Position(), object->Layer(), guiLayer);
}

eng::Vector3 NUtil::WorldToScreen(const eng::Vector3& world) {
    return GetWorldToScreen(world);
}

eng::Vector3 NUtil::GetWorldToScreen(const eng::Vector3& world) {
    eng::Camera* camera = GetCurrentCamera();
    return camera ? camera->WorldToScreenPoint(world) : eng::Vectors::Zero;
}

eng::Vector3 NUtil::GetScreenToWorld(const eng::Vector3& screen) {
    eng::Camera* camera = GetCurrentCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : eng::Vectors::Zero;
}

void NUtil::SetLayer(eng::SceneObject* object, int layer, std::string_view exceptName) {
    if (!object) {
        return;
    }
    // Set ahead of the walk, so the object itself gets the layer even when it is inactive or bears
    // the excepted name.
    object->SetLayer(layer);
    VisitActive(object, [&](eng::SceneObject& visited) {
        // Only the object with the name is passed over; the walk goes on below it, and its active
        // children get the layer.
        if (visited.Name() != exceptName) {
            visited.SetLayer(layer);
        }
        return false;
    });
}

// Every visited object is active in the hierarchy, so the flag's choice of activity test changes nothing.
eng::SceneObject* NUtil::FindGameObjectInChild(eng::SceneObject* object, std::string_view name,
                                               bool /*onlyActive*/) {
    if (!object) {
        return nullptr;
    }
    eng::SceneObject* found = nullptr;
    // Depth first, so among equal names a match deep under the first child wins over a direct
    // child further along. An inactive start object finds nothing.
    VisitActive(object, [&](eng::SceneObject& visited) {
        if (visited.Name() == name) {
            found = &visited;
        }
        return found != nullptr;
    });
    return found;
}

eng::SceneObject* NUtil::FindGameLocalPath(eng::SceneObject* object, std::string_view path) {
    if (!object || path.empty()) {
        return nullptr;
    }
    eng::SceneObject* current = object;
    std::size_t begin = 0;
    while (current) {
        std::size_t end = path.find_first_of("/\\", begin);
        // Each name may lie at any depth and may match the current object itself. Only the first
        // match is followed: for "A/B", a first A without B gives null even if a second A has one.
        // For the last name the length exceeds the text, which substr cuts at the end.
        current = FindGameObjectInChild(current, path.substr(begin, end - begin), false);
        if (end == std::string_view::npos) {
            break;
        }
        begin = end + 1;
    }
    return current;
}

eng::SceneObject* NUtil::FindTransformInChild(eng::SceneObject* transform, std::string_view name,
                                              bool onlyActive) {
    return FindGameObjectInChild(transform, name, onlyActive);
}

eng::SceneObject* NUtil::FindTransformInChild(const eng::LodGroup* group, std::string_view name,
                                              bool onlyActive) {
    if (!group) {
        return nullptr;
    }
    for (const eng::LodGroup::Level& level : group->Levels()) {
        for (const eng::Ref<eng::Renderer>& entry : level.renderers) {
            eng::Renderer* renderer = entry.Get();
            // Hidden renderers are skipped, so the result can change with the level on show.
            if (!renderer || !renderer->IsVisible()) {
                continue;
            }
            // Starting at the parent brings the renderer's siblings into the search; a null parent
            // just finds nothing.
            if (eng::SceneObject* found =
                    FindGameObjectInChild(renderer->Owner().Parent(), name, onlyActive)) {
                return found;
            }
        }
    }
    return nullptr;
}

void NUtil::DestroyChildren(eng::SceneObject* transform) {
    if (!transform) {
        return;
    }
    while (transform->ChildCount() > 0) {
        eng::SceneObject* child = transform->GetChild(0);
        // Destruction waits for the end of the frame, so detaching is what lowers the child count
        // and ends the loop. The parent is empty on return and can be refilled at once.
        child->SetParent(nullptr);
        eng::World::Destroy(child);
    }
}

void NUtil::DestroyImmediate(eng::SceneObject* object) {
    if (object) {
        eng::World::Destroy(object);
    }
}

void NUtil::DestroyImmediate(eng::Component* component) {
    if (component) {
        eng::World::Destroy(component);
    }
}

int NUtil::ComparePowerIndex(std::int32_t own, std::int32_t enemy) {
    // With both powers at least 1, the division below is by a positive number and own - enemy
    // cannot overflow. Otherwise an own power of exactly 0 counts as far behind and the rest as
    // far ahead.
    if (own < 1 || enemy < 1) {
        return own == 0 ? 4 : 0;
    }
    // Against an enemy of 100: 69 leads by -31 and gives 4, 70 gives 3, 100 and 150 give 2, 160
    // gives 1 and 171 gives 0. The limits are tested in ascending order, each relying on the one
    // before.
    float lead = static_cast<float>(own - enemy) / (static_cast<float>(enemy) / 100.0f);
    if (lead < -30.0f) {
        return 4;
    }
    if (lead < 0.0f) {
        return 3;
    }
    if (lead < 51.0f) {
        return 2;
    }
    return lead < 71.0f ? 1 : 0;
}

eng::Color NUtil::PowerColor(int index) {
    switch (index) {
        case 2:
            return eng::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
        case 3:
        case 4:
            return eng::Color::Red();
        default:
            return eng::Color::Green();
    }
}

void NUtil::ShowPowerComparison(std::int32_t own, std::int32_t enemy, eng::GuiLabel* ownLabel,
                                eng::GuiSprite* arrow, eng::GuiLabel* verdict) {
    const int index = ComparePowerIndex(own, enemy);
    const eng::Color color = PowerColor(index);
    if (ownLabel) {
        // Passed as text to pick the overload that writes all digits, 1234567 as "1,234,567"; the
        // numeric one may shorten to "K".
        ownLabel->SetText(GetMoneyString(std::to_string(own)));
        ownLabel->SetColor(color);
    }
    if (arrow) {
        arrow->Owner().SetActive(false);
    }
    if (verdict) {
        verdict->SetColor(color);
        verdict->SetText(Localize(eng::TextFormat::Format("Combat_LevelOfDifficulty_{0}", index)));
    }
}

std::optional<std::array<eng::Vector3, 8>> NUtil::GetPointsInBoxCollider(const eng::BoxCollider* b) {
    if (!b) {
        return std::nullopt;
    }
    const eng::Vector3 half = b->Size() * 0.5f;
    std::array<eng::Vector3, 8> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Bits 0, 1 and 2 of the index choose the positive side on x, y and z: corner 5 is +x, -y,
        // +z. Corners whose indices differ in one bit share an edge.
        points[i] = b->Center() + eng::Vector3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                               i & 4 ? half.z : -half.z};
    }
    return points;
}
