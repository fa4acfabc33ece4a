/*
 * Asks the application for the country, language, market, system and version of the device after
 * writing made-up device values into the platform configuration. Most tests walk a table of cases:
 * each row sets the keys it needs, then the static getters are called and compared. Keys that a
 * row does not set keep their earlier value, so the order of the settings matters. The remaining
 * tests cover the permission check, which reads the same configuration, and the time during which
 * the application's instance is reachable.
 */
#include "client/app/NApplication.h"
#include "client/data/NConstants.h"
#include "client/net/platform/NPermissionInterface.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/testing/Testing.h"
#include "tests/support/DeviceTest.h"

#include <gtest/gtest.h>

namespace {

// The configuration key is "permission." followed by the full Android name; the permission check
// itself is called with the name alone.
constexpr const char* kPhoneState = "permission.android.permission.READ_PHONE_STATE";

class NApplicationTest : public testsupport::DeviceTest {
protected:
    static void Set(const char* key, const char* value) { eng::Platform::Config().Set(key, value); }
};

TEST_F(NApplicationTest, PhoneCountryFromTheNetworkThenTheLocale) {
    // The network and the phone permission count only on a phone; another test shows them ignored
    // elsewhere.
    Set("platform", "android");
    struct Case {
        const char* permission;
        const char* network;
        const char* locale;
        const char* text;
        CountryCode code;
    };
    // A granted permission and a network country win over the locale: "kr" beats "en-US". Without
    // either one the last part of the locale is used, after a hyphen or an underscore, so
    // "zh-Hant-HK" gives "hk" and "ja_JP" gives "jp". A locale without a region gives an empty
    // text. The text and the code can differ: "de" is returned as it is while its code is ZZ.
    const Case cases[] = {
        {"granted", "kr", "en-US", "kr", CountryCode::KR},
        {"granted", "", "zh-TW", "tw", CountryCode::TW},
        {"granted", "", "zh-Hant-HK", "hk", CountryCode::HK},
        {"granted", "de", "ko-KR", "de", CountryCode::ZZ},
        {"denied", "kr", "ja_JP", "jp", CountryCode::JP},
        {"can_request", "kr", "en-AU", "au", CountryCode::AU},
        {"granted", "", "en", "", CountryCode::ZZ},
        {"granted", "", "es-419", "419", CountryCode::ZZ},
    };
    for (const Case& c : cases) {
        // All three keys are written each time, even when empty, so that no network or locale from
        // the row before shows through.
        Set(kPhoneState, c.permission);
        Set("telephonyCountry", c.network);
        Set("locale", c.locale);
        EXPECT_EQ(NApplication::GetISOCountryCodeString(), c.text) << c.network << " " << c.locale;
        EXPECT_EQ(NApplication::GetCountryCode(), c.code) << c.network << " " << c.locale;
    }
}

TEST_F(NApplicationTest, CountryOffThePhoneComesFromTheSystemLanguage) {
    eng::testing::LogCapture log;
    // These two would give Korea on a phone. They are set here to show that they have no effect:
    // the first row still answers "ES".
    Set("telephonyCountry", "kr");
    Set(kPhoneState, "granted");
    struct Case {
        const char* language;
        const char* text;
        CountryCode code;
    };
    const Case cases[] = {{"Spanish", "ES", CountryCode::ZZ},  {"ChineseTraditional", "CN", CountryCode::CN},
                          {"Klingon", "US", CountryCode::US},  {"Korean", "KR", CountryCode::KR},
                          {"Japanese", "JP", CountryCode::JP}, {"Greek", "JR", CountryCode::ZZ},
                          {"Unknown", "US", CountryCode::US}};
    for (const Case& c : cases) {
        Set("systemLanguage", c.language);
        // This call maps the name it is given, whereas GetCountryCode reads the language from the
        // configuration, which is why the key is set first.
        EXPECT_EQ(NApplication::ToCountryCode(c.language), c.text);
        EXPECT_EQ(NApplication::GetCountryCode(), c.code) << c.language;
    }
    // The log carries the code in lower case, although the mapping returns "US".
    EXPECT_TRUE(log.Contains("countryCode = us"));
    // Pins the number of entries, so adding or removing a country has to be matched here.
    EXPECT_EQ(NApplication::COUTRY_CODES.size(), 43u);
}

TEST_F(NApplicationTest, LanguageCodesFollowTheSystemLanguage) {
    struct Case {
        const char* language;
        LanguageCode code;
    };
    // The two written forms of Chinese have codes of their own, but plain "Chinese" falls back to
    // English, as do "Russian" and "Unknown".
    const Case cases[] = {{"Korean", LanguageCode::ko},
                          {"Vietnamese", LanguageCode::vi},
                          {"Indonesian", LanguageCode::id},
                          {"ChineseSimplified", LanguageCode::zh_cn},
                          {"ChineseTraditional", LanguageCode::zh_tw},
                          {"Chinese", LanguageCode::en},
                          {"Japanese", LanguageCode::ja},
                          {"French", LanguageCode::fr},
                          {"German", LanguageCode::de},
                          {"Italian", LanguageCode::it},
                          {"Portuguese", LanguageCode::pt},
                          {"Turkish", LanguageCode::tr},
                          {"Spanish", LanguageCode::es},
                          {"Thai", LanguageCode::th},
                          {"English", LanguageCode::en},
                          {"Russian", LanguageCode::en},
                          {"Unknown", LanguageCode::en}};
    for (const Case& c : cases) {
        Set("systemLanguage", c.language);
        EXPECT_EQ(NApplication::GetLanguageCode(), c.code) << c.language;
    }
    // The numbers themselves are pinned, so inserting a language in the middle of the enum would
    // fail here.
    EXPECT_EQ(static_cast<int>(LanguageCode::ko), 2);
    EXPECT_EQ(static_cast<int>(LanguageCode::th), 15);
    // Without a configured language the device reads it from the locale.
    eng::Platform::Reset();
    // The reset has dropped the "Unknown" left by the last row, which would otherwise still answer
    // with English.
    Set("locale", "zh-TW");
    EXPECT_EQ(NApplication::GetLanguageCode(), LanguageCode::zh_tw);
}

TEST_F(NApplicationTest, MarketAndPlatformFollowTheDevice) {
    NConstants* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    // Steam is chosen so that rows which use the configured market stand apart from the iPhone
    // row, which answers AppStore regardless of it.
    constants->SLV_market = MarketType::Steam;
    struct Case {
        const char* platform;
        MarketType market;
        OSCode os;
    };
    const Case cases[] = {{"iphone", MarketType::AppStore, OSCode::iOs},
                          {"android", MarketType::Steam, OSCode::Android},
                          {"windows", MarketType::Steam, OSCode::Windows},
                          {"windowsEditor", MarketType::Steam, OSCode::Windows},
                          {"linux", MarketType::Steam, OSCode::Etc},
                          {"osx", MarketType::Steam, OSCode::Etc}};
    for (const Case& c : cases) {
        Set("platform", c.platform);
        EXPECT_EQ(NApplication::GetMarketType(), c.market) << c.platform;
        EXPECT_EQ(NApplication::GetOScode(), c.os) << c.platform;
    }
    // Destroyed at once, since no frame runs before the next question. Without the constants
    // Android has no market to report and answers None, while the iPhone answer does not depend on
    // them.
    eng::World::DestroyImmediate(&constants->Owner());
    Set("platform", "android");
    EXPECT_EQ(NApplication::GetMarketType(), MarketType::None);
    Set("platform", "iphone");
    EXPECT_EQ(NApplication::GetMarketType(), MarketType::AppStore);
    EXPECT_EQ(NApplication::GetZone(), 1);
    EXPECT_EQ(static_cast<int>(MarketType::Steam), 19);
    EXPECT_EQ(static_cast<int>(MarketType::Etc), 99);
}

TEST_F(NApplicationTest, OperatingSystemVersionAndApiLevel) {
    eng::testing::LogCapture log;
    struct Case {
        const char* os;
        const char* version;
    };
    // The "Android OS" prefix goes, the text is cut at the slash and the spaces around it are
    // trimmed: "Android OS 10 / API-29 (...)" leaves "10". A repeated prefix is removed each time
    // it occurs, while "iOS 16.2" and "Linux 6.1" keep their names.
    const Case cases[] = {{"Android OS 10 / API-29 (QKQ1.190910.002/V12.0.2.0)", "10"},
                          {"  Linux 6.1  ", "Linux 6.1"},
                          {"iOS 16.2", "iOS 16.2"},
                          {"Android OS Android OS 9", "9"}};
    for (const Case& c : cases) {
        Set("os", c.os);
        EXPECT_EQ(NApplication::OSVersion(), c.version) << c.os;
    }
    // No level has been configured yet, and the answer is then 0. Once the text "30" is set, it is
    // read as the number 30.
    EXPECT_EQ(NApplication::GetSDKInt(), 0);
    Set("apiLevel", "30");
    EXPECT_EQ(NApplication::GetSDKInt(), 30);
}

TEST_F(NApplicationTest, PermissionCheckAnswersGrantedOrDenied) {
    eng::testing::LogCapture log;
    using Status = NNativeAndroidPermissionStatus;
    // The same permission is asked for twice with a changed setting in between, so an answer
    // remembered from the first call would fail the second check.
    Set(kPhoneState, "denied");
    EXPECT_EQ(NPermissionInterface::checkSelfPermission("android.permission.READ_PHONE_STATE"),
              Status::PERMISSION_DENIED);
    Set(kPhoneState, "granted");
    EXPECT_EQ(NPermissionInterface::checkSelfPermission("android.permission.READ_PHONE_STATE"),
              Status::PERMISSION_GRANTED);
    EXPECT_TRUE(log.Contains("android.permission.READ_PHONE_STATE = PERMISSION_GRANTED"));
}

TEST_F(NApplicationTest, InstanceLivesFromTheFirstFrameUntilDestroyed) {
    NApplication* application = eng::SceneObject::Create("Application")->AddComponent<NApplication>();
    // Adding the component is not enough to publish the instance; that happens in the first frame.
    EXPECT_FALSE(NApplication::sm_Instance);
    eng::testing::RunFrames(1);
    EXPECT_EQ(NApplication::sm_Instance.Get(), application);
    // Destroy takes effect with the frame that follows, after which the application pointer must
    // no longer be used. The static reference has to read as empty by then.
    eng::World::Destroy(&application->Owner());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NApplication::sm_Instance);
}

}  // namespace
