/*
 * Fetches the push token at start through static calls on the native service class, and schedules
 * local notices through the platform's notifications. The token is static, so it can be asked for
 * and read without a component.
 */
#include "client/net/platform/NNotification.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"

void NNotification::Awake() {
    sm_Instance = eng::Ref<NNotification>(this);
}

void NNotification::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NNotification::Start() {
    GetPushToken();
    // The token identifies the device to the push service: only whether there is one is logged.
    eng::Log::Info("NNotification push token: {}", sm_DeviceToken.empty() ? "none" : "received");
}

void NNotification::GetPushToken() {
    // Whatever comes back replaces the stored token, an empty answer included.
    sm_DeviceToken = CallActivityFunction("GetPushToken");
}

void NNotification::LoadLastMessage() {
    CallActivityFunction("LoadLastMessage");
}

std::string NNotification::CallActivityFunction(std::string_view methodName, std::vector<std::string> args) {
    return eng::Platform::GetNativeBridge().CallStatic(FB_IDSERVICE, methodName, std::move(args));
}

void NNotification::ScheduleLocalNotification(std::string_view title, std::string_view message,
                                              std::int32_t seconds, LocalPurhType type) {
    // Each kind has a fixed identifier; LocalPush_Raid has none here and schedules nothing.
    int id = 0;
    if (type == LocalPurhType::LocalPush_Crystal) {
        id = 1;
    } else if (type == LocalPurhType::LocalPush_Pvp) {
        id = 2;
    } else {
        return;
    }
    eng::Notifications& notifications = eng::Platform::GetNotifications();
    if (!notifications.IsAvailable()) {
        return;
    }
    // Removing the pending notice first keeps one per kind: a crystal notice due in 600 seconds
    // replaces an earlier one under identifier 1.
    notifications.Cancel(id);
    eng::LocalNotification notice;
    notice.id = id;
    notice.title = std::string(title);
    notice.message = std::string(message);
    notice.dueSeconds = seconds;
    notifications.Schedule(notice);
}
