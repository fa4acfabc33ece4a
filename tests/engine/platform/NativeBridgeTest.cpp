/*
 * Covers both directions of a bridge to native code. Calls going out are recorded and answered by
 * a registered handler, else by a configured value, else by an empty string. Messages coming in
 * wait for the next frame and then reach an operation, looked up by name, on an object that is
 * also looked up by name.
 */
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/testing/Testing.h"
#include "tests/support/DeviceTest.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Keeps the texts in order of arrival, so a test can see both that nothing has come yet and what
// came later.
class Receiver : public eng::Component {
    ENG_CLASS(Receiver, eng::Component)
public:
    std::vector<std::string> received;
    void OnAnswer(std::string_view text) { received.emplace_back(text); }
};

}  // namespace

ENG_OPERATIONS(Receiver, ENG_OP(OnAnswer))

namespace {

class NativeBridgeTest : public testsupport::DeviceTest {};

TEST(NativeMessageValuesTest, EverySeparatorCounts) {
    using Values = std::vector<std::string_view>;
    // A message with n separators gives n + 1 values: "a||b" has two and splits into "a", "" and
    // "b", and the empty message still gives one empty value.
    const std::pair<std::string_view, Values> cases[] = {
        {"", {""}},        {"a", {"a"}},    {"a|b", {"a", "b"}},
        {"a|", {"a", ""}}, {"|", {"", ""}}, {"a||b", {"a", "", "b"}},
    };
    for (const auto& [message, values] : cases) {
        EXPECT_EQ(eng::NativeBridge::SplitValues(message), values) << message;
    }
}

TEST_F(NativeBridgeTest, CallsAreRecordedAndAnsweredByHandlerOrSetting) {
    eng::NativeBridge& bridge = eng::Platform::GetNativeBridge();
    // The setting is named "native." plus the method, without the class, so getName on a.B is
    // answered from it.
    eng::Platform::Config().Set("native.getName", "configured");
    bridge.SetHandler("a.B", "twice",
                      [](const eng::NativeBridge::Arguments& args) { return args[0] + args[0]; });
    EXPECT_EQ(bridge.CallStatic("a.B", "twice", {"ab"}), "abab");
    EXPECT_EQ(bridge.CallStatic("a.B", "getName"), "configured");
    EXPECT_EQ(bridge.CallStatic("a.B", "unknown"), "");
    // The call that found neither handler nor setting is recorded too.
    EXPECT_EQ(bridge.Calls().size(), 3u);
    EXPECT_EQ(bridge.CallsOf("twice")[0].arguments, std::vector<std::string>{"ab"});
}

TEST_F(NativeBridgeTest, MessagesArriveNextFrameAtTheNamedObject) {
    Receiver* receiver = eng::SceneObject::Create("Target")->AddComponent<Receiver>();
    eng::NativeBridge& bridge = eng::Platform::GetNativeBridge();
    bridge.SendMessage("Target", "OnAnswer", "a|b");
    EXPECT_TRUE(receiver->received.empty());
    // Capturing starts before the two undeliverable messages are sent, so their warnings are
    // caught whether they are logged on sending or on delivery.
    eng::testing::LogCapture log;
    bridge.SendMessage("Missing", "OnAnswer", "x");
    bridge.SendMessage("Target", "NoSuchOperation", "x");
    eng::testing::RunFrames(1);
    // The text arrives whole, with its separator: delivery does not split it.
    EXPECT_EQ(receiver->received, std::vector<std::string>{"a|b"});
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "OnAnswer for Missing: no such object"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "NoSuchOperation for Target: no receiver"));
    // By name, without a text, the operation gets the empty text.
    EXPECT_TRUE(receiver->CallOperation("OnAnswer"));
    EXPECT_EQ(receiver->received.back(), "");
}

}  // namespace
