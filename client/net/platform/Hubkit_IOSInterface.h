#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

// The publisher SDK's iPhone side: its outgoing operations do nothing in this client; its answers arrive as
// messages to the persistent object "Hubkit_IOSInterface", with the Android side's layouts and checks.
class Hubkit_IOSInterface : public eng::Component {
    ENG_CLASS(Hubkit_IOSInterface, eng::Component)
public:
    static constexpr const char* kObjectName = "Hubkit_IOSInterface";
    static inline std::function<void(const std::string& userId, const std::string& token)>
        Action_LoginSuccess = [](const std::string&, const std::string&) {};
    static inline std::function<void()> Action_LoginFailed = [] {};
    static inline std::function<void()> Action_LogoutSucceed = [] {};

    std::string m_ADData_Area;
    std::string m_ADData_Code;
    std::string m_ADData_Platform;
    std::string m_ADData_Source;
    std::string m_ADData_Channel;
    std::string m_ADData_Adid;
    std::string m_ADData_Os;

    // Makes the persistent object the native side addresses.
    static Hubkit_IOSInterface* Init();

    static void Hubkit_Login() {}
    static void Hubkit_Logout() {}
    static bool Kelvoa_IsLogin() { return false; }
    static std::string Kelvoa_GetUserId() { return {}; }
    static std::string Kelvoa_GetGameToken() { return {}; }

    void LoginSuccess(std::string_view message);
    void LoginFailed(std::string_view message);
    void LogoutSucceed(std::string_view message);
    void PaySuccess(std::string_view message);
    void PayFailed(std::string_view message);
    void OnFindPlayerInfo(std::string_view message);
    // Area, code, platform, source, channel, advertising id and operating system, joined by "|".
    void SetADData(std::string_view message);

    const std::string& GetADData_ad_id() const { return m_ADData_Adid; }
    const std::string& GetADData_source() const { return m_ADData_Source; }
    const std::string& GetADData_platform() const { return m_ADData_Platform; }
    const std::string& GetADData_channel() const { return m_ADData_Channel; }
    const std::string& GetADData_area() const { return m_ADData_Area; }
    const std::string& GetADData_code() const { return m_ADData_Code; }
    const std::string& GetADData_os() const { return m_ADData_Os; }
};

ENG_OPERATIONS(Hubkit_IOSInterface, ENG_OP(LoginSuccess), ENG_OP(LoginFailed), ENG_OP(LogoutSucceed),
               ENG_OP(PaySuccess), ENG_OP(PayFailed), ENG_OP(OnFindPlayerInfo), ENG_OP(SetADData))
