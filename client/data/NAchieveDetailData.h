#pragma once

#include "client/data/NAchieveDetailType.h"
#include "client/data/NAchieveMethod.h"

#include <string>
#include <string_view>
#include <vector>

// The texts of one achievement detail type: the title, the target and description formats per method, and
// the formats that override them.
struct NAchieveDetailData {
    // One override format: the method it fills and the localisation key of its text.
    struct OverrideFormat {
        NAchieveMethod method = NAchieveMethod::None;
        std::string desc;
    };

    NAchieveDetailType m_DetailType = NAchieveDetailType::None;
    std::string m_DetailTitleNs;
    std::vector<std::string> m_TargetNs;
    std::vector<std::string> m_DescNs;
    std::vector<OverrideFormat> m_OverrideTarget;
    std::vector<OverrideFormat> m_OverrideDesc;

    static NAchieveDetailType StrToAchieveDetailType(std::string_view text);
};
