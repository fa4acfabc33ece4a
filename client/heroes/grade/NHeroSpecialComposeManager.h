#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <cstdint>

namespace eng {
class CutScene;
}
class NPlayer;

// The special compose stage's scene manager: it records its stage, asks for the heroes and items the
// stage opens without, shows the chosen recipe's hero and plays the presentation of an accepted special
// combination.
class NHeroSpecialComposeManager : public NManagerBase {
    ENG_CLASS(NHeroSpecialComposeManager, NManagerBase)
public:
    // What a material slot of a recipe holds.
    enum class COMPOSE_MAT_TYPE : std::int32_t {
        CMT_NONE = 0,
        CMT_CARD = 1,
        CMT_ITEM = 2,
        CMT_WEALTH = 3,
        CMT_SOUL = 4,
    };

    static inline eng::Ref<NHeroSpecialComposeManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroSpecialCompose";
    static void RegisterScene();

    // The unit of the chosen recipe's hero, whose stats the skill list dialog reads.
    eng::Ref<NPlayer> m_SelectCharacter;
    // Seconds into the presentation when the material slots empty, and when it ends.
    float m_fDisableIconTime = 1.0f;
    float m_fEffectEndTime = 3.0f;
    // Scene setting: a cut-scene played with the presentation, when the scene has one.
    eng::Ref<eng::CutScene> m_DirectionCutScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetCurrentStage(NSceneStage curStage) override;
    void OnEndInstanceAssetLoad() override;

    // Back through the stage stack; nothing while the screen fades.
    void ChangeToPreSceneStage();
    // Starts the presentation as a task of this manager.
    void StartDirection();

private:
    eng::Task ComposeDirectionCo();
    bool CutScenePlaying() const;
};

ENG_OPERATIONS(NHeroSpecialComposeManager, ENG_OP(StartDirection), ENG_OP(ChangeToPreSceneStage))
