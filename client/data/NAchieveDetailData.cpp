/*
 * Finds the text keys and override formats of an achievement detail row. Normal keys are picked by
 * method, with the enum's value as the list index, while overrides are picked by a position that
 * starts at 1. Both lookups check their range, so a short list gives an empty key or a null
 * override.
 */
#include "client/data/NAchieveDetailData.h"

#include "client/data/NTableValue.h"

NAchieveDetailType NAchieveDetailData::StrToAchieveDetailType(std::string_view text) {
    return NTableValue::RowConverter<NAchieveDetailType>(text, "StrToAchieveDetailType");
}

namespace {

std::string KeyFor(const std::vector<std::string>& keys, NAchieveMethod method) {
    auto index = static_cast<std::size_t>(method);
    // The order of the key lists must follow the enum's values. With two keys, a method of value 2
    // gets an empty text.
    return static_cast<int>(method) >= 0 && index < keys.size() ? keys[index] : std::string();
}

const NAchieveDetailData::OverrideFormat* OverrideAt(
    const std::vector<NAchieveDetailData::OverrideFormat>& list, std::uint32_t n) {
    // Position 1 is list[0]. Testing n >= 1 first keeps 0 from wrapping in n - 1.
    return n >= 1 && n <= list.size() ? &list[n - 1] : nullptr;
}

}  // namespace

std::string NAchieveDetailData::GetTargetNs(NAchieveMethod method) const {
    return KeyFor(m_TargetNs, method);
}

std::string NAchieveDetailData::GetDescNs(NAchieveMethod method) const {
    return KeyFor(m_DescNs, method);
}

const NAchieveDetailData::OverrideFormat* NAchieveDetailData::GetOverrideTargetNs(std::uint32_t n) const {
    return OverrideAt(m_OverrideTarget, n);
}

const NAchieveDetailData::OverrideFormat* NAchieveDetailData::GetOverrideDescNs(std::uint32_t n) const {
    return OverrideAt(m_OverrideDesc, n);
}
