#pragma once

#include "client/resources/NLoadingBase.h"

#include <cstdint>

class NCardInstance;
struct NCardData;
struct NStageData;

// The loading scene between a battle's start request and the battle: the battle scene's bundle, the
// player's deck heroes, the attempt's reward and dropped heroes and the opening tutorial bundle; then on to
// the battle scene.
class NLoadingManager : public NLoadingBase {
    ENG_CLASS(NLoadingManager, NLoadingBase)
public:
    static inline eng::Ref<NLoadingManager> sm_Instance;

    static constexpr const char* kTranscendEffectPath = "bundle/shape/effect/sceneEff/fx_Transcend.prefab";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RegistLoad() override;
    void OnNotify_OnDownLoadBundle() override;

    // The player's deck heroes: their models (tagged, preloaded and pooled) and transcend effects.
    virtual void MyDeckRegist(const NStageData* stageData);

    // One hero's model: tagged and preloaded. Nothing for a null row. Its skills' effects come with the
    // skill rows, which the hero rows do not link yet.
    void RegistCardSkill(const NCardData* cardData, bool loadSkill, bool isGameModel, bool isSuccessor);
    // The transcend effect of a transcended hero.
    void RegistCardTranscend(const NCardInstance& cardInst);
    void RegistElement(const NCardData&) {}
};

ENG_OPERATIONS(NLoadingManager)
