#pragma once

#include "client/data/NAchieveMethod.h"
#include "client/data/NAchieveRewardWay.h"
#include "client/data/NAchieveType.h"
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
};
