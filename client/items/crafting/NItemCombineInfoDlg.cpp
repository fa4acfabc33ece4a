#include "client/items/crafting/NItemCombineInfoDlg.h"

#include "client/app/NManagerBase.h"
#include "client/app/NSceneStage.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

void NItemCombineInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemCombineInfoDlg>(this);
}

void NItemCombineInfoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    if (m_bReleseCD) {
        NItemInven::Instance().SelectCombineData(nullptr);
    }
}

void NItemCombineInfoDlg::OnClick_GotoItemMake() {
    if (!ItemData) {
        return;
    }
    NItemInven& items = NItemInven::Instance();
    switch (ItemData->m_ItemType) {
        case NItemType::Weapon:
            items.SetTryCombinePage(NCombineCategory::Weapons);
            break;
        case NItemType::Armor:
        case NItemType::Gloves:
        case NItemType::Shose:
            items.SetTryCombinePage(NCombineCategory::Armors);
            break;
        case NItemType::Ring:
        case NItemType::Necklace:
            items.SetTryCombinePage(NCombineCategory::Accessory);
            break;
        default:
            break;
    }
    m_bReleseCD = false;
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeStage(NSceneStage::SceneStage_ItemBook, NSceneStage::SceneStage_ItemMake);
    }
}

void NItemCombineInfoDlg::UpdateGui(const Materials& matData, NItemType itemType, bool refresh) {
    m_Materials = matData;
    m_ItemType = itemType;
    if (eng::GuiLabel* name = m_TxName.Get()) {
        name->SetText(ItemData ? ItemData->GetItemNameNS() : std::string());
    }
    NLabelRows::Clear(m_MaterialList.Get());
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        NGuiBase::UnActiveChild(&grid->Owner());
        for (const auto& material : m_Object ? m_Materials : Materials{}) {
            if (!material) {
                continue;
            }
            eng::SceneObject* node = NGuiBase::GetUnActiveChild(&grid->Owner());
            if (node) {
                node->SetActive(true);
            } else {
                node = NGuiBase::AddChild(&grid->Owner(), *m_Object, false);
            }
            if (NItemCombineObject* shown = node ? node->GetComponent<NItemCombineObject>() : nullptr) {
                shown->UpdateGui(std::shared_ptr<const NItemCombineData::NItemCombineMaterialData>(material), refresh);
                shown->UpdateDecompositionButton(itemType);
            }
        }
        grid->Reposition();
        if (eng::GuiScrollView* scroll = m_Scroll.Get()) {
            scroll->ResetPosition();
        }
        return;
    }
    for (const auto& material : m_Materials) {
        if (!material || !material->m_MaterialItemData) {
            continue;
        }
        const NItemData& row = *material->m_MaterialItemData;
        NLabelRows::Add(m_MaterialList.Get(),
                        eng::TextFormat::Format("{0} {1}/{2}", row.GetItemNameNS(),
                                                NItemInven::Instance().GetHaveItemCount(row.m_ItemIndex),
                                                material->m_MaterialItemCount));
    }
}

void NItemCombineInfoDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemCombineInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 420);
        dialog->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 150.0f));
        dialog->m_MaterialList = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("MaterialList", &root));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -170.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
}
