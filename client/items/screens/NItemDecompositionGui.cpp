#include "client/items/screens/NItemDecompositionGui.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/items/NItemInstance.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/screens/NItemDecompositionChoiseGui.h"
#include "client/net/NSession.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <string>

namespace {

NUpdateItemInfo* GridSlot(std::uint64_t seq) {
    NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get();
    return grid ? grid->FindItemInfo(std::to_string(seq)) : nullptr;
}

}  // namespace

void NItemDecompositionGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemDecompositionGui>(this);
}

void NItemDecompositionGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    for (std::uint64_t seq : m_SelectedItemList) {
        if (NUpdateItemInfo* slot = GridSlot(seq)) {
            slot->SetSelected(false);
        }
    }
}

bool NItemDecompositionGui::IsSelected(std::uint64_t seq) const {
    return std::find(m_SelectedItemList.begin(), m_SelectedItemList.end(), seq) != m_SelectedItemList.end();
}

bool NItemDecompositionGui::AddDecompositionItemInfo(NUpdateItemInfo* itemInfo, bool bItemGradeSelect) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return false;
    }
    const NItemInstance& item = *itemInfo->Item_Inst();
    const char* refusal = nullptr;
    if (item.GetPeriodCheck()) {
        refusal = "Message_Item_Decomposition_TimeItemErr";
    } else if (!item.ItemData() || !item.ItemData()->IsDecompositionItem()) {
        refusal = "Message_Item_Decomposition_MaterialErr";
    }
    if (refusal) {
        if (!bItemGradeSelect) {
            NNotice::OpenNotice(NUtil::Localize(refusal));
        }
        return false;
    }
    if (!IsSelected(item.ItemSeq())) {
        m_SelectedItemList.push_back(item.ItemSeq());
    }
    UpdateCount();
    return true;
}

void NItemDecompositionGui::RemoveDecompositionItemInfo(NUpdateItemInfo* itemInfo) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return;
    }
    itemInfo->SetSelected(false);
    RemoveDecompositionItemInfo(itemInfo->Item_Inst()->ItemSeq());
}

void NItemDecompositionGui::RemoveDecompositionItemInfo(std::uint64_t seq) {
    std::erase(m_SelectedItemList, seq);
    if (NUpdateItemInfo* slot = GridSlot(seq)) {
        slot->SetSelected(false);
    }
    UpdateCount();
}

void NItemDecompositionGui::UpdateCount() {
    if (eng::GuiLabel* label = m_lbDecompositionCount.Get()) {
        label->SetText(std::to_string(m_SelectedItemList.size()));
    }
}

void NItemDecompositionGui::OnClick_StartDecomposition() {
    if (m_SelectedItemList.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_DecompositionNoneItemErr"), nullptr, {});
        return;
    }
    NItemDecompositionChoiseGui::Open(m_SelectedItemList, false);
}

void NItemDecompositionGui::StartDecomposition(bool bRuby) {
    StartTask(StartDecompositionCo(bRuby));
}

eng::Task NItemDecompositionGui::StartDecompositionCo(bool bRuby) {
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    co_await eng::Seconds(1.0f);
    const std::size_t batch =
        std::min<std::size_t>(m_SelectedItemList.size(), NConstantsCS::Restriction::ItemDecompositionCount);
    NSession* session = NSession::sm_Session();
    if (batch == 0 || !session) {
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        co_return;
    }
    session->StartTask(session->Process_ItemDeCombine(
        {m_SelectedItemList.begin(), m_SelectedItemList.begin() + static_cast<std::ptrdiff_t>(batch)},
        bRuby));
}
