#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class CutScene;
}
struct NSkillData;

// Plays a unit's skill cinematics: each is a cut-scene template built under the scene's spawn root (or its
// out-of-view root) and played at the unit's place.
class NCinemaHandle : public eng::Component {
    ENG_CLASS(NCinemaHandle, eng::Component)
public:
    // Builds and plays the cinematic at the path; none when the template is not there or is no cut-scene.
    eng::SceneObject* PlayCine(std::string_view syncResPath, const eng::Vector3& scale, float playbackRate,
                               bool useTimeScale, bool spawnRootOut);
    // True when the first cinematic loops.
    bool IsLoopCine() const;
    // True while a cinematic plays.
    bool IsPlayingCine() const;
    void ShowCine(bool show);
    // Stops and removes every cinematic.
    void StopCine();
    // Plays a cinematic already built from its template (a skill cinematic state reads it first); none, and
    // the copy destroyed, when it is no cut-scene.
    eng::SceneObject* PlayCine(eng::SceneObject* cine, const eng::Vector3& scale, float playbackRate,
                               bool useTimeScale, bool spawnRootOut);

    // Skill cinematics as the AI reads them.
    // The first playing cinematic, or none.
    eng::CutScene* GetMainCutScene() const;
    // The skill the main cinematic plays (0 without one), its row, and the point it aims at.
    int GetCineSkillIndex() const;
    std::shared_ptr<const NSkillData> GetCineSkillData() const;
    eng::Vector3 GetTarget() const;
    // The unit's own time and hit-stop.
    // The main cinematic's playback speed, 1 without one; a new speed is never below 0.
    float GetPlaybackRate() const;
    void SetPlaybackRate(float rate);
    // Every cinematic of the unit follows real time (the unit's monopoly skill) or game time.
    void SetRealTimeUpdate(bool realTime);

private:
    std::vector<eng::Ref<eng::CutScene>> m_CineList;
};

ENG_OPERATIONS(NCinemaHandle)
