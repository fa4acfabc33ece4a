/*
 * Fills one item slot's labels, sprites and option lines from an owned item instance or, without
 * one, from a bare item row. The setters store their argument and call UpdateByItemInst, which
 * resets the slot, takes the row from the instance, writes the parts the slot has and ends by
 * setting up the period state. Widgets are optional, so a part is tested before it is touched.
 * LateUpdate then counts the period time down while m_bPeriod is set. Option lines are pooled
 * under the table: a reset switches them off and BuildOptionLines takes them up again.
 */
#include "client/battle/slots/NUpdateItemInfo.h"

#include "client/app/NAudioManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NItemOptDescGui.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// Switches a part on or off and skips a reference that is not set. A SceneObject is switched
// directly, while a widget is switched through the object that owns it, so its children go with
// it. The choice is made at compile time because the two kinds have different calls.
template <class T>
void Show(const eng::Ref<T>& part, bool shown) {
    if (part) {
        if constexpr (std::is_same_v<T, eng::SceneObject>) {
            part->SetActive(shown);
        } else {
            part->Owner().SetActive(shown);
        }
    }
}

void WriteItemInfo(const eng::Ref<eng::GuiLabel>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

// The hex color goes into the bracketed tags that the grade texts put before a word; a following
// [FFFFFF] turns the text white again.
std::string GradeHex(const NItemData& row) {
    return NUtil::ToRGBHex(row.GetItemGradeColor());
}
std::string SetHex() {
    return NUtil::ToRGBHex(NItemData::GetItemSetColor());
}
std::string Grouped(long long count) {
    return NUtil::GetMoneyString(std::to_string(count));
}

// Tests an inclusive range of enumerator values, so it depends on the order of NItemType: a type
// placed between HighCardLottery and DBoxLottery counts as a lottery, and one placed outside does
// not.
bool IsLotteryType(NItemType type) {
    const auto value = static_cast<int>(type);
    return value >= static_cast<int>(NItemType::HighCardLottery) &&
           value <= static_cast<int>(NItemType::DBoxLottery);
}

}  // namespace

// Picks the name style for a reward by its type: Gold gives Count, so GetItemName returns the bare
// amount, while a type not listed here gives NameCount, a name followed by " x" and the amount.
NUpdateItemInfo::NamePrintType NUpdateItemInfo::RewardNameTypeOf(NItemType type) {
    switch (type) {
        case NItemType::HighCardLottery:
        case NItemType::HighItemLottery:
        case NItemType::NorCardLottery:
        case NItemType::NorItemLottery:
        case NItemType::PeriodCardLottery:
        case NItemType::PeriodItemLottery:
            return NUpdateItemInfo::NamePrintType::NameOnly;
        case NItemType::Crystal:
        case NItemType::Gold:
        case NItemType::Ruby:
            return NUpdateItemInfo::NamePrintType::Count;
        default:
            return NUpdateItemInfo::NamePrintType::NameCount;
    }
}

// A null item empties the slot. The row has to go with it, or UpdateByItemInst would find the last
// item's row and draw it as a bare row. For a real item the row is replaced by the instance's own
// during the refresh.
void NUpdateItemInfo::SetItem_Inst(std::shared_ptr<NItemInstance> item) {
    m_ItemInst = std::move(item);
    if (!m_ItemInst) {
        m_ItemData.reset();
    }
    UpdateByItemInst();
}

// Shows a row without an instance. An instance still held wins, because UpdateByItemInst takes its
// row over the one given here; call ClearItemInfo first when the slot has held an owned item.
void NUpdateItemInfo::SetItem_Data(std::shared_ptr<const NItemData> row) {
    m_ItemData = std::move(row);
    UpdateByItemInst();
}

// Select after setting the item, not before: a refresh goes through InitItemInfo, which clears
// m_Selected and hides the mark.
void NUpdateItemInfo::SetSelected(bool selected) {
    m_Selected = selected;
    Show(m_objSelect, selected);
}

// Drops the data and leaves the widgets as they are. The slot keeps its last look until the next
// UpdateByItemInst.
void NUpdateItemInfo::ClearItemInfo() {
    m_ItemInst.reset();
    m_ItemData.reset();
}

// Brings the widgets back to a blank state without touching m_ItemInst or m_ItemData.
// UpdateByItemInst depends on this, since many of its steps just switch a part on and have no
// branch that switches it off.
void NUpdateItemInfo::InitItemInfo() {
    m_Selected = false;
    if (SpIcon) {
        SpIcon->SetAtlasName("");
        SpIcon->SetSpriteName("");
    }
    // The texts are emptied even when no item follows: an empty slot leaves UpdateByItemInst right
    // after this reset, so text left here would stay on screen.
    for (auto* label :
         {&m_TxName, &TxLevel, &TxEnchant, &TxCount, &m_TxJob, &m_TxItemSkillDesc, &m_TxSellPrice, &TxGrad}) {
        WriteItemInfo(*label, "");
    }
    Show(m_spJobIcon, false);
    Show(m_ItemDesc, false);
    for (auto* part : {&spEquip, &m_objSelect, &SpNew, &m_objEnhanceAmp, &m_objHero, &m_PeriodCover,
                       &m_objLock, &m_spForum}) {
        Show(*part, false);
    }
    Show(SpItemLock, false);
    Show(m_SpItemUnLock, false);
    Show(m_SpCharmApply, false);
    Show(m_lbPeriodTime, false);
    // SpEquipParts is the one part that starts shown; UpdateByItemInst hides it when the item is
    // worn.
    Show(SpEquipParts, true);
    if (GrGrad) {
        for (int i = 0; i < GrGrad->Owner().ChildCount(); ++i) {
            GrGrad->Owner().GetChild(i)->SetActive(false);
        }
    }
    // The option lines are switched off, not destroyed, so that TakeOptionLine can find and reuse
    // them for the next item.
    if (m_TableOption) {
        NGuiBase::UnActiveChild(&m_TableOption->Owner());
    }
    if (m_spItemGrade) {
        m_spItemGrade->SetSpriteName("");
    }
}

// Redraws the whole slot. The reset comes first, then the row, on which all later steps depend;
// steps that need the owned item's state test inst as well, so a bare row shows no lock, new mark,
// enhancement or count.
void NUpdateItemInfo::UpdateByItemInst() {
    InitItemInfo();
    // The instance's row replaces whatever row was set before, which keeps the two from describing
    // different items.
    if (m_ItemInst) {
        m_ItemData = m_ItemInst->ItemData();
    }
    if (!m_ItemData) {
        return;
    }
    const NItemData& row = *m_ItemData;
    const NItemInstance* inst = m_ItemInst.get();
    if (SpIcon) {
        std::shared_ptr<const NObjectTemplate> atlas;
        std::string sprite;
        GetItemIconInfo(atlas, sprite);
        SpIcon->SetSpriteName(sprite);
    }
    if (m_TxName) {
        // A recipe node's material is named with its grade; a set material's name is left to its set.
        const bool recipeMaterial = row.m_ItemType == NItemType::Material && sm_RecipeNodeQuery &&
                                    sm_RecipeNodeQuery(*this);
        if (!recipeMaterial) {
            m_TxName->SetText(GetItemName());
        } else if (row.m_SetId < 1) {
            m_TxName->SetText(eng::TextFormat::Format("[{0}]{1} [FFFFFF]{2}", GradeHex(row),
                                                      row.GetItemGradeNS(), GetItemName()));
        } else {
            m_TxName->SetText("");
        }
    }
    // A text is made only for a label the slot has: a grid's slots show a few of them, for hundreds of items.
    if (m_TxJob) {
        WriteItemInfo(m_TxJob, NItemData::JobTypeToStr(row.m_JobType));
    }
    if (inst && m_TxSellPrice) {
        WriteItemInfo(m_TxSellPrice, Grouped(row.GetSellPrice()));
    }
    // The sprite name is built from the enumerator's own name plus "Small", so renaming an
    // NJobType enumerator also changes the picture that is asked for.
    if (row.m_JobType != NJobType::None && m_spJobIcon) {
        m_spJobIcon->Owner().SetActive(true);
        m_spJobIcon->SetSpriteName(std::string(eng::EnumName(row.m_JobType)) + "Small");
    }
    // An empty card guid means that no card wears the item.
    if (inst && !inst->m_EquipCardGuid().empty()) {
        Show(spEquip, true);
        Show(SpEquipParts, false);
    }
    // A potential item shows its grade as lit children of GrGrad: grade 3 switches on children 0,
    // 1 and 2 and switches off the rest. The grid is laid out after that, when the set of active
    // children is final. Other types write the grade as text and hide the grid.
    if (row.m_ItemType == NItemType::Potential) {
        if (GrGrad) {
            GrGrad->Owner().SetActive(true);
            for (int i = 0; i < GrGrad->Owner().ChildCount(); ++i) {
                GrGrad->Owner().GetChild(i)->SetActive(i < row.m_ItemGrade);
            }
            GrGrad->Reposition();
        }
        Show(TxGrad, false);
    } else {
        if (GrGrad) {
            GrGrad->Owner().SetActive(false);
        }
        if (TxGrad) {
            TxGrad->Owner().SetActive(true);
            TxGrad->SetText(
                row.m_SetId < 1
                    ? eng::TextFormat::Format("[{0}]{1}[FFFFFF]", GradeHex(row), row.GetItemGradeNS())
                    : eng::TextFormat::Format("[{0}]{1}[{2}]({3})[FFFFFF]", GradeHex(row),
                                              row.GetItemGradeNS(), SetHex(), NItemData::GetItemSetNameNS()));
        }
    }
    if (m_spItemGrade) {
        m_spItemGrade->SetSpriteName(NItemData::GetItemGrade(row.m_ItemGrade, row.m_ItemType));
    }
    if (inst) {
        Show(SpItemLock, inst->IsLock());
        Show(m_SpItemUnLock, !inst->IsLock());
        Show(SpNew, inst->newItem());
        if (TxEnchant) {
            // A devil crystal shows a level that starts at 1: enhancement 0 gives "Lv 1" and
            // enhancement 1 gives "Lv 2". Its skill text below uses the same enhancement plus one.
            // For other items amplification goes before enhancement, so an item with both shows
            // just the amplification.
            if (row.m_ItemType == NItemType::DevilCrystal) {
                TxEnchant->SetText(
                    "Lv " + std::to_string(inst->GetItemEnhance() < 1 ? 1 : inst->GetItemEnhance() + 1));
            } else if (inst->GetItemAmplify() >= 1) {
                TxEnchant->SetText(eng::TextFormat::Format("{0}+{1}", NUtil::Localize("Color_Purple"),
                                                           inst->GetItemAmplify()));
            } else if (inst->GetItemEnhance() >= 1) {
                TxEnchant->SetText(eng::TextFormat::Format("{0}+{1}", NUtil::Localize("Color_LightGreen"),
                                                           inst->GetItemEnhance()));
            } else {
                TxEnchant->SetText("");
            }
        }
    }
    // The query is a hook that may be unset, so it is tested before it is called. An amp of
    // exactly 1.0 shows nothing.
    if (m_objEnhanceAmp && sm_EnhanceOpenQuery && sm_EnhanceOpenQuery() && row.m_EnhanceAmp > 1.0f) {
        m_objEnhanceAmp->SetActive(true);
        WriteItemInfo(m_lbEnhanceAmp,
                      eng::TextFormat::Format(NUtil::Localize("Format_EnhanceAMP"), row.m_EnhanceAmp));
    }
    // On the potential stage an item marks itself when it suits the selected hero: same family and grade.
    if (inst && sm_PotentialOpenQuery && sm_PotentialOpenQuery()) {
        const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
        // Asking for a group above 0 does two things: the cast to unsigned below cannot wrap a
        // negative group, and an item with ExclusiveCard 0, bound to no hero, cannot match.
        if (hero && hero->CardData() && hero->CardData()->m_CardGroup > 0) {
            const bool suits =
                static_cast<std::uint32_t>(hero->CardData()->m_CardGroup) == inst->ExclusiveCard() &&
                hero->GetCardGrade() == inst->GetItemGrade();
            Show(m_objEnhanceAmp, suits);
            if (suits) {
                WriteItemInfo(m_lbEnhanceAmp, NUtil::Localize("Potential_Amp"));
            }
        }
    }
    // Charms and potentials name the hero they belong to. Other items with an exclusive card get
    // the tinted m_SpCharmApply mark instead, so the two displays exclude each other.
    const bool bound = row.m_ItemGroup == NItemGroup::Charm || row.m_ItemGroup == NItemGroup::Potential;
    if (bound && NDataManager::sm_Instance && inst && inst->ExclusiveCard() != 0) {
        const auto heroes =
            NDataManager::sm_Instance->FindCardGroupList(static_cast<int>(inst->ExclusiveCard()), true);
        const NCardData* hero = heroes.empty() ? nullptr : heroes.front().get();
        Show(m_objHero, hero != nullptr);
        WriteItemInfo(m_lbHeroName, hero ? hero->GetCardNameNS() : std::string("unkown card"));
    }
    if (inst && !bound && inst->ExclusiveCard() != 0 && m_SpCharmApply) {
        m_SpCharmApply->Owner().SetActive(true);
        m_SpCharmApply->SetColor(eng::Color(0.07f, 0.81f, 0.82f, 1.0f));
    }
    if (m_TxItemSkillDesc) {
        std::string text;
        if (row.IsDevilCrystal()) {
            if (const auto skill = row.m_SkillData()) {
                // Without an instance the skill is described at level 1, the same level as an
                // instance with enhancement 0.
                text = skill->GetSkillDesc(nullptr, inst ? inst->GetItemEnhance() + 1 : 1);
            }
        } else if (row.IsMaterial() || row.IsEnhanceMaterial() || row.m_ItemType == NItemType::DBoxLottery ||
                   row.m_ItemType == NItemType::HBoxLottery) {
            text = row.GetItemDescNS();
        }
        // The emptiness test must stay ahead of the next line, which moves the text away.
        m_TxItemSkillDesc->Owner().SetActive(!text.empty());
        m_TxItemSkillDesc->SetText(std::move(text));
    }
    // The lines are built before the table is laid out, and the scroll view goes back to its start
    // last, so it works from the new layout.
    if (m_TableOption && m_PrefabOption && !row.IsHideBuff()) {
        BuildOptionLines(row);
        m_TableOption->Reposition();
        if (m_ScrollViewOption) {
            m_ScrollViewOption->ResetPosition();
        }
    }
    if (!row.IsDevilCrystal() && !row.IsEquipmentItem() && m_ItemDesc) {
        m_ItemDesc->Owner().SetActive(true);
        m_ItemDesc->SetText(row.GetItemDescNS());
    }
    if (inst && TxCount) {
        const auto count = inst->ItemCount();
        const auto written = [this](long long value) {
            return m_IsXmark ? "x" + std::to_string(value) : std::to_string(value);
        };
        // With a count of 5, MoreOne and Always write "x5" when m_IsXmark is set and "5" when it
        // is not. With a count of 1, MoreOne leaves the label empty and Always still writes it.
        // Prefix ignores the count and writes m_PrefixCount.
        switch (m_CountType) {
            case CountPrintType::MoreOne:
                TxCount->SetText(inst->IsCountItem() && count > 1 ? written(count) : std::string());
                break;
            case CountPrintType::Prefix:
                TxCount->SetText(m_PrefixCount);
                break;
            case CountPrintType::Always:
                TxCount->SetText(written(count));
                break;
        }
    }
    if (inst && inst->IsCountItem() && IsLotteryType(row.m_ItemType) && TxSummonName) {
        TxSummonName->SetText(inst->ItemCount() >= 1
                                  ? GetItemName() + "\nx" + std::to_string(inst->ItemCount())
                                  : std::string());
    }
    if (m_spForum) {
        m_spForum->SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::Forum_Item, false));
    }
    SetSelected(m_Selected);
    // Runs after the reset, which hid the time label and the cover; InitPeriod decides again which
    // of them this item needs.
    InitPeriod();
}

// Returns the name in the style of m_NameType, with a count of 1 when there is no instance. It is
// not a pure getter: for a set item the two grade styles write the full text into TxGrad and
// return an empty string, so a caller that puts the result in a name label blanks it.
std::string NUpdateItemInfo::GetItemName() {
    if (!m_ItemData) {
        return {};
    }
    const NItemData& row = *m_ItemData;
    const std::string name = row.GetItemNameNS();
    const std::string count = Grouped(m_ItemInst ? m_ItemInst->ItemCount() : 1);
    const auto setGrade = [&](const std::string& text) {
        WriteItemInfo(TxGrad, text);
        return std::string();
    };
    switch (m_NameType) {
        case NamePrintType::NameOnly:
            // A count is added to the plain name just for a countable instance in a slot with
            // m_bTextValue set.
            return m_bTextValue && m_ItemInst && m_ItemInst->IsCountItem() ? name + " x" + count : name;
        case NamePrintType::NameCount:
            return name + " x" + count;
        case NamePrintType::Count:
            // Reward and celebration boxes print the bare amount under a wealth picture.
            return count;
        case NamePrintType::GradeName:
            if (row.m_SetId >= 1) {
                return setGrade(eng::TextFormat::Format("[{0}]{1}[{2}]({3})[FFFFFF] {4}", GradeHex(row),
                                                        row.GetItemGradeNS(), SetHex(),
                                                        NItemData::GetItemSetNameNS(), name));
            }
            return eng::TextFormat::Format("[{0}]{1}[FFFFFF] {2}", GradeHex(row), row.GetItemGradeNS(), name);
        case NamePrintType::GradeNameCount:
            if (row.m_SetId >= 1) {
                return setGrade(eng::TextFormat::Format("[{0}]{1}[{2}]({3})[FFFFFF] {4} x{5}", GradeHex(row),
                                                        row.GetItemGradeNS(), SetHex(),
                                                        NItemData::GetItemSetNameNS(), name, count));
            }
            return eng::TextFormat::Format("[{0}]{1}[FFFFFF] {2} x{3}", GradeHex(row), row.GetItemGradeNS(),
                                           name, count);
        case NamePrintType::NameCountMultiLine:
            return name + "\nx" + count;
    }
    return {};
}

void NUpdateItemInfo::GetItemIconInfo(std::shared_ptr<const NObjectTemplate>& atlas,
                                      std::string& spriteName) const {
    IconOf(m_ItemData.get(), m_UseWealthOverride, &NUpdateItemInfo::GetWealthSprite, atlas, spriteName);
}

// Chooses the picture from its arguments alone, without slot state, and the caller supplies the
// wealth picture function. Both outputs are cleared first, so a null row gives no atlas and an
// empty name.
void NUpdateItemInfo::IconOf(const NItemData* row, bool useWealthOverride,
                             std::string (*wealthSprite)(WealthType),
                             std::shared_ptr<const NObjectTemplate>& atlas, std::string& spriteName) {
    atlas.reset();
    spriteName.clear();
    if (!row) {
        return;
    }
    // With the override set, the row's own picture is held back here. A type that is no wealth
    // then reaches the fallback below with an empty name and gets the row's picture there.
    if (!useWealthOverride) {
        atlas = row->GetItemAtlas();
        spriteName = row->GetItemSpriteName();
    }
    // A wealth type replaces the sprite name but not the atlas. An empty answer counts as no
    // picture: for Scales, GetWealthSprite returns an empty string, so the fallback restores the
    // row's sprite and atlas.
    switch (row->m_ItemType) {
        case NItemType::Crystal:
            spriteName = wealthSprite(WealthType::Crystal);
            break;
        case NItemType::Gold:
            spriteName = wealthSprite(WealthType::Gold);
            break;
        case NItemType::Ruby:
            spriteName = wealthSprite(WealthType::Ruby);
            break;
        case NItemType::Honor:
            spriteName = wealthSprite(WealthType::Honor);
            break;
        case NItemType::Scales:
            spriteName = wealthSprite(WealthType::DragonScales);
            break;
        case NItemType::Scales2:
            spriteName = wealthSprite(WealthType::DragonScales2);
            break;
        case NItemType::Scales3:
            spriteName = wealthSprite(WealthType::DragonScales3);
            break;
        default:
            break;
    }
    if (spriteName.empty()) {
        // A wealth without a picture of its own falls back to the row's.
        spriteName = row->GetItemSpriteName();
        atlas = row->GetItemAtlas();
    }
}

// The empty string for the other types is part of the contract with IconOf, which reads it as a
// request for the row's picture.
std::string NUpdateItemInfo::GetWealthSprite(WealthType type) {
    switch (type) {
        case WealthType::Gold:
            return "rewardItem_Gold";
        case WealthType::Ruby:
            return "rewardItem_Ruby";
        case WealthType::Crystal:
            return "RewardCrystal";
        case WealthType::Honor:
            return "rewardItem_Honor";
        default:
            return {};
    }
}

// Sets m_bPeriod, the switch for the countdown in LateUpdate. An item with a time limit shows
// either the time label, while more than 0 seconds are left, or the cover, once none are; an item
// without a limit shows neither.
void NUpdateItemInfo::InitPeriod() {
    m_bPeriod = false;
    if (m_ItemInst && m_ItemInst->GetPeriodCheck()) {
        m_PeriodTime = m_ItemInst->GetPeriodSpareTimeSeconds();
        m_bPeriod = m_PeriodTime > 0.0;
        Show(m_PeriodCover, !m_bPeriod);
    } else {
        Show(m_PeriodCover, false);
    }
    Show(m_lbPeriodTime, m_bPeriod);
}

void NUpdateItemInfo::UpdatePriodTime() {
    // An emptied slot leaves UpdateByItemInst before InitPeriod runs, so m_bPeriod can still be
    // set from the last item. It is cleared here on the next LateUpdate.
    if (!m_ItemInst) {
        m_bPeriod = false;
        return;
    }
    const double seconds = m_ItemInst->GetPeriodSpareTimeSeconds();
    // The text is rebuilt when the time has changed since the last look, not otherwise.
    if (seconds == m_PeriodTime) {
        return;
    }
    m_PeriodTime = seconds > 0.0 ? seconds : 0.0;
    std::string text = PeriodText(m_ItemInst->GetPeriodSpareTimeSpan());
    // PeriodText is empty below one whole second: with 0.6 seconds left the flag drops, the label
    // is hidden and LateUpdate stops calling this method until InitPeriod sets the flag again.
    if (text.empty()) {
        m_bPeriod = false;
    }
    if (m_lbPeriodTime) {
        m_lbPeriodTime->SetText(std::move(text));
        m_lbPeriodTime->Owner().SetActive(m_PeriodShow && m_bPeriod);
    }
}

void NUpdateItemInfo::LateUpdate() {
    if (m_bPeriod) {
        UpdatePriodTime();
    }
}

int NUpdateItemInfo::GetItemPriceValue() const {
    return m_ItemData ? m_ItemData->GetSellPrice() : 0;
}

// Writes a count into the label without changing the item, so a later refresh of an owned item
// overwrites it. The "x" is written whatever m_IsXmark says, and a count of 0 or less keeps the
// present text.
void NUpdateItemInfo::SetItemCount(int itemCount) {
    if (TxCount && itemCount > 0) {
        TxCount->SetText("x" + Grouped(itemCount));
    }
}

// A slot without a selection mark is silent. The last step brings the mark in line with m_Selected
// and does not change the selection itself.
void NUpdateItemInfo::PlaySelectSound() {
    if (!m_objSelect) {
        return;
    }
    if (NAudioManager::sm_Instance) {
        NAudioManager::sm_Instance->Play("bundle/sound/ui/ui_Power Dril Switch Button 5.wav", eng::Vector3{},
                                         Owner().Name(), 1.0f);
    }
    m_objSelect->SetActive(m_Selected);
}

bool NUpdateItemInfo::GetClickAble(float waitTime) {
    return NGuiBase::GetClickAble(waitTime);
}

void NUpdateItemInfo::UpdateItemLock() {
    if (SpItemLock && m_ItemInst) {
        SpItemLock->Owner().SetActive(m_ItemInst->IsLock());
    }
}

// Hands out an option line, reusing an inactive child of the table before adding a new one from
// the prefab. A reused line is activated at once, or the next call would find the same one. The
// caller must make sure that m_TableOption and m_PrefabOption are set, as UpdateByItemInst does;
// the result is null when the line has no NItemOptDescGui.
NItemOptDescGui* NUpdateItemInfo::TakeOptionLine() {
    eng::SceneObject* table = &m_TableOption->Owner();
    eng::SceneObject* line = NGuiBase::GetUnActiveChild(table);
    if (line) {
        line->SetActive(true);
    } else {
        line = NGuiBase::AddChild(table, *m_PrefabOption, false);
    }
    return line ? line->GetComponent<NItemOptDescGui>() : nullptr;
}

// Takes the lines in display order: the row's own buffs, the applied charm's buffs, the instance's
// options, the skill and the set bonuses. A bare row uses roll 0 and enhancement 0 and has no
// charm or option lines.
void NUpdateItemInfo::BuildOptionLines(const NItemData& row) {
    const NItemInstance* inst = m_ItemInst.get();
    const float randAmp = inst ? inst->GetRandAmp() : 0.0f;
    const int enhance = inst ? inst->GetItemEnhance() : 0;
    const auto line = [this](std::shared_ptr<const NBuffData> buff, float amp, int level, int amplification,
                             int kind, int heroGroup, bool match) {
        if (NItemOptDescGui* option = TakeOptionLine()) {
            StartTask(option->UpdateItemOptDescGuiCo(std::move(buff), amp, level, amplification, 1, kind,
                                                     heroGroup, match));
        }
    };
    // The set lines take the instance's roll only when one of the lines above read it.
    bool ampRead = false;
    if (const auto buffs = row.m_BuffList()) {
        const bool charm = row.m_ItemGroup == NItemGroup::Charm;
        // This follows the item's group and not the number of lines made, so a list that turns out
        // empty still counts as having read the roll.
        ampRead = !charm;
        const int heroGroup = charm && inst ? static_cast<int>(inst->ExclusiveCard()) : 0;
        for (const auto& buff : *buffs) {
            if (!buff) {
                continue;
            }
            if (charm) {
                line(buff, 0.0f, 0, 0, 4, heroGroup, true);
            } else {
                line(buff, randAmp, enhance, 0, 0, 0, false);
            }
        }
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // An applied charm needs both a hero group and a charm index. Its buffs come from the charm's
    // own row; if that row is not found, the list is empty and the lines are left out.
    if (inst && data && inst->ExclusiveCard() != 0 && inst->CharmItemIdx() != 0) {
        const auto charmRow = data->FindItemData(inst->CharmItemIdx());
        const auto charmBuffs = charmRow ? charmRow->m_BuffList() : std::nullopt;
        if (charmBuffs) {
            ampRead = true;
            const auto wearer =
                NCardTroopInven::TroopDic().FindCardInst(std::string_view(inst->m_EquipCardGuid()));
            const auto wearerRow = wearer ? wearer->CardData() : nullptr;
            // An item that nobody wears counts as a match, so its charm lines keep the normal
            // roll. With a wearer of another group they get -0.5 in place of the roll. The test
            // for a group of at least 0 keeps -1 from turning into 4294967295 in the unsigned
            // comparison.
            const bool match =
                !wearer || (wearerRow && wearerRow->m_CardGroup >= 0 &&
                            static_cast<std::uint32_t>(wearerRow->m_CardGroup) == inst->ExclusiveCard());
            for (const auto& buff : *charmBuffs) {
                if (buff) {
                    line(buff, match ? randAmp : -0.5f, enhance, 0, 4,
                         static_cast<int>(inst->ExclusiveCard()), match);
                }
            }
        }
    }
    // These options belong to this one instance and not to its row. They take the roll and the
    // amplification, and get 0 where the row's buffs pass the enhancement.
    if (inst && data && inst->BaseInfo().buffs) {
        ampRead = true;
        for (const NetItemBuffInfo& option : *inst->BaseInfo().buffs) {
            const auto buff = data->FindBuffData(static_cast<int>(option.buffIdx));
            line(std::shared_ptr<const NBuffData>(buff), randAmp, 0, inst->GetItemAmplify(), 1, 0, false);
        }
    }
    // A devil crystal is left out because its skill text goes to m_TxItemSkillDesc. The color is
    // written along with the text, since the line may be one reused from an earlier item.
    if (const auto skill = row.m_SkillData(); skill && row.m_ItemType != NItemType::DevilCrystal) {
        if (NItemOptDescGui* option = TakeOptionLine(); option && option->m_txItemOptDesc) {
            option->m_txItemOptDesc->SetText(skill->GetSkillDesc(nullptr, inst ? enhance + 1 : 1));
            option->m_txItemOptDesc->SetColor(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    if (row.m_SetId > 0 && data) {
        // A bonus is active once the wearer has on two pieces of the set for the first, three for the next...
        int worn = 0;
        // Without a wearer worn stays 0, so the bonuses are still listed but as inactive.
        if (inst && !inst->m_EquipCardGuid().empty()) {
            if (const auto wearer =
                    NCardTroopInven::TroopDic().FindCardInst(std::string_view(inst->m_EquipCardGuid()))) {
                worn = wearer->GetEquipSetItemCount(row.m_SetId);
            }
        }
        if (const auto set = data->FindItemSetData(row.m_SetId)) {
            const auto bonuses = set->BuffList();
            for (std::size_t i = 0; i < bonuses.size(); ++i) {
                if (!bonuses[i]) {
                    continue;
                }
                if (NItemOptDescGui* option = TakeOptionLine()) {
                    // The order is the index in the bonus list, so a skipped null entry still
                    // counts towards the pieces needed. With 3 pieces worn, orders 0 and 1 are
                    // active, while order 2 needs 4.
                    const int order = static_cast<int>(i);
                    StartTask(option->UpdateItemSetOptDescGuiCo(bonuses[i], ampRead ? randAmp : 0.0f, 0, 0,
                                                                order, worn >= order + 2));
                }
            }
        }
    }
}

// Writes the two largest units, starting at the first that is at least 1: 1 day, 5 hours and 40
// minutes passes 1 and 5, and 90 minutes passes 1 and 30. Below a minute just the seconds are
// written. The empty result below one second is the end signal that UpdatePriodTime waits for.
std::string NUpdateItemInfo::PeriodText(const eng::TimeSpan& span) {
    if (span.Days() >= 1) {
        return eng::TextFormat::Format(NUtil::Localize("Fomat_Time_D_H"), span.Days(), span.Hours());
    }
    if (span.Hours() >= 1) {
        return eng::TextFormat::Format(NUtil::Localize("Fomat_Time_H_M"), span.Hours(), span.Minutes());
    }
    if (span.Minutes() >= 1) {
        return eng::TextFormat::Format(NUtil::Localize("Fomat_Time_M_S"), span.Minutes(), span.Seconds());
    }
    if (span.Seconds() >= 1) {
        return eng::TextFormat::Format(NUtil::Localize("Fomat_Time_S"), span.Seconds());
    }
    return {};
}
