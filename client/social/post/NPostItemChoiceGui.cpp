/*
 * Shows the items a choice post offers as one line of slots and sends the picked one. Open makes
 * the post the waiting one and fills the slots; SetSelectItem then notes the touched slot and puts
 * its item index into the post box model. The choice button sends straight away, without a yes/no
 * question, and reads the post and index from the model.
 */
#include "client/social/post/NPostItemChoiceGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/post/NPostChoiceSend.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NPostItemChoiceGui::Awake() {
    sm_Instance = eng::Ref<NPostItemChoiceGui>(this);
}

void NPostItemChoiceGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // The entry is dropped only if it is this dialog's own, so one opened later stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPostItemChoiceGui::SetSelectItem(NUpdateItemInfo* slot) {
    m_SelectSlot = eng::Ref<NUpdateItemInfo>(slot);
    // The item is held by shared ownership, so it stays valid here even if the slot goes away.
    m_SelectItem = slot ? slot->Item_Inst() : nullptr;
    // Index 0 is not a choice, so it is not written to the model.
    if (NPostInven* post = NPostInven::sm_Instance.Get();
        post && m_SelectItem && m_SelectItem->ItemIndex() != 0) {
        post->m_SelectIdx = m_SelectItem->ItemIndex();
    }
    if (m_SelectItem) {
        NPostShowChoice(m_TxChoice.Get(), m_SelectItem->GetItemName());
    }
}

// The false returned before a pick is ignored; the dialog stays open and its line goes on asking
// for one.
void NPostItemChoiceGui::OnClick_Choice() {
    NPostSendChoice();
}

NPostItemChoiceGui* NPostItemChoiceGui::Open(std::shared_ptr<const NPostInstance> post) {
    eng::SceneObject* object = NPostPushChoice(kPath, post);
    NPostItemChoiceGui* dialog = object ? object->GetComponent<NPostItemChoiceGui>() : nullptr;
    // Leaves before NPostWaitForChoice, so without a grid the post does not become the waiting
    // one.
    if (!dialog || !dialog->m_Grid) {
        return dialog;
    }
    // The box's chance table lists the items that may be chosen.
    const NRewardData::NRewardChance offer = NPostWaitForChoice(post);
    const NRewardData::ItemRows rows = offer.GetItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The slots do not wrap: the first is at x = -250, the third at -250 + 120 * 2 = -10,
        // named "Item[3]".
        eng::SceneObject* slotObject =
            NMessageBoxSlots::AddChild(*dialog->m_Grid, "Item[" + std::to_string(i + 1) + "]",
                                       -250.0f + 120.0f * static_cast<float>(i), 0.0f);
        auto* slot = slotObject->AddComponent<NUpdateItemInfo>();
        slot->SetIsPostCheck(true);
        slot->SetItem_Inst(std::make_shared<NItemInstance>(rows[i]));
        // The slot reads as its item's name.
        NMessageBoxSlots::AddTextButton(*slotObject, "Btn_Pick", 0.0f, 0.0f, slot, "OnClick_ItemDetail",
                                        slot->Item_Inst()->GetItemName());
        dialog->m_Slots.emplace_back(slot);
    }
    return dialog;
}

// The m_Grid set here is what Open hangs the slots on, one for each offered item, so the template
// itself has none.
void NPostItemChoiceGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPostItemChoiceGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 420);
        dialog->m_TxChoice =
            eng::Ref<eng::GuiLabel>(NPostAddChoiceLines(root, "Label_Post_ItemChoice", 170.0f, -90.0f));
        dialog->m_Grid =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ItemGrid", 0.0f, 60.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Choice", -100.0f, -160.0f, dialog, "OnClick_Choice",
                                    "Label_Post_Choice");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -160.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
