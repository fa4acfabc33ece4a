#pragma once

#include "client/gui/NSceneRootGuiBase.h"

class NUpdateItemInfo;

// The devil crystal presentation's root screen: the hero's crystal in its slot.
class NDevilCrystalPresentRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NDevilCrystalPresentRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NDevilCrystalPresentRootGui> sm_Instance;

    eng::Ref<NUpdateItemInfo> m_ItemInfo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The session's hero's crystal; none without either.
    void UpdateGui();
};

ENG_OPERATIONS(NDevilCrystalPresentRootGui, ENG_OP(UpdateGui))
