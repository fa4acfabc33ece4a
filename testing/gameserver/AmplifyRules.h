#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The amplify table as the stand-in judges an amplify: for each level reached, the chances in per cent of
// success, of a failure that changes nothing, of one level down, of a fall to 0 and of breaking, and the
// protection tickets a protected attempt takes.
class AmplifyRules {
public:
    struct Step {
        float success = 0.0f;
        float fail = 0.0f;
        float down = 0.0f;
        float reset = 0.0f;
        float destroy = 0.0f;
        std::uint32_t protectTicket = 0;
    };
    // The rows of an amplify table file; none when it does not read. A missing file gives no rows.
    static std::optional<AmplifyRules> ReadTable(const std::string& path, std::string& error);
    void Add(std::uint32_t level, Step step) { m_Steps[level] = step; }
    const Step* Find(std::uint32_t level) const;

private:
    std::map<std::uint32_t, Step> m_Steps;
};

}  // namespace testing_gameserver
