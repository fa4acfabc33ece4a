/*
 * Draws an item slot from two held pointers, the item instance and its data row. Both setters
 * store their value and go straight to UpdateByItemInst, which takes the row from the instance
 * when there is one and writes whatever labels and sprites the slot has. Clearing is separate:
 * ClearItemInfo drops the pointers without touching the screen, and InitItemInfo empties the
 * screen without touching the pointers.
 */
#include "client/items/NUpdateItem.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace {

void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* target = label.Get()) {
        target->SetText(text);
    }
}

// Adapts GetWealthSprite, which takes a number, to the WealthType callback that IconOf is given.
std::string WealthSpriteOf(WealthType type) {
    return NUpdateItem::GetWealthSprite(static_cast<int>(type));
}

// "+N" for a level of 1 or more, else nothing.
std::string PlusLevel(int level) {
    return level >= 1 ? "+" + std::to_string(level) : std::string();
}

}  // namespace

void NUpdateItem::SetItem_Inst(std::shared_ptr<NItemInstance> item) {
    mItemInst = std::move(item);
    UpdateByItemInst();
}

// The row counts only while no instance is held; otherwise the redraw replaces it with the
// instance's own row.
void NUpdateItem::SetItem_Data(std::shared_ptr<const NItemData> row) {
    mItemData = std::move(row);
    UpdateByItemInst();
}

void NUpdateItem::ClearItemInfo() {
    mItemInst.reset();
    mItemData.reset();
}

void NUpdateItem::InitItemInfo() {
    if (eng::GuiSprite* icon = SpIcon.Get()) {
        icon->SetAtlasName("");
        icon->SetSpriteName("");
    }
    // Goes over pointers to the label references, so nothing is copied; Write skips the ones that
    // are not set.
    for (const auto* label : {&TxName, &TxEnchant, &TxAmplify, &TxSellPrice, &TxGrad}) {
        Write(*label, "");
    }
    if (eng::GuiGrid* grid = GrGrad.Get()) {
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            grid->Owner().GetChild(i)->SetActive(false);
        }
    }
}

std::string NUpdateItem::GetItemName() {
    return mItemData ? mItemData->GetItemNameNS() : std::string();
}

void NUpdateItem::UpdateByItemInst() {
    if (mItemInst) {
        mItemData = mItemInst->ItemData();
    }
    // Without a row nothing is redrawn, so the slot keeps showing what it showed before.
    if (!mItemData) {
        return;
    }
    const NItemData& row = *mItemData;
    if (eng::GuiSprite* icon = SpIcon.Get()) {
        std::shared_ptr<const NObjectTemplate> atlas;
        std::string sprite;
        NUpdateItemInfo::IconOf(&row, m_UseWealthOverride, &WealthSpriteOf, atlas, sprite);
        icon->SetSpriteName(sprite);
    }
    Write(TxName, GetItemName());
    // Price and levels are written only for an instance. A bare row leaves those three labels as
    // they are; InitItemInfo is what empties them.
    if (mItemInst) {
        Write(TxSellPrice, std::to_string(row.GetSellPrice()));
    }
    // The grade has two forms and the text label wins: when it is set, the grid of marks is
    // hidden.
    if (eng::GuiLabel* grade = TxGrad.Get()) {
        grade->SetText(row.GetItemGradeNS());
        grade->SetColor(row.GetItemGradeColor());
        if (GrGrad) {
            GrGrad->Owner().SetActive(false);
        }
    } else if (eng::GuiGrid* grid = GrGrad.Get()) {
        grid->Owner().SetActive(true);
        // Turns on as many marks as the grade says: grade 3 shows children 0, 1 and 2 and hides
        // the rest. The grid is laid out afterwards, once the shown children are settled.
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            grid->Owner().GetChild(i)->SetActive(i < row.m_ItemGrade);
        }
        grid->Reposition();
    }
    if (mItemInst) {
        Write(TxEnchant, PlusLevel(mItemInst->GetItemEnhance()));
        Write(TxAmplify, PlusLevel(mItemInst->GetItemAmplify()));
    }
}

// Redraws one frame later, with the instance and row held at that moment rather than at the call.
eng::Task NUpdateItem::UpdateByItemInstCo() {
    co_await eng::NextFrame();
    UpdateByItemInst();
}

std::string NUpdateItem::GetWealthSprite(int index) {
    switch (index) {
        case 1:
            return "rewardItem_Gold";
        case 2:
            return "rewardItem_Ruby";
        case 3:
            return "RewardCrystal";
        case 7:
            return "RewardCoin";
        // 11 and 12 share one picture.
        case 11:
        case 12:
            return "rewardItem_Honor";
        case 14:
            return "dragonscales";
        case 15:
            return "dragonscales2";
        case 16:
            return "dragonscales3";
        default:
            return {};
    }
}
