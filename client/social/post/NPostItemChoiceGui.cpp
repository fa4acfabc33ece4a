#include "client/social/post/NPostItemChoiceGui.h"

#include "client/items/NUpdateItemInfo.h"

void NPostItemChoiceGui::Awake() {
    sm_Instance = eng::Ref<NPostItemChoiceGui>(this);
}

void NPostItemChoiceGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPostItemChoiceGui::SetSelectItem(NUpdateItemInfo* slot) {
    m_SelectSlot = eng::Ref<NUpdateItemInfo>(slot);
    m_SelectItem = slot ? slot->Item_Inst() : nullptr;
}
