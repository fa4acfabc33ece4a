/*
 * Answers what an achievement's steps say, where they send the player and how far along they are.
 * Lookups by position go through GetDetail, which gives null outside the list, and callers turn
 * that into an empty text, a null pointer or no scene. Target and description texts share one
 * path: FilledText picks the format and method, and GetStepNsFormat turns the conditions into
 * words and fills the placeholders. Progress joins the player's instance with the step it has
 * reached. The texts depend on the data manager for the rows that conditions refer to.
 */
#include "client/data/NAchieveData.h"

#include "client/base/NUtil.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NStageData.h"
#include "client/data/NTableValue.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

// The four converters differ in the enum they produce and the name they hand along; what happens
// to unknown text is decided in RowConverter.
NAchieveMethod NAchieveData::StrToAchieveMethod(std::string_view text) {
    return NTableValue::RowConverter<NAchieveMethod>(text, "StrToAchieveMethod");
}

NAchieveRewardWay NAchieveData::StrToAchieveRewardWayType(std::string_view text) {
    return NTableValue::RowConverter<NAchieveRewardWay>(text, "StrToAchieveRewardWayType");
}

NAchieveType NAchieveData::StrToAchieveType(std::string_view text) {
    return NTableValue::RowConverter<NAchieveType>(text, "StrToAchieveType");
}

NAchieveData::NoticeGuiType NAchieveData::StrToNoticeGuiType(std::string_view text) {
    return NTableValue::RowConverter<NoticeGuiType>(text, "StrToNoticeGuiType");
}

// ---- steps ----

NAchieveDetailType NAchieveData::DetailStep::DetailType() const {
    return m_DetailData ? m_DetailData->m_DetailType : NAchieveDetailType::None;
}

std::string NAchieveData::DetailStep::DetailTitle() const {
    return m_DetailData ? m_DetailData->m_DetailTitleNs : std::string();
}

std::string NAchieveData::DetailStep::DetailTarget() const {
    // The detail row holds a key per method, so the step's own method picks which one is used.
    return m_DetailData ? m_DetailData->GetTargetNs(m_MethodType) : std::string();
}

std::string NAchieveData::DetailStep::DetailDesc() const {
    return m_DetailData ? m_DetailData->GetDescNs(m_MethodType) : std::string();
}

const NAchieveData::DetailStep* NAchieveData::GetDetail(int index) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With three steps, 0 to 2 are accepted. The pointer aims into m_DetailStep and is lost
    // when that vector changes.
    return index >= 0 && index < StepMax() ? &m_DetailStep[static_cast<std::size_t>(index)] : nullptr;
}

const NAchieveData::DetailStep* NAchieveData::GetDetail(NAchieveDetailType type) const {
    // A step without a detail row reports None, so searching for None finds such a step.
    auto found = std::find_if(m_DetailStep.begin(), m_DetailStep.end(),
                              [type](const DetailStep& step) { return step.DetailType() == type; });
    return found == m_DetailStep.end() ? nullptr : &*found;
}

std::shared_ptr<const NAchieveDetailData> NAchieveData::GetDetailData(int index) const {
    const DetailStep* step = GetDetail(index);
    // Null can mean that the step does not exist or that it has no detail row.
    return step ? step->m_DetailData : nullptr;
}

std::shared_ptr<const NRewardData> NAchieveData::GetRewardData(int index) const {
    const DetailStep* step = GetDetail(index);
    return step ? step->m_RewardData : nullptr;
}

// ---- texts ----

std::string NAchieveData::GetAchieveDetailTitle(int index) const {
    const DetailStep* step = GetDetail(index);
    return step ? NUtil::Localize(step->DetailTitle()) : std::string();
}

std::string NAchieveData::GetAchieveTarget(int index) const {
    return FilledText(index, true);
}

std::string NAchieveData::GetAchieveDesc(int index) const {
    return FilledText(index, false);
}

// Builds both texts; the flag picks the target or the description side for the key, the override
// position and the override list.
std::string NAchieveData::FilledText(int index, bool target) const {
    const DetailStep* step = GetDetail(index);
    if (!step) {
        return {};
    }
    NAchieveMethod method = step->m_MethodType;
    std::string format = NUtil::Localize(target ? step->DetailTarget() : step->DetailDesc());
    std::uint32_t position = target ? step->m_OverrideTarget : step->m_OverrideDesc;
    // Position 2 takes the second override in the detail row. A position past the end of the list
    // gives null below, and the step's normal format and method stay in use.
    if (position != 0 && step->m_DetailData) {
        const NAchieveDetailData::OverrideFormat* override =
            target ? step->m_DetailData->GetOverrideTargetNs(position)
                   : step->m_DetailData->GetOverrideDescNs(position);
        if (override) {
            // The method has to change together with the format, because it decides which values
            // fill the placeholders. A Count step whose override says ConditionCount gets the
            // condition texts in {0} and the count in {1}.
            method = override->method;
            format = NUtil::Localize(override->desc);
        }
    }
    return GetStepNsFormat(*step, format, method);
}

namespace {

// The text one condition value stands for under the step's detail type; empty when its row is missing.
std::string ConditionText(NDataManager& data, NAchieveDetailType type, std::uint32_t value) {
    using T = NAchieveDetailType;
    auto id = static_cast<int>(value);
    switch (type) {
        case T::Hero_Get:
        case T::Hero_Enhance:
        case T::Hero_Enhance_Level:
        case T::Hero_Transcend:
        case T::Hero_Promote:
        case T::Hero_Get_Lottery:
        case T::Hero_Change_Leader: {
            std::shared_ptr<const NCardData> card = data.FindCardData(id);
            return card ? card->GetCardGradeNameNS() : std::string();
        }
        // For these types the value is itself the grade, so no table row is looked up.
        case T::Item_Combine_Grade:
        case T::Charm_Grade_Equip:
            return NItemData::GetItemGradeNS(id);
        case T::Adven_StageClear: {
            std::shared_ptr<const NStageData> stage = data.FindStageData(id);
            // Chapter 3, slot 5 reads "3-5".
            return stage ? eng::TextFormat::Format("{0}-{1}", stage->m_Chapter, stage->m_Slot)
                         : std::string();
        }
        case T::Epic_StageClear: {
            std::shared_ptr<const NStageData> stage = data.FindStageData(id);
            // The slot is left out here: a stage in chapter 3 reads "3".
            return stage ? eng::TextFormat::Format("{0}", stage->m_Chapter) : std::string();
        }
        // The value is the index of another achievement, which is shown by its name.
        case T::Achieve_Clear: {
            std::shared_ptr<const NAchieveData> achieve = data.FindAchieveDataMap(id);
            return achieve ? NUtil::Localize(achieve->m_NameNs) : std::string();
        }
        case T::Shop_Buy: {
            std::shared_ptr<const NProductData> product = data.FindProductData(id);
            return product ? NUtil::Localize(product->m_ProductName) : std::string();
        }
        // Leaves the switch so that the item types can be tested as a range below.
        default:
            break;
    }
    // The range test relies on the declaration order of the enum: a type placed between Item_Get
    // and Item_Get_Lottery has its values read as item ids, unless the switch above has already
    // returned for it.
    bool itemName = (type >= T::Item_Get && type <= T::Item_Get_Lottery) || type == T::Item_BuffAttach ||
                    type == T::Item_Sell || type == T::Charm_Equip;
    if (itemName) {
        std::shared_ptr<const NItemData> item = data.FindItemData(id);
        return item ? item->GetItemNameNS() : std::string();
    }
    // Any other type shows the bare number, so 40 becomes "40".
    return std::to_string(value);
}

}  // namespace

std::string NAchieveData::GetStepNsFormat(const DetailStep& step, const std::string& format,
                                          NAchieveMethod method) {
    std::string joined;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Joining is skipped for methods that do not show conditions. Without a data manager the
    // joined text stays empty, and the format is still filled with it.
    if ((method == NAchieveMethod::Condition || method == NAchieveMethod::ConditionCount) && data) {
        for (std::uint32_t value : step.m_Condition) {
            std::string text = ConditionText(*data, step.DetailType(), value);
            // A condition whose row is missing is dropped here, before the separator is added, so
            // it leaves no stray comma.
            if (text.empty()) {
                continue;
            }
            // The first text goes in without a separator. Conditions that read "A", nothing and
            // "B" end up as "A, B".
            joined = joined.empty() ? text : joined + eng::TextFormat::Format(", {0}", text);
        }
    }
    if (format.empty()) {
        return format;
    }
    // The number and order of arguments are fixed by the method, so table formats must match: {0}
    // is the count for Count and the joined texts for Condition, while ConditionCount has the
    // texts in {0} and the count in {1}.
    switch (method) {
        case NAchieveMethod::Count:
            return eng::TextFormat::Format(format, step.m_ConditionCount);
        case NAchieveMethod::Condition:
            return eng::TextFormat::Format(format, joined);
        case NAchieveMethod::ConditionCount:
            return eng::TextFormat::Format(format, joined, step.m_ConditionCount);
        // The format is returned as it stands, with any placeholders still in it.
        default:
            return format;
    }
}

// ---- shortcuts and progress ----

NSceneStage NAchieveData::GetShortCutSceneType(int index) const {
    return GetShortCutSceneType(GetDetail(index));
}

// Maps the step's detail type to a screen. A step without a detail row has type None, which no
// case lists, so it ends in the default like a null step.
NSceneStage NAchieveData::GetShortCutSceneType(const DetailStep* step) {
    if (!step) {
        return NSceneStage::SceneStage_None;
    }
    using T = NAchieveDetailType;
    switch (step->DetailType()) {
        // Plain hero and item gains lead to the lobby, while gaining a hero by lottery leads to
        // the summon shop below.
        case T::Hero_Get:
        case T::Hero_Get_Grade:
        case T::Item_Get:
            return NSceneStage::SceneStage_Lobby;
        case T::Hero_Enhance:
        case T::Hero_Enhance_Level:
        case T::Hero_Transcend:
        case T::Hero_Promote:
        case T::Hero_Promote_Grade:
        case T::Hero_MaxLevel:
        case T::Skill_Enhance:
        case T::Item_DevilContract:
        case T::Hero_Enhance_Grade:
        case T::Troop_Arrange:
        case T::Troop_Enhance:
        case T::Troop_Enhance_Level:
        case T::Troop_Change:
        case T::Hero_Enhance_Job:
        case T::Hero_MaxLevel_Job:
        case T::Hero_Change_Leader:
            return NSceneStage::SceneStage_Hero;
        case T::Hero_Get_Lottery:
        case T::Shop_Buy:
            return NSceneStage::SceneStage_SummonShop;
        case T::Item_Equip:
        case T::Item_Enhance:
        case T::Item_Enhance_Level:
        case T::Item_Amplify:
        case T::Item_RunEnhance:
        case T::Item_BuffAttach:
        case T::Item_Sell:
        case T::Item_Decomposition:
        case T::Charm_Equip:
        case T::Charm_Grade_Equip:
            return NSceneStage::SceneStage_Item;
        case T::Item_Combine:
        case T::Item_Combine_Count:
        case T::Item_Combine_Grade:
            return NSceneStage::SceneStage_ItemMake;
        case T::Adven_StageClear:
        case T::Adven_PerfectChapterClear_Easy:
        case T::Adven_PerfectChapterClear_Normal:
        case T::Adven_PerfectChapterClear_Epic:
        case T::Adven_MobKill:
        case T::Adven_BossKill:
        case T::Adven_GoldGet:
        case T::Adven_Fail_Difficulty:
        case T::Epic_StageClear:
            return NSceneStage::SceneStage_Aventure;
        case T::Infi_StageClear:
            return NSceneStage::SceneStage_InfiniteSelect;
        case T::Pvp_Complete:
        case T::Pvp_Win:
            return NSceneStage::SceneStage_Challenge;
        case T::Invade_Complete:
        case T::Invade_GoldSteal:
            return NSceneStage::SceneStage_Invade;
        case T::Daily_StageClear:
            return NSceneStage::SceneStage_Daily;
        case T::Hero_Compose:
            return NSceneStage::SceneStage_Compose;
        case T::Hero_Compose_Special:
            return NSceneStage::SceneStage_SpecialCompose;
        case T::Raid_StageClear:
            return NSceneStage::SceneStage_Raid;
        case T::Guild_Join:
        case T::Guild_Send_Troop:
        case T::Guild_Training:
            return NSceneStage::SceneStage_Guild;
        case T::Trial_Road:
            return NSceneStage::SceneStage_RoadTrial;
        // A new detail type lands here and has no shortcut until it is added to one of the groups
        // above.
        default:
            return NSceneStage::SceneStage_None;
    }
}

NAchieveState NAchieveData::GetAchieveProgress(const NAchieveInven::AchieveInstance* instance,
                                               std::uint32_t& count, std::uint32_t& countMax) {
    // Both outputs are set before the first return, so the early exits report 0 of 1 and not
    // whatever the caller's variables held.
    count = 0;
    countMax = 1;
    if (!instance) {
        return NAchieveState::None;
    }
    const auto& unit = instance->Unit;
    NAchieveState state = unit ? unit->state : NAchieveState::None;
    // Without a unit the first step is taken. A unit whose step lies past the last one finds no
    // step, so its state is returned with 0 of 1.
    const DetailStep* step = instance->m_Data ? instance->m_Data->GetDetail(unit ? unit->step : 0) : nullptr;
    if (!step) {
        return state;
    }
    count = unit ? unit->count : 0;
    // For Condition the maximum is the number of conditions, and the count is worked out backwards
    // from the instance's list, whose entries are taken as still open. Five conditions with two in
    // the list give 3 of 5.
    if (step->m_MethodType == NAchieveMethod::Condition) {
        countMax = static_cast<std::uint32_t>(step->m_Condition.size());
        auto open = static_cast<std::uint32_t>(instance->ListCount());
        // The values are unsigned, so subtracting a longer list would wrap to a huge number. In
        // that case the unit's own count stays, subject to the cap below.
        if (countMax >= open) {
            count = countMax - open;
        }
    } else {
        // Methods other than Condition, ConditionCount among them, measure the unit's count
        // against the step's required count.
        countMax = step->m_ConditionCount;
    }
    // A unit that counted 12 toward 10 is reported as 10 of 10.
    count = std::min(count, countMax);
    return state;
}
