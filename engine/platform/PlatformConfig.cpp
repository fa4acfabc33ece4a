/*
 * Looks device values up in layers: explicit values first, then saved settings, then the caller's
 * default. Command line pairs and Set write the same explicit layer, so the latest write to a key
 * wins.
 */
#include "engine/platform/PlatformConfig.h"

#include "engine/core/Log.h"
#include "engine/prefs/SettingsStore.h"

#include <charconv>

namespace eng {

void PlatformConfig::Set(std::string_view key, std::string_view value) {
    m_Values.insert_or_assign(std::string(key), std::string(value));
}

std::string PlatformConfig::Get(std::string_view key, std::string_view defaultValue) const {
    // An explicit empty value still counts as found and hides both the setting and the default.
    if (auto found = m_Values.find(key); found != m_Values.end()) {
        return found->second;
    }
    std::string settingKey = "device." + std::string(key);
    if (m_Settings && m_Settings->HasKey(settingKey)) {
        return m_Settings->GetString(settingKey, defaultValue);
    }
    return std::string(defaultValue);
}

int PlatformConfig::GetInt(std::string_view key, int defaultValue) const {
    std::string text = Get(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in int's range: "320" gives 320, while "320px" stops at "p"
    // and falls back to the default. An empty text falls back without a warning.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty()) {
            Log::Warning("Device setting {} is not a number: {}", key, text);
        }
        return defaultValue;
    }
    return value;
}

void PlatformConfig::LoadArguments(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string pair;
        // The next argument is consumed even if it turns out malformed; a final "--device" with
        // nothing after it is ignored.
        if (arguments[i] == "--device" && i + 1 < arguments.size()) {
            pair = arguments[++i];
        } else if (arguments[i].starts_with("--device=")) {
            pair = arguments[i].substr(9);
        } else {
            continue;
        }
        // Splits at the first "=", so "a=b=c" sets a to "b=c" and "a=" sets it to the empty text;
        // an empty key is rejected.
        std::size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0) {
            Log::Warning("Device argument {} is not key=value", pair);
            continue;
        }
        Set(pair.substr(0, equals), pair.substr(equals + 1));
    }
}

}  // namespace eng
