#pragma once

#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The device's notifications for the game: the push token, and the two local notices that announce a
// charging resource being full again.
class NNotification : public eng::Component {
    ENG_CLASS(NNotification, eng::Component)
public:
    ENG_ENUM_IN_CLASS(LocalPurhType, std::int32_t, (LocalPush_Crystal)(LocalPush_Pvp)(LocalPush_Raid))

    static inline eng::Ref<NNotification> sm_Instance;

    // The game's native push-token service class (a build setting).
    static inline std::string FB_IDSERVICE = "com.game.client.PushTokenService";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The push token; empty while unknown.
    static const std::string& DeviceToken() { return sm_DeviceToken; }
    // Asks the push-token service ("GetPushToken") for the token and keeps what it answers.
    static void GetPushToken();
    // The iPhone side's way in.
    static void setIOSDeviceToken(std::string_view iosToken) { sm_DeviceToken = std::string(iosToken); }
    // Asks the cloud-message service to load its last message.
    void LoadLastMessage();
    // A static call on the push-token service class; the answer is the method's result as text.
    static std::string CallActivityFunction(std::string_view methodName, std::vector<std::string> args = {});

    // Crystal (identifier 1) and pvp (identifier 2) only, and only when local notifications are available:
    // replaces the pending notice of that identifier with one due after the seconds.
    void ScheduleLocalNotification(std::string_view title, std::string_view message, std::int32_t seconds,
                                   LocalPurhType type);

private:
    static inline std::string sm_DeviceToken;
};

ENG_OPERATIONS(NNotification)
