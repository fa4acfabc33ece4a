#include "client/items/screens/NPanelEquipSelectGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NSceneHeroItemRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

void NPanelEquipSelectGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelEquipSelectGui_Path, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NPanelEquipSelectGui>();
        auto* area = root.AddComponent<eng::GuiSprite>();
        area->SetDimensions(70, 70);
        // Over the slot it stands on, so a tap reaches the row.
        area->SetDepth(5);
        area->SetCollider(true);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(row, "OnClick_EquipSelectGui");
    });
}

void NPanelEquipSelectGui::InitInfo(std::shared_ptr<NCardInstance> cardInst,
                                    std::shared_ptr<NItemInstance> itemInst, int nSlot) {
    m_CardInst = std::move(cardInst);
    m_ItemInst = std::move(itemInst);
    m_Slot = nSlot;
}

void NPanelEquipSelectGui::OnClick_EquipSelectGui() {
    // A choice made ends the offer: the rows go (this one at the frame's end) and the equip dialog closes.
    const NSession* current = NSession::sm_Session();
    if (current && current->CurrentStage() == NSceneStage::SceneStage_HeroItem) {
        if (NSceneHeroItemRootGui* root = NSceneHeroItemRootGui::sm_Instance.Get()) {
            root->ClearPanelEquipSelectGuiList();
        }
    } else {
        if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
            view->ClearPanelEquipSelectGuiList();
        }
        if (NItemEquipGui* list = NItemEquipGui::sm_Instance.Get()) {
            list->OnClick_Close();
        }
    }
    if (m_ItemLock && m_ItemInst) {
        const NItemType type = m_ItemInst->GetItemType();
        const char* key = type == NItemType::Necklace ? "Message_EquLock_32"
                          : type == NItemType::Ring   ? "Message_EquLock_30"
                                                      : nullptr;
        if (key) {
            const auto level = static_cast<int>(type == NItemType::Necklace
                                                    ? NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_NECKLACE
                                                    : NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_RING);
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          eng::TextFormat::Format(NUtil::Localize(key), level), nullptr, {});
        }
        return;
    }
    if (!m_CardInst || !m_ItemInst) {
        eng::Log::Error("OnClick_EquipSelectGui::GUID not setted.");
        return;
    }
    if (!m_ItemInst->m_EquipCardGuid().empty()) {
        eng::Log::Error("OnClick_EquipSelectGui::Item Already equipement.");
        return;
    }
    NItemInven& items = NItemInven::Instance();
    m_AlreadyItemInstTemp = m_CardInst->GetEquipItem(m_ItemInst->GetItemType());
    if (m_ItemInst->GetItemGroup() == NItemGroup::Charm) {
        items.m_TryCardInst = m_CardInst;
        items.m_TryAlreadyItemInstTemp = m_AlreadyItemInstTemp;
        items.m_TryCharmItemInst = m_ItemInst;
        items.m_TryPosition = Owner().Position();
        items.ProcessEquipCharm();
        return;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    if (m_AlreadyItemInstTemp) {
        // The hero wears one of that type: the comparison shows both and its replace asks and sends.
        session->SetSelectCardGuid(m_CardInst->CardGuid());
        session->m_SelectItemGuid = m_ItemInst->ItemGuid();
        NPanelItemInfoComparisonDlgGui::Open(m_ItemInst, NManagerBase::sm_BaseInstance.Get());
        return;
    }
    items.m_TryPosition = Owner().Position();
    session->StartTask(session->Process_ItemEquip(m_CardInst->CardGuid(), m_ItemInst->ItemGuid(), false));
}
