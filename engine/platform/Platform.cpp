/*
 * Holds the one set of device services and creates each on its first use. Getters fill an empty
 * slot with the local implementation, most of them over the shared configuration, which is itself
 * made on demand over the saved settings. Setters put another implementation in a slot, and Reset
 * empties them all so the next getters start afresh. References from the getters last only until
 * their slot is replaced or reset, so callers should look a service up again rather than keep it.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/CommunityKit.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/LocalDevice.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocalPermissions.h"
#include "engine/platform/LocalWebView.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/SocialKit.h"
#include "engine/platform/StoreKit.h"
#include "engine/prefs/Settings.h"

namespace eng {
namespace {

// An empty slot means the service has not been made since the start or the last reset.
struct PlatformState {
    std::unique_ptr<PlatformConfig> config;
    std::unique_ptr<Device> device;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<NativeBridge> nativeBridge;
    std::unique_ptr<GameServicesKit> gameServices;
    std::unique_ptr<SocialKit> socialKit;
    std::unique_ptr<StoreKit> storeKit;
    std::unique_ptr<CommunityKit> communityKit;
};

// The service in the slot; on first use a Made over the configuration.
template <class Made, class T>
T& Lazy(std::unique_ptr<T>& slot) {
    // Made must take a configuration pointer and be T or derive from it. Asking for the
    // configuration here creates it if needed, so services can be requested in any order.
    if (!slot) {
        slot = std::make_unique<Made>(&Platform::Config());
    }
    return *slot;
}

PlatformState& State() {
    // Never destroyed: services whose answers wait on frame hooks must not outlive the hook table at exit.
    static PlatformState* state = new PlatformState;
    return *state;
}

}  // namespace

// Built separately from the other slots because it takes the saved settings, not a configuration.
PlatformConfig& Platform::Config() {
    PlatformState& state = State();
    if (!state.config) {
        state.config = std::make_unique<PlatformConfig>(&Settings::Main());
    }
    return *state.config;
}

Device& Platform::GetDevice() {
    return Lazy<LocalDevice>(State().device);
}

Permissions& Platform::GetPermissions() {
    return Lazy<LocalPermissions>(State().permissions);
}

// The local notifications take no configuration, so this slot is filled without Lazy.
Notifications& Platform::GetNotifications() {
    PlatformState& state = State();
    if (!state.notifications) {
        state.notifications = std::make_unique<LocalNotifications>();
    }
    return *state.notifications;
}

NativeBridge& Platform::GetNativeBridge() {
    return Lazy<NativeBridge>(State().nativeBridge);
}

GameServicesKit& Platform::GetGameServices() {
    return Lazy<GameServicesKit>(State().gameServices);
}

SocialKit& Platform::GetSocialKit() {
    return Lazy<SocialKit>(State().socialKit);
}

StoreKit& Platform::GetStoreKit() {
    return Lazy<StoreKit>(State().storeKit);
}

CommunityKit& Platform::GetCommunityKit() {
    PlatformState& state = State();
    if (!state.communityKit) {
        state.communityKit = std::make_unique<CommunityKit>();
    }
    return *state.communityKit;
}

// The previous device is destroyed here. Passing null empties the slot, and the next GetDevice
// makes a local one; the other two setters work alike.
void Platform::SetDevice(std::unique_ptr<Device> device) {
    State().device = std::move(device);
}

void Platform::SetPermissions(std::unique_ptr<Permissions> permissions) {
    State().permissions = std::move(permissions);
}

void Platform::SetNotifications(std::unique_ptr<Notifications> notifications) {
    State().notifications = std::move(notifications);
}

std::unique_ptr<WebView> Platform::CreateWebView() {
    // Not kept in the state: each call makes a separate view, and Reset does not touch it.
    return std::make_unique<LocalWebView>();
}

void Platform::Reset() {
    PlatformState& state = State();
    state.device.reset();
    state.permissions.reset();
    state.notifications.reset();
    state.nativeBridge.reset();
    state.gameServices.reset();
    state.socialKit.reset();
    state.storeKit.reset();
    state.communityKit.reset();
    // The configuration goes last because the services hold plain pointers to it. Values put in
    // with Set are lost, while the saved settings stay and are read again by the next one.
    state.config.reset();
}

}  // namespace eng
