#include "client/social/post/NPostItemChoiceGui.h"

#include "client/items/NUpdateItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/social/post/NPostChoiceSend.h"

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
    if (NPostInven* post = NPostInven::sm_Instance.Get();
        post && m_SelectItem && m_SelectItem->ItemIndex() != 0) {
        post->m_SelectIdx = m_SelectItem->ItemIndex();
    }
}

void NPostItemChoiceGui::OnClick_Choice() {
    NPostSendChoice();
}
