#include "engine/platform/StoreKit.h"

#include "engine/platform/PlatformConfig.h"

#include <charconv>
#include <string>

namespace eng {

std::uint64_t StoreKit::UserId() const {
    const std::string text = m_Config->Get("store.account");
    std::uint64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return id;
}

bool StoreKit::IsInitialized() const {
    return UserId() != 0;
}

}  // namespace eng
