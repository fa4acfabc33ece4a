#include "engine/platform/LocalDevice.h"

#include "engine/scene3d/Screen.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/AsciiCase.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace eng {
namespace {

constexpr std::string_view kUniqueIdSetting = "device.uniqueId";

// "ko_KR.UTF-8" from the environment as "ko-KR"; "en-US" without one.
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) {
            continue;
        }
        std::string text(value);
        text = text.substr(0, text.find_first_of(".@"));
        if (text.size() < 2 || text == "C" || text == "POSIX") {
            continue;
        }
        std::replace(text.begin(), text.end(), '_', '-');
        return text;
    }
    return "en-US";
}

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
    std::string configured = m_Config->Get("uniqueId");
    if (!configured.empty()) {
        return configured;
    }
    // Made once per install and kept, as a real device's id is.
    if (m_UniqueId.empty()) {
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
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string LocalDevice::ApplicationVersion() const {
    return m_Config->Get("appVersion", "1.0.0");
}

std::string LocalDevice::ApplicationIdentifier() const {
    return m_Config->Get("appIdentifier", "nclient");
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
