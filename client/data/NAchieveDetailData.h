#pragma once

#include "client/data/NAchieveDetailType.h"
#include "client/data/NAchieveMethod.h"

#include <cstdint>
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

    // The target (description) key that serves the method; empty when the list has none for it.
    std::string GetTargetNs(NAchieveMethod method) const;
    std::string GetDescNs(NAchieveMethod method) const;
    // The override at the 1-based position n; null for 0 or a position past the list.
    const OverrideFormat* GetOverrideTargetNs(std::uint32_t n) const;
    const OverrideFormat* GetOverrideDescNs(std::uint32_t n) const;
};
