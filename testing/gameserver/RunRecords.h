#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace testing_gameserver {

// The account number a login's session key begins with ("N:..."), or none for a key of another form.
inline std::optional<std::uint64_t> SessionKeyUserNo(std::string_view key) {
    std::uint64_t userNo = 0;
    const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), userNo);
    if (fault != std::errc() || end == key.data() + key.size() || *end != ':') {
        return std::nullopt;
    }
    return userNo;
}

// What the stand-in keeps of a run beside the accounts, in memory only and never saved: the sessions a logout
// ended and the result requests each battle's key received. A refused request may note here (a second clear
// of a spent key is counted) and still leave the saved account byte for byte as it was.
class RunRecords {
public:
    // The session key the account's logout ended (one an account: a later logout replaces it).
    void EndSession(std::uint64_t userNo, std::string key) { m_Ended[userNo] = std::move(key); }
    // Whether a logout ended that key (a login's key begins with its account's number).
    bool Ended(const std::string& key) const {
        const std::optional<std::uint64_t> userNo = SessionKeyUserNo(key);
        const auto found = userNo ? m_Ended.find(*userNo) : m_Ended.end();
        return found != m_Ended.end() && found->second == key;
    }

    // One more result request under the account's key; kept holds the keys the account still keeps, and the
    // counts of the others go, so that the records grow no more than the account's attempts.
    template <class Attempts>
    void NoteResult(std::uint64_t userNo, const std::string& key, const Attempts& kept) {
        std::map<std::string, std::uint32_t>& counts = m_Results[userNo];
        std::erase_if(counts, [&kept](const auto& entry) { return !kept.contains(entry.first); });
        if (kept.contains(key)) {
            ++counts[key];
        }
    }
    // The result requests that key received (0 for a key never counted).
    std::uint32_t Results(const std::string& key) const {
        std::uint32_t count = 0;
        for (const auto& [userNo, counts] : m_Results) {
            if (const auto found = counts.find(key); found != counts.end()) {
                count += found->second;
            }
        }
        return count;
    }

private:
    std::map<std::uint64_t, std::string> m_Ended;
    std::map<std::uint64_t, std::map<std::string, std::uint32_t>> m_Results;
};

}  // namespace testing_gameserver
