#pragma once

#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>
#include <string_view>

// The device's notifications for the game: the push token, and the two local notices that announce a
// charging resource being full again.
class NNotification : public eng::Component {
    ENG_CLASS(NNotification, eng::Component)
public:
    ENG_ENUM_IN_CLASS(LocalPurhType, std::int32_t, (LocalPush_Crystal)(LocalPush_Pvp)(LocalPush_Raid))

    static inline eng::Ref<NNotification> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The push token; empty while unknown.
    static const std::string& DeviceToken() { return sm_DeviceToken; }
    // Asks the platform for the push token and keeps it. This machine has no push service: it stays empty.
    static void GetPushToken();

    // Crystal (identifier 1) and pvp (identifier 2) only, and only when local notifications are available:
    // replaces the pending notice of that identifier with one due after the seconds.
    void ScheduleLocalNotification(std::string_view title, std::string_view message, std::int32_t seconds,
                                   LocalPurhType type);

private:
    static inline std::string sm_DeviceToken;
};

ENG_OPERATIONS(NNotification)
