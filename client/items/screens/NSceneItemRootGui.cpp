#include "client/items/screens/NSceneItemRootGui.h"

#include "client/data/NItemType.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"

namespace {

void ShowMark(const eng::Ref<eng::SceneObject>& mark, bool shown) {
    if (eng::SceneObject* object = mark.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace

void NSceneItemRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemRootGui>(this);
}

void NSceneItemRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneItemRootGui::UpdateNewMark() {
    const NItemInven& items = NItemInven::Instance();
    bool equipment = false;
    for (int type = static_cast<int>(NItemType::Weapon); type <= static_cast<int>(NItemType::Necklace);
         ++type) {
        equipment = equipment || items.IsNewItemByType(static_cast<NItemType>(type));
    }
    ShowMark(m_NewMarkEquip, equipment);
    ShowMark(m_NewMarkDevil, items.IsNewItemByType(NItemType::DevilCrystal));
    ShowMark(m_NewMarkEtc, items.IsNewItemCategoryEtc());
}

void NSceneItemRootGui::RefreshHeroInven() {
    if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
        view->ReflashPanelItemView();
    }
}

void NSceneItemRootGui::OnClick_OpenItemEquipDlg() {
    NItemEquipGui::Open(false);
}

void NSceneItemRootGui::OnClick_OpenItemDevilcristalDlg() {
    NItemEquipGui::Open(true);
}
