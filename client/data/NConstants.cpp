/*
 * Settles the store market per platform, checks text a player enters, and maps wealth types and
 * reward repositories to item rows. Awake publishes the instance, Start replaces its market, and
 * OnDestroy withdraws it. The text checks reject malformed UTF-8 first, then count or scan UTF-16
 * units; nickname length and nickname characters are judged separately, so a full check needs
 * both. A repository becomes a wealth type, then an item id, then a row from the data manager.
 */
#include "client/data/NConstants.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/UnicodeText.h"
#include "engine/text/Utf.h"

namespace {

// A surrogate half matches none of these ranges, so a name holding one cannot use the longer ASCII
// limit.
bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

// The kana and CJK blocks a nickname may use besides ASCII letters and digits; a block holds unassigned
// points too, which the caller refuses.
bool IsNicknameChar(char16_t c) {
    struct Range {
        char16_t first;
        char16_t last;
    };
    // Both ends are inclusive. No range touches the surrogates (0xD800 to 0xDFFF), so a character
    // stored as two units is refused: U+20000 arrives as 0xD840 0xDC00 and fails on the first.
    static constexpr Range kRanges[] = {
        {u'A', u'Z'},     {u'a', u'z'},     {u'0', u'9'},     {0x3040, 0x309F}, {0x30A0, 0x30FF},
        {0x31F0, 0x31FF}, {0x2E80, 0x2EFF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FA5}, {0xF900, 0xFA2D}};
    for (const Range& range : kRanges) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

}  // namespace

void NConstants::Awake() {
    sm_Instance = eng::Ref<NConstants>(this);
}

void NConstants::Start() {
    SLV_market = ChooseMarket(SLV_market);
}

void NConstants::OnDestroy() {
    // If a later Awake has already published another instance, destroying this one must leave that
    // reference alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

MarketType NConstants::ChooseMarket(MarketType sceneMarket) {
    switch (eng::Platform::GetDevice().Platform()) {
        case eng::RuntimePlatform::Android: {
            const std::string identifier = GetBundleIdentifier();
            // Without the emptiness test, an unset OneStore id would equal an empty application
            // identifier and select OneStore.
            const bool oneStore =
                !sm_OneStoreBundleIdentifier.empty() && identifier == sm_OneStoreBundleIdentifier;
            return oneStore ? MarketType::OneStore : MarketType::AndroidMarket;
        }
        case eng::RuntimePlatform::WindowsPlayer:
            return MarketType::Steam;
        default:
            // Any other platform keeps the market passed in.
            return sceneMarket;
    }
}

std::uint8_t NConstants::GetAttendenceDayMax(bool addDelay) const {
    // The sum is narrowed to eight bits, so the two values together must stay within 255.
    return addDelay ? static_cast<std::uint8_t>(attendenceDayMax + attendenceDayDelay) : attendenceDayMax;
}

bool NConstants::CheckSelfIntroductionLength(std::string_view registerIntro) {
    if (!eng::Utf::IsValid(registerIntro)) {
        return false;
    }
    // Length is in UTF-16 units, not bytes or visible characters: a kana counts one, an emoji
    // outside the basic plane two.
    const std::size_t length = eng::Utf::Utf16Length(registerIntro);
    return length >= NConstantsCS::Restriction::SELF_INTRODUCTION_LENGHT_MIN &&
           length <= NConstantsCS::Restriction::SELF_INTRODUCTION_LENGHT_MAX;
}

bool NConstants::CheckNicknameLength(std::string_view registerID) {
    if (!eng::Utf::IsValid(registerID)) {
        return false;
    }
    const std::u16string name = eng::Utf::ToUtf16(registerID);
    // The ordinary limit looks at length alone; a name within it passes here whatever characters
    // it holds.
    if (name.size() >= NConstantsCS::Restriction::NICK_NAME_LENGHT_MIN &&
        name.size() <= NConstantsCS::Restriction::NICK_NAME_LENGHT_MAX) {
        return true;
    }
    // Names of ASCII letters and digits only may be twice as long.
    for (const char16_t c : name) {
        if (!IsAsciiLetterOrDigit(c)) {
            return false;
        }
    }
    // Reached only when every unit is an ASCII letter or digit. An empty name also gets through
    // the loop, and the lower bound refuses it.
    return name.size() >= 2 && name.size() <= 14;
}

bool NConstants::CheckNicknamePossibleChar(std::string_view registerID) {
    if (!eng::Utf::IsValid(registerID)) {
        return false;
    }
    const std::u16string name = eng::Utf::ToUtf16(registerID);
    // A name that begins with a combining mark (the kana voiced marks) puts it on whatever is drawn before.
    if (!name.empty() && eng::UnicodeText::IsCombiningMark(name.front())) {
        return false;
    }
    // Past the first position a combining mark is accepted like any other listed character: U+3099
    // fails as the first unit but passes after a kana. U+3040 lies inside the hiragana range yet
    // is refused as unassigned. An empty name skips the loop and passes.
    for (const char16_t c : name) {
        if (!IsNicknameChar(c) || !eng::UnicodeText::IsAssigned(c)) {
            return false;
        }
    }
    return true;
}

std::int32_t NConstants::GetWealthDataIndex(WealthType type) {
    switch (type) {
        case WealthType::Gold:
            return 1;
        case WealthType::Ruby:
            return 5;
        case WealthType::Crystal:
            return 6;
        case WealthType::Dagger:
            return 7;
        case WealthType::Diamond:
            return 2;
        case WealthType::LightKey:
            return 10;
        case WealthType::Portal:
            return 11;
        case WealthType::Skull:
            return 12;
        case WealthType::Honor:
            return 3;
        case WealthType::Flag:
            return 8;
        case WealthType::Stone:
            return 13;
        // Two types share id 14, so an id cannot be turned back into a single wealth type.
        case WealthType::RedKey:
        case WealthType::DragonScales:
            return 14;
        case WealthType::Seal:
            return 16;
        case WealthType::Trophy:
            return 17;
        case WealthType::DragonScales2:
            return 19;
        case WealthType::DragonScales3:
            return 20;
        default:
            // Zero stands for a type without an item id here; GetWealthData still passes it to the
            // lookup.
            return 0;
    }
}

std::int32_t NConstants::GetWealthDataIndex(NRewardReposit reposit) {
    // The dagger and flag repositories have no item id of their own, though their rows are found.
    if (reposit == NRewardReposit::DaggerInven || reposit == NRewardReposit::FlagInven) {
        return 0;
    }
    return GetWealthDataIndex(WealthOfReposit(reposit));
}

WealthType NConstants::WealthOfReposit(NRewardReposit reposit) {
    // Not every wealth type has a repository: Portal, Skull, Stone and RedKey are never returned,
    // so id 14 reached from a repository means ScalesInven.
    switch (reposit) {
        case NRewardReposit::GoldInven:
            return WealthType::Gold;
        case NRewardReposit::RubyInven:
            return WealthType::Ruby;
        case NRewardReposit::CrystalInven:
            return WealthType::Crystal;
        case NRewardReposit::DaggerInven:
            return WealthType::Dagger;
        case NRewardReposit::DiamondInven:
            return WealthType::Diamond;
        case NRewardReposit::LightKeyInven:
            return WealthType::LightKey;
        case NRewardReposit::HonorInven:
            return WealthType::Honor;
        case NRewardReposit::FlagInven:
            return WealthType::Flag;
        case NRewardReposit::ScalesInven:
            return WealthType::DragonScales;
        case NRewardReposit::SealInven:
            return WealthType::Seal;
        case NRewardReposit::TrophyInven:
            return WealthType::Trophy;
        case NRewardReposit::Scales2Inven:
            return WealthType::DragonScales2;
        case NRewardReposit::Scales3Inven:
            return WealthType::DragonScales3;
        default:
            return WealthType::None;
    }
}

std::shared_ptr<const NItemData> NConstants::GetWealthData(WealthType type) {
    // The table manager may not exist yet, so callers must handle null even for a type with a
    // valid id.
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data == nullptr) {
        return nullptr;
    }
    return data->FindItemData(GetWealthDataIndex(type));
}

std::string NConstants::GetWealthSpriteName(WealthType type) {
    const std::shared_ptr<const NItemData> row = GetWealthData(type);
    return row ? row->GetItemSpriteName() : std::string();
}

std::shared_ptr<const NItemData> NConstants::GetWealthData(NRewardReposit reposit) {
    const WealthType type = WealthOfReposit(reposit);
    // Stops an unmapped repository before it becomes a search for item id 0.
    if (type == WealthType::None) {
        return nullptr;
    }
    return GetWealthData(type);
}

const char* NConstants::CampNameKey(NFormationType type) {
    switch (type) {
        case NFormationType::FormationType_32:
            return "CampType_32_Name";
        case NFormationType::FormationType_23:
            return "CampType_23_Name";
        case NFormationType::FormationType_41:
            return "CampType_41_Name";
        case NFormationType::FormationType_14:
            return "CampType_14_Name";
        default:
            return nullptr;
    }
}

std::string NConstants::GetCampName(NFormationType type) {
    const char* key = CampNameKey(type);
    // The null key of an unlisted formation must not reach Localize, so such a formation gets an
    // empty name.
    return key ? NUtil::Localize(key) : std::string();
}

std::string NConstants::GetBundleIdentifier() {
    return eng::Platform::GetDevice().ApplicationIdentifier();
}
