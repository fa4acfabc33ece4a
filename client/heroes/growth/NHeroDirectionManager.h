#pragma once

#include "client/app/NManagerBase.h"

#include <memory>
#include <vector>

class NCardInstance;
class NMainCamera;
class NPlayer;

// The scene manager of a hero growth stage that presents its step with 3D figures: the materials the step
// consumed and the start of its step machine. The growth replies hand it the consumed heroes before the
// selection is cleared, then start the presentation.
class NHeroDirectionManager : public NManagerBase {
    ENG_CLASS(NHeroDirectionManager, NManagerBase)
public:
    // The presentation's steps for each material; None while nothing is presented.
    enum class EnhanceStep : std::int32_t { None = 0, Start = 1, Gui = 2, Wait = 3, End = 4 };

    // Scene settings: the target hero's figure, the camera controller and its presentation position.
    eng::Ref<NPlayer> m_TargetPlayer;
    eng::Ref<NMainCamera> m_MainCam;
    eng::Ref<eng::SceneObject> m_CamPos1;

    // The consumed heroes, copied when the reply arrived; the presentation walks them.
    std::vector<std::shared_ptr<NCardInstance>> m_BackupMaterials;

    EnhanceStep Step() const { return m_Step; }
    bool StepFalg() const { return m_StepFalg; }
    int EffectStartIndex() const { return m_EffectStartIndex; }

    // Back to the stage the growth stage was opened from, on the hero's detail; nothing while a fade runs.
    virtual void ChangeToPreSceneStage();

    // Keeps a copy of the session's chosen heroes as the presentation's materials, when there are any; an
    // empty selection keeps the previous copy.
    virtual void BackUp_MaterialCards();

    // A hero chosen or dropped as the step's material: it joins or leaves the session's material list.
    virtual void AddMatPlayer(const std::shared_ptr<NCardInstance>& hero);
    virtual void RemoveMatPlayer(const std::shared_ptr<NCardInstance>& hero);

protected:
    // The first step of the first material, the camera on the target, the stage marked as presenting.
    void BeginPresent();
    // The presentation's parts, for stages that order them differently.
    void ResetStep();
    void MoveCameraToTarget();
    static void MarkPresenting();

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
};

ENG_OPERATIONS(NHeroDirectionManager, ENG_OP(ChangeToPreSceneStage))
