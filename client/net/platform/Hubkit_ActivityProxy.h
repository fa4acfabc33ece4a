#pragma once

#include <string>
#include <string_view>
#include <vector>

// Calls into the publisher SDK, which lives in the game's Android activity: each operation is a static method
// of the activity class, called by name with its arguments in a fixed order; results are ignored. The queries
// answer without asking the SDK.
class Hubkit_ActivityProxy {
public:
    // The game's Android activity class (a build setting).
    static inline std::string CLASS_NAME = "com.game.client.MainActivity";

    static void SinglePermission();
    static void InitSDK();
    static void LoginSDK();
    static void LogoutSDK();
    static void CreateRoleUserinfo(std::string_view new_role_id, std::string_view new_role_name,
                                   int gameZoneId, std::string_view zone_name, std::string_view roleLevel,
                                   std::string_view VIPLevel);
    static void EnterServerUserinfo(std::string_view role_id, std::string_view role_name, int gameZoneId,
                                    std::string_view zone_name, std::string_view roleLevel,
                                    std::string_view VIPLevel);
    static void PaySDK(int price, int roldID, std::string_view productID, int serverId,
                       std::string_view productName, std::string_view productDesc, std::string_view payload);
    static void Event(std::string_view eventName);
    static void LoadStore(std::string_view productIDs);
    static void FbShareLink();
    static void ExitGame();
    static void ShowUserIfo();

    static bool hubkitIsHasLogin() { return false; }
    static bool IsLogin() { return false; }
    static std::string GetAccount() { return {}; }
    static std::string GetPlayid() { return {}; }
    static std::string GetRoleid() { return {}; }
    static std::string GetGameToken() { return {}; }
    static std::string GetUsername() { return {}; }
    static std::string GetLoginType() { return {}; }
    static std::string GetADData_ad_id() { return {}; }
    static std::string GetADData_source() { return {}; }
    static std::string GetADData_platform() { return {}; }
    static std::string GetADData_channel() { return {}; }
    static std::string GetADData_area() { return {}; }
    static std::string GetADData_code() { return {}; }
    static std::string GetADData_os() { return {}; }
    static std::string getMyMACAddress() { return {}; }
    static int GetChannelId() { return 0; }

    // The one road of every call; the answer is the method's result as text.
    static std::string CallActivityFunction(std::string_view methodName, std::vector<std::string> args = {});
};
