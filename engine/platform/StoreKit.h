#pragma once

#include <cstdint>

namespace eng {

class PlatformConfig;

// The desktop store's kit: whether it started and the user's store id. This machine has none: the local kit
// is initialised when "store.account" holds the user's id as a decimal number.
class StoreKit {
public:
    explicit StoreKit(const PlatformConfig* config) : m_Config(config) {}

    bool IsInitialized() const;
    // 0 when not initialised.
    std::uint64_t UserId() const;

private:
    const PlatformConfig* m_Config;
};

}  // namespace eng
