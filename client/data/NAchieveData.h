#pragma once

#include "client/base/NSceneStage.h"
#include "client/data/NAchieveDetailType.h"
#include "client/data/NAchieveMethod.h"
#include "client/data/NAchieveRewardWay.h"
#include "client/data/NAchieveState.h"
#include "client/data/NAchieveType.h"
#include "client/model/social/NAchieveInven.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct NAchieveDetailData;
struct NRewardData;

// One achievement or mission: its kind, how its reward is paid, and its steps in order.
struct NAchieveData {
    // How completion is announced.
    ENG_ENUM_IN_CLASS(NoticeGuiType, std::int32_t,
                      (None)(MessageBox)(GrowStrong_01)(GrowStrong_02)(GrowStrong_03)(GrowStrong_04)(Max))

    // One step: what it counts (its detail row), how, the conditions and count to reach, and its reward.
    struct DetailStep {
        std::shared_ptr<const NAchieveDetailData> m_DetailData;
        std::shared_ptr<const NRewardData> m_RewardData;
        NAchieveMethod m_MethodType = NAchieveMethod::None;
        // Empty when the table gives no conditions.
        std::vector<std::uint32_t> m_Condition;
        std::uint32_t m_ConditionCount = 0;
        // 1-based positions of override formats in the detail row; 0 for none.
        std::uint32_t m_OverrideTarget = 0;
        std::uint32_t m_OverrideDesc = 0;

        // The detail row's type; None without a detail row.
        NAchieveDetailType DetailType() const;
        // The detail row's title key, and its target and description keys for the step's method; empty
        // without a detail row.
        std::string DetailTitle() const;
        std::string DetailTarget() const;
        std::string DetailDesc() const;
    };

    int m_AchieveDataIndex = 0;
    bool m_Active = false;
    bool m_UsePostFormat = false;
    std::string m_NameNs;
    NAchieveType m_AchieveType = NAchieveType::None;
    NAchieveRewardWay m_RewardWay = NAchieveRewardWay::None;
    NoticeGuiType m_GuiType = NoticeGuiType::None;
    bool m_Repeat = false;
    std::uint32_t m_Prerequisite = 0;
    int m_Group = 0;
    std::vector<DetailStep> m_DetailStep;

    static NAchieveMethod StrToAchieveMethod(std::string_view text);
    static NAchieveRewardWay StrToAchieveRewardWayType(std::string_view text);
    static NAchieveType StrToAchieveType(std::string_view text);
    static NoticeGuiType StrToNoticeGuiType(std::string_view text);

    int StepMax() const { return static_cast<int>(m_DetailStep.size()); }
    // The step at that position, or null.
    const DetailStep* GetDetail(int index) const;
    // The first step of that detail type, or null.
    const DetailStep* GetDetail(NAchieveDetailType type) const;
    bool IsContainDetailType(NAchieveDetailType type) const { return GetDetail(type) != nullptr; }
    bool HaveDetailStep(NAchieveDetailType type) const { return GetDetail(type) != nullptr; }
    std::shared_ptr<const NAchieveDetailData> GetDetailData(int index) const;
    std::shared_ptr<const NRewardData> GetRewardData(int index) const;

    // The localised title of the step; empty without the step.
    std::string GetAchieveDetailTitle(int index) const;
    // The step's target (description) format, or its override, filled with its conditions and count.
    std::string GetAchieveTarget(int index) const;
    std::string GetAchieveDesc(int index) const;
    // Fills a format with the step's conditions (as texts by its detail type, joined by ", ") and count.
    static std::string GetStepNsFormat(const DetailStep& step, const std::string& format,
                                       NAchieveMethod method);
    // The screen a step sends the player to; SceneStage_None without a step.
    NSceneStage GetShortCutSceneType(int index) const;
    static NSceneStage GetShortCutSceneType(const DetailStep* step);
    // The state of an achievement with its count and count maximum (count never above the maximum).
    static NAchieveState GetAchieveProgress(const NAchieveInven::AchieveInstance* instance,
                                            std::uint32_t& count, std::uint32_t& countMax);

private:
    std::string FilledText(int index, bool target) const;
};
