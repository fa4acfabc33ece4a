#pragma once

#include "client/data/NCutSceneData.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class CutScene;
}  // namespace eng
class NCutGuiStepGui;
class NCutSceneTalkGui;
class NPlayer;

// Plays one scripted cut-scene, a row of the cut-scene table, step by step on game time: each step starts
// its sequencer clips when their time comes (on a battle unit of the step's hero group, inside the row's
// base clip, or on their own), and leads to the next step by time, by its "go to" number, or by the player.
// Steps may also start music and ambience, swap a unit's animator controller, show a step screen with
// portraits, and type lines with an optional voice. When the last step is over, control goes back to the
// scene it plays in: the battle resumes, clears or starts its stage, the cut-scene scene leaves, any other
// scene (the registration prologue) only loses the cut-scene's root screen.
class NCutSceneDirector : public eng::Component {
    ENG_CLASS(NCutSceneDirector, eng::Component)
public:
    static inline eng::Ref<NCutSceneDirector> sm_Instance;

    static constexpr float kDefaultTalkUpdateTime = 0.2f;
    static constexpr float kVoiceLoadWait = 5.0f;

    // The template of the cut-scene root screen (scene setting); empty: none is made.
    std::string m_CutSceneGuiPath;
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
    void ClearCutGuiStepGui();
    void ClearCutSyncList();
    void ClearCutTextList();
    void ClearCutTalkList();
    void DestroyVoice();

    const NCutSceneData* CutSceneData() const { return m_CutSceneData.get(); }
    int CutStep() const { return m_CutStep; }
    int CutSceneId() const { return m_CutSceneData ? m_CutSceneData->m_Index : 0; }
    const NCutSceneData::NCutStep* CurrentCutStep() const { return m_CurrentCutStep; }
    float CutStepProcTime() const { return m_CutStepProcTime; }
    // The clips started in the current step.
    const std::vector<eng::Ref<eng::CutScene>>& CutSyncList() const { return m_CutSyncList; }
    NCutGuiStepGui* CutGuiStepGui() const { return m_CutGuiStepGui.Get(); }
    const NCutSceneData::NCutText* CurrentCutText() const { return m_CurrentCutText; }
    eng::AudioSource* Bgm() const { return m_Bgm.Get(); }
    eng::AudioSource* Ambience() const { return m_Ambience.Get(); }
    eng::AudioSource* Voice() const { return m_Voice.Get(); }
    bool IsVoice() const { return m_IsVoice; }
    // Units whose controller a sync swapped and that are still alive.
    std::size_t RecoverPlayerCount() const;

    virtual void OnFinishTalk() {}
    virtual void OnNotify_CutSceneStart() {}
    virtual void OnNotify_CutSceneEnd();
    virtual void OnNotify_CutSceneText(const NCutSceneData::NCutText* curCutText);

private:
    void GoToFollowingStep();
    void ForgetEnded(const std::shared_ptr<const NCutSceneData>& ended);
    void UpdateCutSyncInstList();
    // A sync is done once it has its clip, or once a controller swap is all it asks of its unit; it stays
    // pending while it cannot start yet (its unit is not on the field).
    struct SyncStart {
        eng::CutScene* clip = nullptr;
        bool done = false;
    };
    SyncStart StartSync(const NCutSceneData::NCutSync& sync);
    NPlayer* FindSyncPlayer(const NCutSceneData::NCutSync& sync) const;
    void ResumeBattle(const NCutSceneData& ended);
    void StartStepAudio(const NCutSceneData::NCutStep& step);
    void OpenStepGui(int previousGuiPath);
    void CreateRootGui();
    void SwapController(NPlayer& player, const NCutSceneData::NCutSync& sync);
    void RecoverControllers();
    void UpdateCutTexInstList();
    void UpdateCutSceneText();
    void ShowTextOnRoot(const std::string& line);
    eng::Task PlayVoiceCo(int voiceId);
    eng::Task StartupCo();

    std::shared_ptr<const NCutSceneData> m_CutSceneData;
    eng::Ref<eng::CutScene> m_BaseSync;
    int m_CutStep = 0;
    float m_CutStepProcTime = 0.0f;
    float m_SkipProcTime = 0.0f;
    std::vector<NCutSceneData::NCutSync> m_CutSyncInstList;
    const NCutSceneData::NCutStep* m_CurrentCutStep = nullptr;
    std::vector<eng::Ref<eng::CutScene>> m_CutSyncList;
    eng::Ref<NCutGuiStepGui> m_CutGuiStepGui;
    std::vector<eng::Ref<NCutSceneTalkGui>> m_CutTalkList;
    eng::Ref<eng::AudioSource> m_Bgm;
    eng::Ref<eng::AudioSource> m_Ambience;
    eng::Ref<eng::AudioSource> m_Voice;
    bool m_IsVoice = false;
    int m_TalkPos = 0;
    const NCutSceneData::NCutText* m_CurrentCutText = nullptr;
    std::vector<std::string> m_TalkWordList;
    float m_TextAniProcTime = 0.0f;
    // Weak: a unit may be destroyed while the cut-scene plays; emptied when the controllers go back.
    std::vector<eng::Ref<NPlayer>> m_RecoverPlayerList;
    // Clip paths refused or missing in this cut-scene, logged once each.
    std::vector<std::string> m_ToldPaths;
};

ENG_OPERATIONS(NCutSceneDirector, ENG_OP(SkipCutText), ENG_OP(SkipCutStep), ENG_OP(SkipResist),
               ENG_OP(EndCutScene))
