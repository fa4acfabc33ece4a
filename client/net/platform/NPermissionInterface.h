#pragma once

#include "client/net/platform/NPermissionRequestResult.h"
#include "client/wire/NNativeAndroidPermissionStatus.h"
#include "client/wire/NStatusResponse.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The bridge to the game's native permission class: permission states and requests, the app's settings page,
// the advertising id and the phone line number. Each call is a static method of that class whose first
// argument is the activity; request answers come back as a message to "AndroidPermissionCallback" of the
// scene object "NPermissionInterface". The phone number is never logged.
class NPermissionInterface : public eng::Component {
    ENG_CLASS(NPermissionInterface, eng::Component)
public:
    using Subscriber = std::function<void(const std::vector<NPermissionRequestResult>&)>;

    // The game's activity class and its permission class (build settings).
    static inline std::string ROOT_ACTIVITY_NAME = "com.game.client.MainActivity";
    static inline std::string PERMISSION_INTERFACE_CLASS = "com.game.client.PermissionInterface";
    static constexpr const char* kObjectName = "NPermissionInterface";

    struct Permissions {
        static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
        static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
        static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    };

    static inline eng::Ref<NPermissionInterface> instance;
    std::map<std::string, NStatusResponse> m_PermissinsList;

    void Awake() override;
    void OnDestroy() override;

    // The bridge: the stored one, one found in the loaded scenes, or a new persistent object.
    static NPermissionInterface* Instance();

    // The subscribers of the request answers (`OnAndroidPermissionCallback`): a handle to remove one by.
    static int AddAndroidPermissionCallback(Subscriber subscriber);
    static void RemoveAndroidPermissionCallback(int handle);

    static void RequestAndroidPermissions(const std::vector<std::string>& permissions);
    // Granted or denied as the device reports it; the permission and the answer are logged.
    static NNativeAndroidPermissionStatus checkSelfPermission(std::string_view permission);
    // The device's full answer about the permission; the permission and the answer are logged.
    static NStatusResponse GetAndroidPermissionStatus(std::string_view permission);
    static bool GetAndroidShouldShowPermissionRationale(std::string_view permission);
    static void GotoAppSettings();
    static bool IsGoogleServicesAvailable();
    static bool IsGoogleServicesAvailable_OnDlg();
    // The line number as a national number: a leading "+82" (and every later one) becomes "0", hyphens go.
    static std::string getLine1Number();
    static std::string getAdvertisingId();
    static std::string getEmail();
    static void showToast(std::string_view msg, int duration);
    // The national form of a line number, as getLine1Number gives it.
    static std::string NormalizeLineNumber(std::string number);

    // Asks the two storage permissions whose saved status is empty; true when at least one was asked.
    bool GetPermissions();
    // The permission class's answer: JSON objects {"Permission", "RawStatus"} joined by "|".
    void AndroidPermissionCallback(std::string_view jsonMsg);

private:
    static std::string Call(std::string_view method, std::vector<std::string> arguments = {});

    static inline std::vector<std::pair<int, Subscriber>> OnAndroidPermissionCallback;
    static inline int sm_NextHandle = 0;
};

ENG_OPERATIONS(NPermissionInterface, ENG_OP(AndroidPermissionCallback))
