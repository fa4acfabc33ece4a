#pragma once

#include "client/gui/NSceneRootGuiBase.h"

namespace eng {
class SceneObject;
}

// The item scene's main screen: the category tabs with their new marks, the hero and equipment panels, and
// the equip and devil-crystal lists it opens.
class NSceneItemRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneItemRootGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_NewMarkEquip;
    eng::Ref<eng::SceneObject> m_NewMarkDevil;
    eng::Ref<eng::SceneObject> m_NewMarkEtc;

    void Awake() override;
    void OnDestroy() override;

    // Each tab's mark shows whether an item of its category is still new.
    void UpdateNewMark();
    // Redraws the hero equipment view.
    void RefreshHeroInven();
    void OnClick_OpenItemEquipDlg();
    void OnClick_OpenItemDevilcristalDlg();
};

ENG_OPERATIONS(NSceneItemRootGui, ENG_OP(UpdateNewMark), ENG_OP(RefreshHeroInven),
               ENG_OP(OnClick_OpenItemEquipDlg), ENG_OP(OnClick_OpenItemDevilcristalDlg))
