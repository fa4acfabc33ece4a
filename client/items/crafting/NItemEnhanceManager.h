#pragma once

#include "client/gui/NManagerBase.h"

// The item enhance scene's manager: it records the stage, confirms the price of the enhance the screen
// prepared and sends it, and leaves through the stage stack.
class NItemEnhanceManager : public NManagerBase {
    ENG_CLASS(NItemEnhanceManager, NManagerBase)
public:
    static inline eng::Ref<NItemEnhanceManager> sm_Instance;
    // The sample bundle's scene (NItemEnhanceScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneItemEnhance";
    static void RegisterScene();

    // Kept for the stage; nothing reads them further.
    bool m_bStartEffectAni = false;
    std::vector<int> m_saveMaterialItemInfos;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The enhance button: a target and a material are needed; the materials become the session's item
    // selection and the price dialog asks, warning when a material is of grade 4 or more.
    void ItemEnhance();
    // The price dialog's answer (and the exchange dialog's yes): a gold shortfall offers the ruby exchange;
    // otherwise the enhance is sent, once, while the screen presents nothing.
    void Process_ItemEnhancePoint();
    // Back to the stage before; nothing while a fade runs.
    void ChangePreStage();
    void ChangeToItemEnhancePresent();
};

ENG_OPERATIONS(NItemEnhanceManager, ENG_OP(ItemEnhance), ENG_OP(Process_ItemEnhancePoint),
               ENG_OP(ChangePreStage), ENG_OP(ChangeToItemEnhancePresent))
