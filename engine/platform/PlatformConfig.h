#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SettingsStore;

// What the local device answers: values given on the command line ("--device key=value") or set by tests,
// else text settings named "device.key", else the caller's default.
class PlatformConfig {
public:
    explicit PlatformConfig(SettingsStore* settings = nullptr) : m_Settings(settings) {}

    void Set(std::string_view key, std::string_view value);
    std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue) const;
    // Takes every "--device key=value" pair (also "--device=key=value"); other arguments are left alone.
    void LoadArguments(const std::vector<std::string>& arguments);
    SettingsStore* Settings() const { return m_Settings; }

private:
    SettingsStore* m_Settings;
    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace eng
