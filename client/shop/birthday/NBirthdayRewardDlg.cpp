/*
 * Turns the first entry of m_Packages into an item and shows it on the dialog's item widget. The
 * template callback builds the widget and hands it over through m_ItemInfo; Start then maps the
 * entry to an item index, looks up the row and gives the widget a new item instance. m_Packages is
 * read only in Start, so the opener has to fill it before then.
 */
#include "client/shop/birthday/NBirthdayRewardDlg.h"

#include "client/battle/NcAutoDestruct.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <memory>

void NBirthdayRewardDlg::Awake() {
    sm_Instance = eng::Ref<NBirthdayRewardDlg>(this);
}

void NBirthdayRewardDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may have taken over sm_Instance by now, so only the one it still points to
    // clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NBirthdayRewardDlg::ItemIndexOf(const NetRewardData& reward) {
    using R = NRewardReposit;
    switch (reward.RewardReposit) {
        case R::CardInven:
            return 0;
        case R::GoldInven:
        case R::RubyInven:
        case R::CrystalInven:
        case R::HonorInven:
        case R::ScalesInven:
        case R::SealInven:
        case R::TrophyInven:
        case R::Scales2Inven:
        case R::Scales3Inven:
            // RewardIndex is not read for these: the repository alone decides which item stands
            // for the wealth.
            return NConstants::GetWealthDataIndex(reward.RewardReposit);
        default:
            return static_cast<int>(reward.RewardIndex);
    }
}

void NBirthdayRewardDlg::Start() {
    NGuiBase::Start();
    NUpdateItemInfo* widget = m_ItemInfo.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // With no gift, widget or data the dialog still opens, its item part left as the template
    // built it.
    if (m_Packages.empty() || !widget || !data) {
        return;
    }
    const NetRewardData& first = m_Packages.front();
    const int index = ItemIndexOf(first);
    // A hero's index of 0 skips the lookup and leaves by the same exit as a lookup that finds no
    // row.
    const auto row = index > 0 ? data->FindItemData(index) : NRowRef<NItemData>();
    if (!row) {
        return;
    }
    auto item = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(row));
    item->SetItemCount(static_cast<int>(first.RewardCount));
    widget->SetItem_Inst(std::move(item));
}

void NBirthdayRewardDlg::OnClick_Ok() {
    if (NcAutoDestruct* effect = m_CloseAutoDestruct.Get()) {
        effect->SetEnabled(true);
    }
    OnClick_Close();
}

void NBirthdayRewardDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NBirthdayRewardDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        // The gift's icon, name and count (the item widget alone showed nothing of it).
        eng::SceneObject* slot = NMessageBoxSlots::AddChild(root, "ItemInfo", 0.0f, 40.0f);
        auto* item = slot->AddComponent<NUpdateItemInfo>();
        item->SpIcon = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(*slot, "SpIcon", 0.0f, 30.0f)->AddComponent<eng::GuiSprite>());
        item->SpIcon->SetDimensions(90, 90);
        item->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*slot, "TxName", -40.0f));
        item->TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*slot, "TxCount", -80.0f));
        // Start finds the widget through this reference and shows nothing without it.
        dialog->m_ItemInfo = eng::Ref<NUpdateItemInfo>(item);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -110.0f, dialog, "OnClick_Ok", "Label_Ok");
    });
}
