#include "client/data/NConstants.h"

#include "client/data/NConstantsCS.h"
#include "engine/text/Utf.h"

#include <algorithm>
#include <iterator>

void NConstants::Awake() {
    sm_Instance = eng::Ref<NConstants>(this);
}

void NConstants::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

namespace {

bool IsAsciiLetterOrDigit(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

}  // namespace

bool NConstants::CheckNicknameLength(std::string_view registerID) const {
    const std::u16string units = eng::Utf::ToUtf16(registerID);
    const std::size_t length = units.size();
    if (length >= NConstantsCS::Restriction::NICK_NAME_LENGHT_MIN &&
        length <= NConstantsCS::Restriction::NICK_NAME_LENGHT_MAX) {
        return true;
    }
    return length >= 2 && length <= 14 && std::all_of(units.begin(), units.end(), IsAsciiLetterOrDigit);
}

bool NConstants::CheckNicknamePossibleChar(std::string_view registerID) const {
    struct Range {
        char16_t first;
        char16_t last;
    };
    static constexpr Range kAllowed[] = {{0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF},
                                         {0x2E80, 0x2EFF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FA5},
                                         {0xF900, 0xFA2D}};
    const std::u16string units = eng::Utf::ToUtf16(registerID);
    return std::all_of(units.begin(), units.end(), [](char16_t c) {
        return IsAsciiLetterOrDigit(c) ||
               std::any_of(std::begin(kAllowed), std::end(kAllowed),
                           [c](const Range& r) { return c >= r.first && c <= r.last; });
    });
}
