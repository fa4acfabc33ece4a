#pragma once

#include "client/model/social/tsChatData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace testing_gameserver {

// The account's latest gains that the client announces to the chat (a hero or an item of the broadcast grade
// or above): a small ring in memory, never saved, which the chat server checks a gain line against. Each gain
// is announced once; the oldest gives way when the ring is full.
class RecentGains {
public:
    static constexpr std::size_t kKept = 16;

    // GainCard (a hero's row) or GainItem (an item's row); other kinds are not kept.
    void Add(NChatType kind, std::uint32_t index) {
        if (kind != NChatType::GainCard && kind != NChatType::GainItem) {
            return;
        }
        m_Gains[m_Next] = {kind, index, true};
        m_Next = (m_Next + 1) % kKept;
    }
    // Takes one gain of that kind and row; false when none is held.
    bool Take(NChatType kind, std::uint32_t index) {
        const auto found = std::find_if(m_Gains.begin(), m_Gains.end(), [&](const Gain& gain) {
            return gain.held && gain.kind == kind && gain.index == index;
        });
        if (found == m_Gains.end()) {
            return false;
        }
        found->held = false;
        return true;
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(m_Gains.begin(), m_Gains.end(), [](const Gain& gain) { return gain.held; }));
    }

private:
    struct Gain {
        NChatType kind = NChatType::Normal;
        std::uint32_t index = 0;
        bool held = false;
    };
    std::array<Gain, kKept> m_Gains{};
    std::size_t m_Next = 0;
};

}  // namespace testing_gameserver
