#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class CommunityKit;
class Device;
class GameServicesKit;
class NativeBridge;
class Notifications;
class SocialKit;
class StoreKit;
class Permissions;
class PlatformConfig;
class WebView;

// The application's device services: the local implementations over one configuration unless something
// (a test) put others in their place.
class Platform {
public:
    // The configuration, over the application's saved settings.
    static PlatformConfig& Config();
    static Device& GetDevice();
    static Permissions& GetPermissions();
    static Notifications& GetNotifications();
    // The native side, the platform's sign-in kits: local ones over the configuration.
    static NativeBridge& GetNativeBridge();
    static GameServicesKit& GetGameServices();
    static SocialKit& GetSocialKit();
    static StoreKit& GetStoreKit();
    // The community portal's widget and home page: a recording kit on this machine.
    static CommunityKit& GetCommunityKit();
    // A new web view for a page screen; the caller owns it.
    static std::unique_ptr<WebView> CreateWebView();

    static void SetDevice(std::unique_ptr<Device> device);
    static void SetPermissions(std::unique_ptr<Permissions> permissions);
    static void SetNotifications(std::unique_ptr<Notifications> notifications);
    // Back to fresh local implementations and an empty configuration.
    static void Reset();
};

}  // namespace eng
