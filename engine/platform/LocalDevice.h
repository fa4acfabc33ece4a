#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/PlatformConfig.h"

#include <string>
#include <vector>

namespace eng {

// The device of this machine: answers from the configuration with this machine's facts as defaults.
// Keys: os, osVersion, platform ("linux", "windows", "windowsEditor", "osx", "android", "iphone", other
// texts "other"), apiLevel, model, uniqueId, locale, systemLanguage, telephonyCountry, screenWidth,
// screenHeight, dpi, reachability ("none", "carrier", "lan"), appVersion, appIdentifier, batteryLevel (0..1),
// batteryStatus ("charging", "discharging", "notCharging", "full"), safeArea ("x,y,width,height" in pixels),
// vibration ("on" when the device has a vibrator). Without battery keys the battery is read from the
// machine's power supply (powerSupplyDir, /sys/class/power_supply); a machine without one reports none.
// Addresses it opens and vibrations are recorded.
class LocalDevice : public Device {
public:
    explicit LocalDevice(const PlatformConfig* config) : m_Config(config) {}

    std::string OperatingSystem() const override;
    std::string OperatingSystemVersion() const override;
    RuntimePlatform Platform() const override;
    int ApiLevel() const override;
    std::string DeviceModel() const override;
    std::string DeviceUniqueId() const override;
    std::string Locale() const override;
    std::string SystemLanguage() const override;
    std::string TelephonyCountry() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    float ScreenDpi() const override;
    NetworkReachability Reachability() const override;
    std::string ApplicationVersion() const override;
    std::string ApplicationIdentifier() const override;

    float BatteryLevel() const override;
    BatteryStatus GetBatteryStatus() const override;
    Rect SafeArea() const override;
    bool Vibrate() override;
    int VibrationCount() const { return m_Vibrations; }

    bool OpenUrl(std::string_view url) override;
    void Quit() override;

    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

private:
    const PlatformConfig* m_Config;
    std::vector<std::string> m_OpenedUrls;
    mutable std::string m_UniqueId;
    int m_Vibrations = 0;
};

}  // namespace eng
