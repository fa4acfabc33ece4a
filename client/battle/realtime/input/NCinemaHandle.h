#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class CutScene;
}
class NPlayer;
struct NSkillData;

// Plays a unit's skill cinematics and keeps the list of those that run; entry 0 is the main one, which the
// AI asks about (is it playing, does it loop, may it be cut short, which skill and target point it shows).
// A new cinematic ends the main one first, so a unit normally has one; finished ones leave the list in the
// next frame, looping ones stay until stopped.
class NCinemaHandle : public eng::Component {
    ENG_CLASS(NCinemaHandle, eng::Component)
public:
    // The unit, set with the unit's template; the unit on the handle's own object when not set.
    eng::Ref<NPlayer> m_Player;

    void Update() override;
    void OnDestroy() override;

    // Loads the template at the path (a bundle key) and plays it as below; none when it cannot be loaded.
    eng::SceneObject* PlayCine(std::string_view syncResPath, const eng::Vector3& scale, float playbackRate,
                               bool useTimeScale, bool spawnRootOut);
    // Plays a copy already made from its template: bound to this unit, at the playback rate, on game time
    // or real time. A copy without a cut-scene is returned as it is, neither played nor listed.
    eng::SceneObject* PlayCine(eng::SceneObject* cine, const eng::Vector3& scale, float playbackRate,
                               bool useTimeScale, bool spawnRootOut);
    // Ends the main cinematic: stopped, its object destroyed, out of the list.
    void StopCine();
    bool IsPlayCine() const;
    // The same question under the name the unit code asks it.
    bool IsPlayingCine() const { return IsPlayCine(); }
    bool IsLoopCine() const;
    bool IsSkippable() const;
    // Hiding freezes every cinematic and the unit's animation and takes them out of view; showing puts them
    // back at speed 1 from where they stood.
    void ShowCine(bool show);

    // The main cinematic (entry 0), or none.
    eng::CutScene* GetMainCutScene() const;
    const std::vector<eng::Ref<eng::CutScene>>& CineList() const { return m_CineList; }
    // The skill the main cinematic plays (0 without one), its row, and the point it aims at.
    int GetCineSkillIndex() const;
    std::shared_ptr<const NSkillData> GetCineSkillData() const;
    eng::Vector3 GetTarget() const;
    // The main cinematic's playback speed, 1 without one; a negative rate holds it (speed 0).
    float GetPlaybackRate() const;
    void SetPlaybackRate(float rate);
    // Every cinematic of the unit follows real time (the unit's monopoly skill) or game time.
    void SetRealTimeUpdate(bool realTime);

private:
    NPlayer* Player() const;
    void SetUnitAnimationSpeed(float speed) const;

    std::vector<eng::Ref<eng::CutScene>> m_CineList;
};

ENG_OPERATIONS(NCinemaHandle)
