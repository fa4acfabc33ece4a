#pragma once

#include "client/gui/NManagerBase.h"

// The manager of the summon presentation scenes: one hero, the chosen hero, one item, ten heroes and ten
// items (each its own scene). It knows whether a presentation plays and leads back to the stage before.
class NLotteryManager : public NManagerBase {
    ENG_CLASS(NLotteryManager, NManagerBase)
public:
    static inline eng::Ref<NLotteryManager> sm_Instance;
    static void RegisterScenes();

    // The stage of the scene this manager runs.
    NSceneStage m_Stage = NSceneStage::SceneStage_Lottery;
    // True while a summon presentation plays.
    bool IsPresentCut() const { return m_IsPresentCut; }
    void SetPresentCut(bool playing) { m_IsPresentCut = playing; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Back to the stage before the presentation, at the ordinary game speed. Nothing while a fade runs.
    void ChangeToPreSceneStage();
    // The device's back key: while a presentation plays it hurries it (the open screen's skip), otherwise
    // it leads back.
    void OnBackKey();

private:
    bool m_IsPresentCut = false;
};

ENG_OPERATIONS(NLotteryManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(OnBackKey))
