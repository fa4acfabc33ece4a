/*
 * Checks how the client asks the device for permissions, the phone number and the push token, and
 * how it files local reminders. A test first puts the device's answers into the platform
 * configuration, then calls the client code and compares the result. The recorded native calls
 * show what was asked of the device, and a log capture shows that private values stay out of the
 * log. Answers that arrive later need a few frames to run, so the values must be set before the
 * request.
 */
#include "client/net/platform/NNotification.h"
#include "client/net/platform/NPermissionInterface.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/testing/Testing.h"
#include "tests/support/DeviceTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DevicePermissionTest : public testsupport::DeviceTest {
protected:
    // The key names what is being answered: "permission." and the Android permission for a
    // request, "native." and the method name for a direct call. Setting a key again replaces the
    // answer, which the phone number cases rely on.
    static void Set(const std::string& key, const char* value) { eng::Platform::Config().Set(key, value); }
};

// The three configured answers cover the three outcomes. "rationale" is a refusal after which the
// user may be asked again, while "denied" is one for good, so only the last sets NeverAskAgain.
TEST_F(DevicePermissionTest, RequestAnswerMarksDeniedForGoodOnlyWithoutRationale) {
    Set("permission.android.permission.CAMERA", "granted");
    Set("permission.android.permission.READ_CONTACTS", "rationale");
    Set("permission.android.permission.SEND_SMS", "denied");
    NPermissionInterface* bridge = NPermissionInterface::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->Owner().Name(), "NPermissionInterface");
    EXPECT_EQ(NPermissionInterface::Instance(), bridge);

    std::vector<NPermissionRequestResult> answer;
    // The callback is registered statically and writes into a local of this test, so it is removed
    // by its handle before the test ends.
    const int handle = NPermissionInterface::AddAndroidPermissionCallback(
        [&answer](const std::vector<NPermissionRequestResult>& results) { answer = results; });
    NPermissionInterface::RequestAndroidPermissions(
        {"android.permission.CAMERA", "android.permission.READ_CONTACTS", "android.permission.SEND_SMS"});
    // The answer does not come within the request itself; these frames let it arrive.
    eng::testing::RunFrames(3);
    NPermissionInterface::RemoveAndroidPermissionCallback(handle);

    ASSERT_EQ(answer.size(), 3u);
    EXPECT_EQ(answer[0].Permission, "android.permission.CAMERA");
    EXPECT_EQ(answer[0].Status(), NNativeAndroidPermissionStatus::PERMISSION_GRANTED);
    EXPECT_FALSE(answer[0].NeverAskAgain);
    EXPECT_EQ(answer[1].Status(), NNativeAndroidPermissionStatus::PERMISSION_DENIED);
    EXPECT_FALSE(answer[1].NeverAskAgain);
    EXPECT_EQ(answer[2].Status(), NNativeAndroidPermissionStatus::PERMISSION_DENIED);
    EXPECT_TRUE(answer[2].NeverAskAgain);

    // Every call went to the permission class with the activity first.
    const auto calls = eng::Platform::GetNativeBridge().CallsOf("requestPermission");
    // The three permissions travel in a single native call, so the user's answers come back
    // together in one list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, NPermissionInterface::PERMISSION_INTERFACE_CLASS);
    EXPECT_EQ(calls[0].arguments.size(), 4u);
}

TEST_F(DevicePermissionTest, AMalformedAnswerEntryIsRefusedAndTheRestKept) {
    NPermissionInterface* bridge = NPermissionInterface::Instance();
    std::vector<NPermissionRequestResult> answer;
    const int handle = NPermissionInterface::AddAndroidPermissionCallback(
        [&answer](const std::vector<NPermissionRequestResult>& results) { answer = results; });
    eng::testing::LogCapture log;
    // Entries are separated by "|" and read one by one, so the broken second one costs only
    // itself. The bridge is called directly here, and the answer is there without running a frame.
    bridge->AndroidPermissionCallback(R"({"Permission":"a","RawStatus":0}|not json)");
    NPermissionInterface::RemoveAndroidPermissionCallback(handle);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].Permission, "a");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "entry refused"));
}

TEST_F(DevicePermissionTest, LineNumbersBecomeNationalAndAreNeverLogged) {
    struct Case {
        const char* raw;
        const char* national;
    };
    // Dashes are dropped, and a number that starts with "+82" has each "+82" turned into "0". So
    // "+8210+825678" becomes "010" and "05678", while "1+82-3" does not start with it and loses
    // only its dash.
    const Case cases[] = {
        {"+82-10-1234-5678", "01012345678"},
        {"+8210+825678", "01005678"},
        {"010-1234-5678", "01012345678"},
        {"1+82-3", "1+823"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        Set("native.getLine1Number", c.raw);
        eng::testing::LogCapture log;
        EXPECT_EQ(NPermissionInterface::getLine1Number(), c.national);
        // Both forms are looked for, as either would give the number away. The case without a
        // number has nothing to look for.
        if (*c.raw) {
            EXPECT_FALSE(log.Contains(c.raw));
            EXPECT_FALSE(log.Contains(c.national));
        }
    }
}

TEST_F(DevicePermissionTest, PushTokenComesFromTheServiceAndStaysOutOfTheLog) {
    EXPECT_EQ(NNotification::DeviceToken(), "");
    Set("native.GetPushToken", "push-token-e41");
    eng::testing::LogCapture log;
    // The token is fetched once the component runs its first frame, so the configured value and
    // the log capture both have to be in place before it is created.
    eng::SceneObject::Create("Notification")->AddComponent<NNotification>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NNotification::DeviceToken(), "push-token-e41");
    EXPECT_FALSE(log.Contains("push-token-e41"));
    EXPECT_EQ(eng::Platform::GetNativeBridge().CallsOf("GetPushToken")[0].className,
              NNotification::FB_IDSERVICE);
    // The token is static, so it is cleared here for the next test, just as this one expects to
    // start without any.
    NNotification::setIOSDeviceToken("");
}

TEST_F(DevicePermissionTest, EachReminderKindKeepsOnePendingNotice) {
    NNotification* notification = eng::SceneObject::Create("Notification")->AddComponent<NNotification>();
    notification->ScheduleLocalNotification("Crystal", "first", 60,
                                            NNotification::LocalPurhType::LocalPush_Crystal);
    notification->ScheduleLocalNotification("Crystal", "later", 90,
                                            NNotification::LocalPurhType::LocalPush_Crystal);
    notification->ScheduleLocalNotification("Dagger", "pvp", 30, NNotification::LocalPurhType::LocalPush_Pvp);
    notification->ScheduleLocalNotification("Raid", "raid", 30, NNotification::LocalPurhType::LocalPush_Raid);
    const std::vector<eng::LocalNotification> pending = eng::Platform::GetNotifications().Pending();
    // Four notices were filed and two remain. The second crystal notice replaced the first under
    // id 1, and the pvp and raid notices leave only one between them, under id 2.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, 1);
    EXPECT_EQ(pending[0].message, "later");
    EXPECT_EQ(pending[1].id, 2);
}

}  // namespace
