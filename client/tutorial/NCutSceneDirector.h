#pragma once

#include "client/data/NCutSceneData.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class CutScene;
}  // namespace eng
class NPlayer;

// Plays one scripted cut-scene, a row of the cut-scene table, step by step on game time: each step starts
// its sequencer clips when their time comes (on a battle unit of the step's hero group, inside the row's
// base clip, or on their own), and leads to the next step by time, by its "go to" number, or by the player.
// When the last step is over, control goes back to the scene it plays in: the battle resumes, clears or
// starts its stage, the cut-scene scene leaves, any other scene just goes on.
class NCutSceneDirector : public eng::Component {
    ENG_CLASS(NCutSceneDirector, eng::Component)
public:
    static inline eng::Ref<NCutSceneDirector> sm_Instance;

    // The cut-scene played when the scene starts (scene setting); 0 or less plays none.
    int m_StartupCutSceneId = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // An unknown id plays nothing.
    void PlayCutScene(int cutSceneId, int cutStep);
    void PlayCutScene(std::shared_ptr<const NCutSceneData> cutSceneData, int cutStep);
    // A row is held: from the start of PlayCutScene until its end.
    bool IsPlaying() const { return m_CutSceneData != nullptr; }
    // Whether the scene has a director that is playing.
    static bool IsAnyPlaying() { return sm_Instance && sm_Instance->IsPlaying(); }

    // The player tapped the talk: the step is left at once (the way out of a waiting step).
    void SkipCutText();
    // The skip button: the step's clips run to their end and the next step follows; at most once in 0.5 s.
    void SkipCutStep();
    // Straight to the last step.
    void SkipResist();
    // Ends the cut-scene now.
    void EndCutScene();
    void SetCutStep(int cutStepIdx);

    void ClearCutScene();
    void ClearCutSyncList();

    const NCutSceneData* CutSceneData() const { return m_CutSceneData.get(); }
    int CutStep() const { return m_CutStep; }
    int CutSceneId() const { return m_CutSceneData ? m_CutSceneData->m_Index : 0; }
    const NCutSceneData::NCutStep* CurrentCutStep() const { return m_CurrentCutStep; }
    float CutStepProcTime() const { return m_CutStepProcTime; }
    // The clips started in the current step.
    const std::vector<eng::Ref<eng::CutScene>>& CutSyncList() const { return m_CutSyncList; }

    virtual void OnNotify_CutSceneStart() {}
    virtual void OnNotify_CutSceneEnd();

private:
    void GoToFollowingStep();
    void ForgetEnded(const std::shared_ptr<const NCutSceneData>& ended);
    void UpdateCutSyncInstList();
    // The clip of one sync, started; null while it cannot start yet (its unit is not on the field).
    eng::CutScene* StartSync(const NCutSceneData::NCutSync& sync);
    NPlayer* FindSyncPlayer(const NCutSceneData::NCutSync& sync) const;
    void ResumeBattle(const NCutSceneData& ended);

    std::shared_ptr<const NCutSceneData> m_CutSceneData;
    eng::Ref<eng::CutScene> m_BaseSync;
    int m_CutStep = 0;
    float m_CutStepProcTime = 0.0f;
    float m_SkipProcTime = 0.0f;
    std::vector<NCutSceneData::NCutSync> m_CutSyncInstList;
    const NCutSceneData::NCutStep* m_CurrentCutStep = nullptr;
    std::vector<eng::Ref<eng::CutScene>> m_CutSyncList;
};

ENG_OPERATIONS(NCutSceneDirector, ENG_OP(SkipCutText), ENG_OP(SkipCutStep), ENG_OP(SkipResist),
               ENG_OP(EndCutScene))
