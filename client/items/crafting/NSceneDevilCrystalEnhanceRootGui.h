#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NItemInstance;
namespace eng {
class GuiLabel;
}  // namespace eng

// The devil crystal enhance screen: the crystal the session names is fed one chosen material.
class NSceneDevilCrystalEnhanceRootGui : public NGuiBase {
    ENG_CLASS(NSceneDevilCrystalEnhanceRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneDevilCrystalEnhanceRootGui> sm_Instance;

    std::shared_ptr<NItemInstance> m_OwnerItem;
    std::shared_ptr<NItemInstance> m_MatItem;
    // The crystal's level after an enhance.
    eng::Ref<eng::GuiLabel> m_TxResultLevel;

    void Awake() override;
    void OnDestroy() override;

    virtual void ClearMat();
    // Shows the enhanced crystal.
    virtual void UpdateResult();
    // The gold one enhance costs: the devil skill's step price at the crystal's level.
    int GetNeedGold() const;
    // The enhance button: a material chosen, the skill below its top level and the gold held; then one
    // enhance is sent.
    void SendDevilEnhance();
};

ENG_OPERATIONS(NSceneDevilCrystalEnhanceRootGui, ENG_OP(SendDevilEnhance))
