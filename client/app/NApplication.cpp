#include "client/app/NApplication.h"

#include "client/data/NConstants.h"
#include "client/net/NPermissionInterface.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr std::string_view kPhoneStatePermission = "android.permission.READ_PHONE_STATE";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(std::string_view text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The region of a locale ("zh-Hant-TW", "en_US"): the first piece after the language that is two letters
// or three digits; empty when it names none.
std::string LocaleCountry(std::string_view locale) {
    std::size_t begin = locale.find_first_of("-_");
    while (begin != std::string_view::npos) {
        std::size_t end = locale.find_first_of("-_", begin + 1);
        std::string_view piece =
            locale.substr(begin + 1, end == std::string_view::npos ? end : end - begin - 1);
        bool letters = piece.size() == 2 && std::all_of(piece.begin(), piece.end(),
                                                        [](unsigned char c) { return std::isalpha(c) != 0; });
        bool digits = piece.size() == 3 && std::all_of(piece.begin(), piece.end(),
                                                       [](unsigned char c) { return std::isdigit(c) != 0; });
        if (letters || digits) {
            return std::string(piece);
        }
        begin = end;
    }
    return {};
}

}  // namespace

const std::map<std::string, std::string, std::less<>> NApplication::COUTRY_CODES = {
    {"Afrikaans", "AF"},
    {"Arabic", "SA"},
    {"Basque", "US"},
    {"Belarusian", "BY"},
    {"Bulgarian", "BG"},
    {"Catalan", "ES"},
    {"Chinese", "CN"},
    {"Czech", "CS"},
    {"Danish", "DK"},
    {"Dutch", "BE"},
    {"English", "US"},
    {"Estonian", "EE"},
    {"Faroese", "FU"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"German", "DE"},
    {"Greek", "JR"},
    {"Hebrew", "IL"},
    {"Hungarian", "HU"},
    {"Icelandic", "IS"},
    {"Indonesian", "ID"},
    {"Italian", "IT"},
    {"Japanese", "JP"},
    {"Korean", "KR"},
    {"Latvian", "LV"},
    {"Lithuanian", "LT"},
    {"Norwegian", "NO"},
    {"Polish", "PL"},
    {"Portuguese", "PT"},
    {"Romanian", "RO"},
    {"Russian", "RU"},
    {"SerboCroatian", "SP"},
    {"Slovak", "SK"},
    {"Slovenian", "SI"},
    {"Spanish", "ES"},
    {"Swedish", "SE"},
    {"Thai", "TH"},
    {"Turkish", "TR"},
    {"Ukrainian", "UA"},
    {"Vietnamese", "VN"},
    {"ChineseSimplified", "CN"},
    {"ChineseTraditional", "CN"},
    {"Unknown", "US"},
};

void NApplication::Start() {
    sm_Instance = eng::Ref<NApplication>(this);
}

void NApplication::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NApplication::OSVersion() {
    std::string text = eng::Platform::GetDevice().OperatingSystem();
    eng::Log::Info(text);
    text = text.substr(0, text.find('/'));
    eng::Log::Info(text);
    constexpr std::string_view kPrefix = "Android OS ";
    for (std::size_t at = text.find(kPrefix); at != std::string::npos; at = text.find(kPrefix, at)) {
        text.erase(at, kPrefix.size());
    }
    eng::Log::Info(text);
    return Trim(text);
}

int NApplication::GetSDKInt() {
    return eng::Platform::GetDevice().ApiLevel();
}

std::string NApplication::GetISOCountryCodeString() {
    const eng::Device& device = eng::Platform::GetDevice();
    std::string country;
    if (NPermissionInterface::checkSelfPermission(kPhoneStatePermission) ==
        NPermissionInterface::PermissionStatus::PERMISSION_GRANTED) {
        country = device.TelephonyCountry();
        eng::Log::Info("getNetworkCountryIso={}", country);
    }
    if (country.empty()) {
        country = LocaleCountry(device.Locale());
        eng::Log::Info("getCountry={}", country);
    }
    return Lower(std::move(country));
}

CountryCode NApplication::GetCountryCode() {
    std::string country;
    if (eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::Android) {
        std::string iso = GetISOCountryCodeString();
        country = iso.substr(0, iso.find('-'));
    } else {
        country = Lower(ToCountryCode(eng::Platform::GetDevice().SystemLanguage()));
        eng::Log::Info("countryCode = {}", country);
    }
    static const std::pair<std::string_view, CountryCode> kCountries[] = {
        {"kr", CountryCode::KR}, {"us", CountryCode::US}, {"cn", CountryCode::CN}, {"jp", CountryCode::JP},
        {"hk", CountryCode::HK}, {"au", CountryCode::AU}, {"tw", CountryCode::TW}, {"mo", CountryCode::MO},
        {"sg", CountryCode::SG}, {"my", CountryCode::MY},
    };
    for (const auto& [text, code] : kCountries) {
        if (text == country) {
            return code;
        }
    }
    return CountryCode::ZZ;
}

std::string NApplication::ToCountryCode(std::string_view systemLanguage) {
    auto found = COUTRY_CODES.find(systemLanguage);
    return found != COUTRY_CODES.end() ? found->second : COUTRY_CODES.at("Unknown");
}

LanguageCode NApplication::GetLanguageCode() {
    static const std::pair<std::string_view, LanguageCode> kLanguages[] = {
        {"Korean", LanguageCode::ko},
        {"Vietnamese", LanguageCode::vi},
        {"Indonesian", LanguageCode::id},
        {"ChineseSimplified", LanguageCode::zh_cn},
        {"ChineseTraditional", LanguageCode::zh_tw},
        {"Japanese", LanguageCode::ja},
        {"French", LanguageCode::fr},
        {"German", LanguageCode::de},
        {"Italian", LanguageCode::it},
        {"Portuguese", LanguageCode::pt},
        {"Turkish", LanguageCode::tr},
        {"Spanish", LanguageCode::es},
        {"Thai", LanguageCode::th},
    };
    std::string language = eng::Platform::GetDevice().SystemLanguage();
    for (const auto& [name, code] : kLanguages) {
        if (name == language) {
            return code;
        }
    }
    return LanguageCode::en;
}

MarketType NApplication::GetMarketType() {
    if (eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::IPhonePlayer) {
        return MarketType::AppStore;
    }
    NConstants* constants = NConstants::sm_Instance.Get();
    return constants ? constants->SLV_market : MarketType::None;
}

OSCode NApplication::GetOScode() {
    switch (eng::Platform::GetDevice().Platform()) {
        case eng::RuntimePlatform::Android:
            return OSCode::Android;
        case eng::RuntimePlatform::IPhonePlayer:
            return OSCode::iOs;
        case eng::RuntimePlatform::WindowsPlayer:
        case eng::RuntimePlatform::WindowsEditor:
            return OSCode::Windows;
        default:
            return OSCode::Etc;
    }
}
