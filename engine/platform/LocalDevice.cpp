/*
 * Answers questions about the device from the configuration first, then from the machine (system
 * name, environment, power supply files, the engine's screen) or a fixed default. Values are
 * worked out anew on each call, apart from the generated unique id, which is kept in m_UniqueId.
 * Some answers build on others, so overriding one shifts the next: the version is cut from the
 * system text, the language follows the locale, and the safe area is checked against the screen
 * size. Vibrations and opened addresses are only counted or recorded.
 */
#include "engine/platform/LocalDevice.h"

#include "engine/scene3d/Screen.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/AsciiCase.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace eng {
namespace {

// The key under which installs keep their id; renaming it would give an existing install a new
// one.
constexpr std::string_view kUniqueIdSetting = "device.uniqueId";

// The whole text must be one finite number: "0.5x" fails on the leftover character, and "inf" or
// "nan", which from_chars accepts, fail the last test. A failed call may still have written to
// out, so use it only when the result is true.
bool ParseFloat(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && std::isfinite(out);
}

// The first battery of the machine's power supply, as its "capacity" and "status" files say.
std::string PowerSupplyValue(const std::string& dir, const char* file) {
    // With the error code a missing directory gives an empty listing instead of an exception, and
    // so an empty value.
    std::error_code error;
    std::vector<std::filesystem::path> batteries;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.path().filename().string().starts_with("BAT")) {
            batteries.push_back(entry.path());
        }
    }
    if (batteries.empty()) {
        return {};
    }
    // Directory order is unspecified; sorting makes BAT0 win over BAT1 every time, so capacity and
    // status come from the same battery.
    std::sort(batteries.begin(), batteries.end());
    std::ifstream in(batteries.front() / file);
    std::string line;
    // A file that cannot be opened leaves the line empty, which callers treat as no value.
    std::getline(in, line);
    return line.substr(0, 64);
}

// "ko_KR.UTF-8" from the environment as "ko-KR"; "en-US" without one.
std::string EnvironmentLocale() {
    // LC_ALL comes first because it overrides the other two by convention; an unset or empty
    // variable passes the question on to the next.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) {
            continue;
        }
        std::string text(value);
        text = text.substr(0, text.find_first_of(".@"));
        // Tested after the cut, so "C.UTF-8" is recognised as "C" too. These name no language, so
        // the next variable is tried.
        if (text.size() < 2 || text == "C" || text == "POSIX") {
            continue;
        }
        std::replace(text.begin(), text.end(), '_', '-');
        return text;
    }
    return "en-US";
}

// Maps the part before the first dash to a name: "pt-BR" is looked up as "pt" and gives
// "Portuguese". A locale without a dash is used whole, and a code not in the table gives
// "Unknown".
std::string LanguageName(std::string_view locale) {
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},      {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},    {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},     {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"no", "Norwegian"}, {"nb", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sh", "SerboCroatian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},   {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    std::string_view code = locale.substr(0, locale.find('-'));
    if (code == "zh") {
        // Chinese is split by script or region rather than by code: "zh-Hant" and "zh-TW" are
        // traditional, "zh-CN" and a bare "zh" simplified.
        if (locale.find("Hant") != std::string_view::npos || locale.ends_with("TW") ||
            locale.ends_with("HK")) {
            return "ChineseTraditional";
        }
        return "ChineseSimplified";
    }
    for (const auto& [prefix, name] : kNames) {
        if (prefix == code) {
            return std::string(name);
        }
    }
    return "Unknown";
}

}  // namespace

std::string LocalDevice::OperatingSystem() const {
    utsname info{};
    std::string fallback = "Linux";
    if (::uname(&info) == 0) {
        fallback = std::string(info.sysname) + " " + info.release;
    }
    return m_Config->Get("os", fallback);
}

std::string LocalDevice::OperatingSystemVersion() const {
    std::string os = OperatingSystem();
    std::size_t space = os.find(' ');
    // "Linux 6.1" gives "6.1"; a text without a space is returned whole.
    return m_Config->Get("osVersion", space == std::string::npos ? os : os.substr(space + 1));
}

RuntimePlatform LocalDevice::Platform() const {
    static const std::pair<std::string_view, RuntimePlatform> kPlatforms[] = {
        {"linux", RuntimePlatform::LinuxPlayer},
        {"windows", RuntimePlatform::WindowsPlayer},
        {"windowsEditor", RuntimePlatform::WindowsEditor},
        {"osx", RuntimePlatform::OSXPlayer},
        {"android", RuntimePlatform::Android},
        {"iphone", RuntimePlatform::IPhonePlayer},
    };
    // Names match exactly, including case. An unset value means Linux, but a set value that is not
    // in the table gives Other.
    std::string value = m_Config->Get("platform", "linux");
    for (const auto& [name, platform] : kPlatforms) {
        if (name == value) {
            return platform;
        }
    }
    return RuntimePlatform::Other;
}

int LocalDevice::ApiLevel() const {
    return m_Config->GetInt("apiLevel", 0);
}

std::string LocalDevice::DeviceModel() const {
    return m_Config->Get("model", "Linux PC");
}

std::string LocalDevice::DeviceUniqueId() const {
    // A configured id wins and is not written to the settings, so removing it brings back the
    // stored one.
    std::string configured = m_Config->Get("uniqueId");
    if (!configured.empty()) {
        return configured;
    }
    // Made once per install and kept, as a real device's id is.
    if (m_UniqueId.empty()) {
        // Without a settings store the new id lives only in this object, and another run would
        // make a different one.
        SettingsStore* settings = m_Config->Settings();
        m_UniqueId = settings ? settings->GetString(kUniqueIdSetting) : std::string();
        if (m_UniqueId.empty()) {
            m_UniqueId = SecureRandom::Uuid();
            if (settings) {
                settings->SetString(kUniqueIdSetting, m_UniqueId);
            }
        }
    }
    return m_UniqueId;
}

std::string LocalDevice::Locale() const {
    return m_Config->Get("locale", EnvironmentLocale());
}

std::string LocalDevice::SystemLanguage() const {
    // Locale() already honours the configured locale, so setting that to "ko-KR" alone also turns
    // the language into "Korean".
    return m_Config->Get("systemLanguage", LanguageName(Locale()));
}

std::string LocalDevice::TelephonyCountry() const {
    return AsciiLower(m_Config->Get("telephonyCountry"));
}

// The headless screen is the one screen: a configured size overrides it, else the device reports it.
int LocalDevice::ScreenWidth() const {
    return m_Config->GetInt("screenWidth", Screen::Width());
}

int LocalDevice::ScreenHeight() const {
    return m_Config->GetInt("screenHeight", Screen::Height());
}

float LocalDevice::ScreenDpi() const {
    // The setting is a whole number, so the screen's own value loses its fraction on the way: 96.5
    // becomes 96.
    return static_cast<float>(m_Config->GetInt("dpi", static_cast<int>(Screen::Dpi())));
}

NetworkReachability LocalDevice::Reachability() const {
    std::string value = m_Config->Get("reachability", "lan");
    if (value == "none") {
        return NetworkReachability::NotReachable;
    }
    if (value == "carrier") {
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    // Any value other than "none" and "carrier" counts as the local network.
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string LocalDevice::ApplicationVersion() const {
    return m_Config->Get("appVersion", "1.0.0");
}

std::string LocalDevice::ApplicationIdentifier() const {
    return m_Config->Get("appIdentifier", "nclient");
}

float LocalDevice::BatteryLevel() const {
    std::string text = m_Config->Get("batteryLevel");
    float level = -1.0f;
    if (!text.empty()) {
        // A configured level settles the matter even when malformed: "1.5" is capped to 1, while
        // "-0.2" or "abc" gives -1 without asking the real battery.
        return ParseFloat(text, level) && level >= 0.0f ? std::min(level, 1.0f) : -1.0f;
    }
    text = PowerSupplyValue(m_Config->Get("powerSupplyDir", "/sys/class/power_supply"), "capacity");
    int percent = -1;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // A capacity of "87" becomes 0.87 and anything above 100 becomes 1. Without a battery the text
    // is empty, parsing fails and the result is -1.
    return error == std::errc() && ptr == text.data() + text.size() && percent >= 0
               ? std::min(percent, 100) / 100.0f
               : -1.0f;
}

BatteryStatus LocalDevice::GetBatteryStatus() const {
    std::string text = m_Config->Get("batteryStatus");
    if (text.empty()) {
        text = PowerSupplyValue(m_Config->Get("powerSupplyDir", "/sys/class/power_supply"), "status");
    }
    const std::string key = AsciiLower(text);
    if (key == "charging") {
        return BatteryStatus::Charging;
    }
    if (key == "discharging") {
        return BatteryStatus::Discharging;
    }
    // Linux writes this status with a space, while the configuration may use the enum's spelling
    // in one word; both arrive here in lower case.
    if (key == "notcharging" || key == "not charging") {
        return BatteryStatus::NotCharging;
    }
    return key == "full" ? BatteryStatus::Full : BatteryStatus::Unknown;
}

Rect LocalDevice::SafeArea() const {
    const Rect screen{0.0f, 0.0f, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
    const std::string text = m_Config->Get("safeArea");
    if (text.empty()) {
        return screen;
    }
    float values[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The last field runs to the end of the text, so a fifth number is not ignored:
        // "0,0,10,10,5" leaves "10,5" as the height, which fails to parse. Too few commas fail as
        // well.
        const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos ||
            !ParseFloat(std::string_view(text).substr(start, comma - start), values[i])) {
            Log::Warning("Device safe area \"{}\" is not x,y,width,height: the whole screen is used", text);
            return screen;
        }
        start = comma + 1;
    }
    // Touching the screen's edge is allowed. On a 1080 by 1920 screen "0,60,1080,1800" passes, as
    // 60 + 1800 is 1860, but "0,200,1080,1800" reaches 2000 and is refused. An area without width
    // or height is refused too.
    if (values[0] < 0 || values[1] < 0 || values[2] <= 0 || values[3] <= 0 ||
        values[0] + values[2] > screen.width || values[1] + values[3] > screen.height) {
        Log::Warning("Device safe area \"{}\" lies outside the screen: the whole screen is used", text);
        return screen;
    }
    return {values[0], values[1], values[2], values[3]};
}

bool LocalDevice::Vibrate() {
    if (m_Config->Get("vibration") != "on") {
        Log::Info("Vibrate: not supported on this device");
        return false;
    }
    ++m_Vibrations;
    return true;
}

bool LocalDevice::OpenUrl(std::string_view url) {
    const std::string lower = AsciiLower(url.substr(0, 8));
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        Log::Warning("Open URL refused (only http and https are opened): {}", url);
        return false;
    }
    // This machine has no browser to hand the address to: it is logged and recorded.
    Log::Info("Open URL {}", url);
    m_OpenedUrls.emplace_back(url);
    return true;
}

void LocalDevice::Quit() {
    Application::Quit();
}

}  // namespace eng
