#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// The values a battery reports, in the order the platform numbers them.
enum class BatteryStatus : std::int32_t {
    Unknown = 0,
    Charging = 1,
    Discharging = 2,
    NotCharging = 3,
    Full = 4
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The kind of build and machine the application runs as.
enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    Android,
    IPhonePlayer,
    Other
};

// The device as the application sees it: what it is, where it is, and the few things it is asked to do.
class Device {
public:
    virtual ~Device() = default;

    // Such as "Linux 6.1" (the engine's operating-system text), and its version part.
    virtual std::string OperatingSystem() const = 0;
    virtual std::string OperatingSystemVersion() const = 0;
    // What the application runs as; a desktop Linux player unless a device says otherwise.
    virtual RuntimePlatform Platform() const { return RuntimePlatform::LinuxPlayer; }
    // The phone system's API level (Android's SDK level); 0 where there is none.
    virtual int ApiLevel() const { return 0; }
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceUniqueId() const = 0;
    // Locale as "language-COUNTRY" ("en-US"); the system language by the engine's language names ("English").
    virtual std::string Locale() const = 0;
    virtual std::string SystemLanguage() const = 0;
    // The mobile network's country, lower case; empty without one.
    virtual std::string TelephonyCountry() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual float ScreenDpi() const = 0;
    virtual NetworkReachability Reachability() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual std::string ApplicationIdentifier() const = 0;

    // The battery's charge from 0 to 1; -1 where the device reports none.
    virtual float BatteryLevel() const { return -1.0f; }
    virtual BatteryStatus GetBatteryStatus() const { return BatteryStatus::Unknown; }
    // The part of the screen, in pixels from the bottom left, that no notch or rounded corner covers.
    virtual Rect SafeArea() const {
        return {0.0f, 0.0f, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
    }
    // Vibrates once; false (and logged as not supported) on a device without a vibrator.
    virtual bool Vibrate() { return false; }

    // Opens an http or https address in the device's browser; any other address is refused (false).
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void Quit() = 0;
};

}  // namespace eng
