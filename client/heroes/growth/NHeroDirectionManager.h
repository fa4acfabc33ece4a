#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class CutScene;
}
class NCardInstance;
class NGuiBase;
class NMainCamera;
class NPlayer;

// The scene manager of a hero growth stage that shows the target hero and the consumed material heroes as
// 3D figures (enhance, level-up, potential, successor). When the server confirms the step the reply handler
// snapshots the consumed heroes and starts the presentation: a step machine that, once per frame on game
// time, presents one material after another on the stage's presentation screen and then opens the result.
class NHeroDirectionManager : public NManagerBase {
    ENG_CLASS(NHeroDirectionManager, NManagerBase)
public:
    // The presentation's steps for each material; None while nothing is presented.
    enum class EnhanceStep : std::int32_t { None = 0, Start = 1, Gui = 2, Wait = 3, End = 4 };

    static inline eng::Ref<NHeroDirectionManager> sm_DirectionInstance;

    // The wait after the screen's per-material hook, and the pause before the next material.
    static constexpr float EffectWaitProcTime = 0.25f;
    static constexpr float EffectWaitWaitTime = 0.15f;
    // The result dialog follows the presentation after this long.
    static constexpr float kResultDlgWait = 2.0f;

    // Scene settings: the target's figure, the material figure slots (the scene decides how many), the
    // effect spawned where a material figure appears, and the cut-scene played when the scene starts.
    eng::Ref<NPlayer> m_TargetPlayer;
    std::vector<eng::Ref<NPlayer>> m_MaterialPlayers;
    std::optional<NObjectTemplate> m_SpawnEffPrefab;
    eng::Ref<eng::CutScene> m_StartUpCutScene;
    // The target hero (the collection hero of the session's SelectCardGuid) and its state before the step.
    std::shared_ptr<NCardInstance> m_TargetCardInst;
    std::shared_ptr<NCardInstance> m_BackUpTarget;
    // The consumed heroes, copied when the reply arrived; the presentation and the result dialogs walk it.
    std::vector<std::shared_ptr<NCardInstance>> m_BackupMaterials;

    // Scene settings of the presentation: the effects played on a material figure and on the target (cut-scene
    // template paths), the camera controller, its presentation position, its rest position and look-at point.
    std::string m_DirectMat;
    std::string m_DirectOwner;
    eng::Ref<NMainCamera> m_MainCam;
    eng::Ref<eng::SceneObject> m_CamPos1;
    eng::Ref<eng::SceneObject> m_CamPos2;
    eng::Ref<eng::SceneObject> m_CamTar2;
    // The wait after a material's effects start.
    float m_MatWaitDuration = 0.05f;
    // The rest camera has been placed after the start-up cut-scene.
    bool m_CamInit = false;

    EnhanceStep Step() const { return m_Step; }
    void SetStep(EnhanceStep step) { m_Step = step; }
    bool StepFalg() const { return m_StepFalg; }
    void SetStepFalg(bool counting) { m_StepFalg = counting; }
    int EffectStartIndex() const { return m_EffectStartIndex; }
    void SetEffectStartIndex(int index) { m_EffectStartIndex = index; }
    float EffectWaitTime() const { return m_EffectWaitTime; }
    void SetEffectWaitTime(float seconds) { m_EffectWaitTime = seconds; }
    const std::shared_ptr<NCardInstance>& TargetCardInst() const { return m_TargetCardInst; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Figures and the snapshot ----
    // The number of snapshot materials.
    virtual int BackUpMatCount() const;
    virtual void ClearBackUp();
    // Resolves the target from the session and builds its figure standing idle.
    virtual void Build_TargetPlayer();
    // Every material figure emptied and hidden.
    virtual void Init_MaterialPlayers();
    // The hero takes the first hidden figure slot (slots fill first-free in slot order).
    virtual void SetCardInMaterialPlayer(const std::shared_ptr<NCardInstance>& card);
    // The figure that holds that very instance (not an equal copy); null when none does.
    virtual NPlayer* FindPlayerByCard(const NCardInstance* card) const;
    // Snapshots the session's chosen heroes as the consumed materials, on every reply: a reply with nothing
    // chosen leaves an empty snapshot, never the heroes of an earlier step.
    virtual void BackUp_MaterialCards();
    // The snapshot material at the index; null past its end.
    std::shared_ptr<NCardInstance> GetMaterialCard(int index) const;

    // A hero chosen or dropped as material: it joins or leaves the session's chosen list and its figure.
    virtual void AddMatPlayer(const std::shared_ptr<NCardInstance>& card);
    virtual void RemoveMatPlayer(const std::shared_ptr<NCardInstance>& card);
    // Back to the stage the growth stage was opened from, on the hero's detail; nothing while a fade runs.
    virtual void ChangeToPreSceneStage();

    // ---- The presentation ----
    // The presentation screen hears the start; the machine is put on the first material's first step, the
    // camera on the target and the scene marked as presenting.
    virtual void StartEnhancePresent();
    // The screen hears the end, the figures are hidden and the target greets; a successful step opens its
    // result after kResultDlgWait, any other ends the presentation state and rests the camera.
    virtual void EndEnhancePresent();
    // Plays the effects of the material at the index and gives the wait before its screen step.
    virtual float SetNextEffect(int index);
    // Waits, pushes the operation's result dialog, rests the camera. The scene stays presenting until that
    // dialog closes (or at once when none could be opened).
    eng::Task PushResultDlg(float fWait);

protected:
    // The presentation screen's hooks (DirectStart, DirectProcess of the material at the index, DirectEnd,
    // EnhanceSuccess); a stage without a screen presents nothing on it.
    virtual void PresentStart() {}
    virtual void PresentMaterial(int /*index*/) {}
    virtual void PresentEnd() {}
    virtual bool PresentSucceeded() const { return false; }
    // What a successful presentation leads to: the result dialog after the wait.
    virtual void OnPresentSucceeded();
    // Pushes the operation's result dialog filled with the snapshot; the dialog, or null when none opened.
    virtual NGuiBase* PushResult() { return nullptr; }

    // The presentation's parts, for stages that order them differently.
    void BeginPresent();
    void ResetStep();
    void MoveCameraToTarget();
    void MoveCameraToRest();
    static void MarkPresenting();
    static void EndPresenting();
    // The figure shows the hero standing idle at full life and mana.
    void BuildStandingFigure(NPlayer& figure, const std::shared_ptr<NCardInstance>& card);
    // Plays the cut-scene template on the figure, lifted to where hits land.
    void PlayEffectOn(NPlayer& figure, const std::string& effectPath);

    // The stage's single instance follows the open stage.
    template <class T>
    static void Claim(eng::Ref<T>& instance, T* self) {
        instance = eng::Ref<T>(self);
    }
    template <class T>
    static void Release(eng::Ref<T>& instance, T* self) {
        if (instance.Get() == self) {
            instance.Reset();
        }
    }

    EnhanceStep m_Step = EnhanceStep::None;
    bool m_StepFalg = false;
    int m_EffectStartIndex = 0;
    float m_EffectWaitTime = 0.0f;

private:
    void UpdateRestCamera();
    void UpdateEnhanceStep();
    // The entry action of the current step; false when the presentation ended there.
    bool EnterStep();
    void UpdateResultWatch();

    // The result dialog whose closing ends the presentation state.
    eng::Ref<NGuiBase> m_ResultDialog;
    bool m_WatchResult = false;
};

ENG_OPERATIONS(NHeroDirectionManager, ENG_OP(ChangeToPreSceneStage))
