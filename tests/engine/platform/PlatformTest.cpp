/*
 * Runs the local device, permission and notification services against configurations filled from
 * command-line arguments, a settings store or explicit calls. A service gets its configuration by
 * pointer and consults it when asked, so a test can change a value and see the next answer change.
 * Work that belongs to a later frame, such as the answer to a permission request, is driven by
 * running frames by hand.
 */
#include "engine/core/Application.h"
#include "engine/platform/LocalDevice.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocalPermissions.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/support/FrameTest.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Adds a temporary folder and an open settings store to the frame fixture. The base is set up
// first and torn down last, so the frame environment outlives the store.
class PlatformTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "platform-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer itself, which is why the pattern is
        // a writable string and afterwards holds the real folder name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        ASSERT_TRUE(m_Settings.Open((m_Folder / "prefs.db").string()));
    }
    void TearDown() override {
        // Closed before the folder goes, so the database is not deleted under an open connection.
        m_Settings.Close();
        std::error_code error;
        // The overload with an error code does not throw when a removal fails, so the base's
        // TearDown below still runs.
        fs::remove_all(m_Folder, error);
        FrameTest::TearDown();
    }
    fs::path m_Folder;
    eng::SettingsStore m_Settings;
};

TEST_F(PlatformTest, AnswersComeFromArgumentsThenSettingsThenDefaults) {
    // The store keeps device values under "device." plus the name, while arguments and Set use the
    // bare name: device.screenHeight here and screenHeight there are the same value.
    m_Settings.SetString("device.model", "htc Nexus 9");
    m_Settings.SetString("device.screenHeight", "1080");
    eng::PlatformConfig config(&m_Settings);
    // Both spellings count, "--device name=value" and "--device=name=value". Foreign options such
    // as --frames, and an entry without '=', must not keep the others from loading.
    config.LoadArguments({"nclient", "--device", "systemLanguage=Korean", "--device=telephonyCountry=KR",
                          "--frames", "10", "--device", "bad"});
    eng::LocalDevice device(&config);
    EXPECT_EQ(device.SystemLanguage(), "Korean");
    // The country is given as KR and comes back in lower case.
    EXPECT_EQ(device.TelephonyCountry(), "kr");
    EXPECT_EQ(device.DeviceModel(), "htc Nexus 9");
    EXPECT_EQ(device.ScreenHeight(), 1080);
    // Neither the arguments nor the store set a width, so this is the built-in default.
    EXPECT_EQ(device.ScreenWidth(), 1280);
    EXPECT_EQ(device.Reachability(), eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    config.Set("reachability", "none");
    // Text that is not a number counts as no answer: the width stays at 1280 instead of becoming
    // 0.
    config.Set("screenWidth", "wide");
    config.Set("locale", "zh-TW");
    config.Set("systemLanguage", "");
    EXPECT_EQ(device.Reachability(), eng::NetworkReachability::NotReachable);
    EXPECT_EQ(device.ScreenWidth(), 1280);
    EXPECT_FALSE(device.OperatingSystem().empty());
    EXPECT_EQ(device.ApplicationIdentifier(), "nclient");
}

// With no systemLanguage configured, the language is derived from the locale. For Chinese the
// region decides, zh-CN giving ChineseSimplified and zh-TW ChineseTraditional; a locale that is
// not recognised gives "Unknown".
TEST_F(PlatformTest, SystemLanguageFollowsTheLocale) {
    eng::PlatformConfig config;
    eng::LocalDevice device(&config);
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {{"ko-KR", "Korean"},
                          {"ja-JP", "Japanese"},
                          {"zh-CN", "ChineseSimplified"},
                          {"zh-TW", "ChineseTraditional"},
                          {"es-ES", "Spanish"},
                          {"xx-YY", "Unknown"}};
    for (const Case& c : cases) {
        config.Set("locale", c.locale);
        EXPECT_EQ(device.SystemLanguage(), c.language) << c.locale;
    }
}

TEST_F(PlatformTest, PlatformAndApiLevelComeFromTheConfiguration) {
    eng::PlatformConfig config;
    eng::LocalDevice device(&config);
    // Asked before anything is set, on a configuration without a store, so these two are the
    // defaults.
    EXPECT_EQ(device.Platform(), eng::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(device.ApiLevel(), 0);
    struct Case {
        const char* text;
        eng::RuntimePlatform platform;
    };
    // A name outside the mapping, here "tizen", gives Other and does not fall back to the
    // LinuxPlayer default.
    const Case cases[] = {{"android", eng::RuntimePlatform::Android},
                          {"iphone", eng::RuntimePlatform::IPhonePlayer},
                          {"windows", eng::RuntimePlatform::WindowsPlayer},
                          {"windowsEditor", eng::RuntimePlatform::WindowsEditor},
                          {"osx", eng::RuntimePlatform::OSXPlayer},
                          {"tizen", eng::RuntimePlatform::Other}};
    for (const Case& c : cases) {
        config.Set("platform", c.text);
        EXPECT_EQ(device.Platform(), c.platform) << c.text;
    }
    config.Set("apiLevel", "29");
    EXPECT_EQ(device.ApiLevel(), 29);
}

TEST_F(PlatformTest, UniqueIdIsMadeOnceAndKept) {
    eng::PlatformConfig config(&m_Settings);
    std::string first = eng::LocalDevice(&config).DeviceUniqueId();
    EXPECT_EQ(first.size(), 36u);
    // Each call uses a new device object, so the id has to be kept outside the device to come out
    // the same.
    EXPECT_EQ(eng::LocalDevice(&config).DeviceUniqueId(), first);
    // A configured id wins over the one already made and kept.
    config.Set("uniqueId", "fixed");
    EXPECT_EQ(eng::LocalDevice(&config).DeviceUniqueId(), "fixed");
}

TEST_F(PlatformTest, OnlyHttpAndHttpsAddressesAreOpened) {
    eng::PlatformConfig config;
    eng::LocalDevice device(&config);
    eng::testing::LogCapture log;
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {{"https://example.com/store", true}, {"HTTP://example.com", true},
                          {"file:///etc/passwd", false},       {"javascript:alert(1)", false},
                          {"market://details?id=x", false},    {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(device.OpenUrl(c.url), c.opened) << c.url;
    }
    // Accepted addresses are kept in order and exactly as given: the upper-case scheme is not
    // rewritten.
    EXPECT_EQ(device.OpenedUrls(),
              (std::vector<std::string>{"https://example.com/store", "HTTP://example.com"}));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 4u);
}

TEST_F(PlatformTest, QuitEndsTheFrameLoop) {
    eng::PlatformConfig config;
    eng::LocalDevice device(&config);
    device.Quit();
    // No frame is run in between: the flag is up as soon as Quit returns.
    EXPECT_TRUE(eng::Application::IsQuitting());
}

TEST_F(PlatformTest, PermissionAnswersArriveOnTheNextFrame) {
    eng::PlatformConfig config;
    // The key is "permission." followed by the permission's full name, which is why the word
    // appears twice.
    config.Set("permission.android.permission.READ_EXTERNAL_STORAGE", "granted");
    config.Set("permission.android.permission.WRITE_EXTERNAL_STORAGE", "denied_forever");
    eng::LocalPermissions permissions(&config);
    EXPECT_EQ(permissions.Status("android.permission.READ_EXTERNAL_STORAGE"), eng::PermissionStatus::Granted);
    // Even a permission denied for good reports CanRequest here. That it is final shows only in
    // the answer to a request, as neverAskAgain.
    EXPECT_EQ(permissions.Status("android.permission.WRITE_EXTERNAL_STORAGE"),
              eng::PermissionStatus::CanRequest);
    // A permission with no answer set is granted, as on a device that never asks; "not_supported" says so.
    EXPECT_EQ(permissions.Status("android.permission.CAMERA"), eng::PermissionStatus::Granted);
    EXPECT_TRUE(permissions.IsGranted("android.permission.CAMERA"));
    config.Set("permission.android.permission.SEND_SMS", "not_supported");
    EXPECT_EQ(permissions.Status("android.permission.SEND_SMS"), eng::PermissionStatus::NotSupported);
    EXPECT_FALSE(permissions.IsGranted("android.permission.SEND_SMS"));

    std::vector<eng::PermissionAnswer> answers;
    int calls = 0;
    permissions.Request(
        {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"},
        [&](const std::vector<eng::PermissionAnswer>& given) {
            answers = given;
            ++calls;
        });
    // The callback must not run inside Request. One frame delivers it, and the two further frames
    // at the end show that it is not delivered again.
    EXPECT_EQ(calls, 0);
    eng::testing::RunFrames(1);
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(answers.size(), 2u);
    // Answers stand in the order of the request: index 0 is the granted read permission, index 1
    // the write permission denied for good.
    EXPECT_TRUE(answers[0].granted);
    EXPECT_FALSE(answers[0].neverAskAgain);
    EXPECT_FALSE(answers[1].granted);
    EXPECT_TRUE(answers[1].neverAskAgain);
    eng::testing::RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(PlatformTest, NotificationsAreReplacedByIdentifierAndCancelled) {
    eng::LocalNotifications notifications;
    notifications.Schedule({1, "Crystal", "full", 690.0});
    notifications.Schedule({2, "Dagger", "full", 120.0});
    // Scheduling id 1 again drops its earlier entry and puts the new one at the end. The pending
    // list therefore starts with id 2, although id 1 is both the lower number and due sooner, 30
    // seconds against 120.
    notifications.Schedule({1, "Crystal", "full again", 30.0});
    auto pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, 2);
    EXPECT_EQ(pending[1].message, "full again");
    EXPECT_DOUBLE_EQ(pending[1].dueSeconds, 30.0);
    notifications.Cancel(2);
    EXPECT_EQ(notifications.Pending().size(), 1u);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());
}

}  // namespace
