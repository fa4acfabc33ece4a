#pragma once

#include "engine/cinema/CutSceneState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {

class CutSceneCharacterGroup;
class CutSceneItem;
class SceneObject;

// A cut-scene: a timeline of the items (events and actions) on the objects below it, played on game time
// (or real time) at a playback speed. Enabled cut-scenes advance once per frame after the animators. Within
// one advance the items reached fire in time order, then in hierarchy order. At its end a cut-scene becomes
// Inactive, unless it loops: then its items re-arm and it plays on from the start.
class CutScene : public Component {
public:
    CutSceneState State() const { return m_State; }
    bool IsLooping() const { return m_Looping; }
    void SetIsLooping(bool looping) { m_Looping = looping; }
    bool IsSkippable() const { return m_Skippable; }
    void SetIsSkippable(bool skippable) { m_Skippable = skippable; }
    float PlaybackSpeed() const { return m_PlaybackSpeed; }
    // Negative (or not a number) is stored as 0: the cut-scene holds.
    void SetPlaybackSpeed(float speed);
    float Duration() const { return m_Duration; }
    // Refused (false, logged) when negative or not a number.
    bool SetDuration(float seconds);
    float RunningTime() const { return m_RunningTime; }
    // Jumps to the time (clamped to the duration) and re-evaluates the tracks: events before it count as
    // passed and put back what they leave in place, events from it on fire again, actions begin or end.
    void SetRunningTime(float seconds);

    // On unscaled time, unaffected by the time scale.
    bool IsRealTimeUpdate() const { return m_RealTime; }
    void SetIsRealTimeUpdate(bool realTime) { m_RealTime = realTime; }
    bool IsChild() const { return m_IsChild; }
    void SetIsChild(bool child) { m_IsChild = child; }
    bool SpawnRootOutside() const { return m_SpawnOutside; }
    void SetSpawnRootOutside(bool outside) { m_SpawnOutside = outside; }
    // Spawned items go under the inside root (the cut-scene's object unless set) or the outside one (the
    // scene's top level unless set).
    SceneObject* InsideSpawnRoot() const;
    SceneObject* OutsideSpawnRoot() const { return m_OutsideRoot.Get(); }
    void SetSpawnRoots(SceneObject* inside, SceneObject* outside);
    int SkillIndex() const { return m_SkillIndex; }
    void SetSkillIndex(int index) { m_SkillIndex = index; }
    const Vector3& UserDataVec1() const { return m_UserDataVec1; }
    void SetUserDataVec1(const Vector3& value) { m_UserDataVec1 = value; }

    std::vector<CutSceneCharacterGroup*> CharacterGroups() const;

    // Prepares for playback ahead of time: the items below are gathered now (a play gathers them again).
    void Optimize() { Collect(); }
    // From Inactive it starts over at 0; from Paused it goes on.
    void Play();
    void Pause();
    // Back to Inactive at time 0; running actions end.
    void Stop();
    // Only when skippable: the fire-on-skip items that have not run do so, running actions end, and the
    // cut-scene ends (Inactive at its duration).
    bool Skip();

    // Advances by hand by `deltaSeconds` of its own clock (times the playback speed).
    void Advance(float deltaSeconds);

    // The first entry of an object into a collision track (for collision events that are not independent).
    bool NoteCollision(const SceneObject* track, SceneObject& entrant);

    void OnEnable() override;
    void OnDisable() override;

private:
    static void StepEnabled();
    void Collect();
    void Rearm();
    // Runs what the window (from, to] reaches, the start itself on a fresh playback.
    void RunWindow(float from, float to);
    void EndActions();
    void TickItems();

    CutSceneState m_State = CutSceneState::Inactive;
    bool m_Looping = false;
    bool m_Skippable = true;
    float m_PlaybackSpeed = 1.0f;
    float m_Duration = 0.0f;
    float m_RunningTime = 0.0f;
    bool m_Fresh = true;
    bool m_RealTime = false;
    bool m_IsChild = false;
    bool m_SpawnOutside = false;
    int m_SkillIndex = 0;
    Vector3 m_UserDataVec1{0.0f};
    Ref<SceneObject> m_InsideRoot;
    Ref<SceneObject> m_OutsideRoot;
    std::vector<Ref<CutSceneItem>> m_Items;
    std::vector<std::pair<const SceneObject*, Ref<SceneObject>>> m_Collided;
};

}  // namespace eng
