/*
 * Checks how LocalDevice reports battery, safe area and vibration when its answers come from
 * PlatformConfig settings or from files in a power supply folder. The fixture points the config at
 * a fresh temporary folder and a 1280x720 screen, so the results don't depend on the host's real
 * battery. Each test builds one device on the shared config and then changes settings between
 * calls, expecting the next call to reflect them.
 */
#include "engine/platform/LocalDevice.h"
#include "engine/platform/PlatformConfig.h"
#include "tests/support/FrameTest.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DeviceServicesTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // mkdtemp overwrites the trailing XXXXXX in place, so it needs this mutable string, which
        // afterwards holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "device-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        m_Config.Set("powerSupplyDir", m_Folder.string());
        m_Config.Set("screenWidth", "1280");
        m_Config.Set("screenHeight", "720");
    }
    void TearDown() override {
        // The error_code overload reports a failed removal without throwing, so the base TearDown
        // still runs.
        std::error_code error;
        fs::remove_all(m_Folder, error);
        FrameTest::TearDown();
    }
    void Battery(const char* name, const char* capacity, const char* status) {
        fs::create_directories(m_Folder / name);
        std::ofstream(m_Folder / name / "capacity") << capacity << "\n";
        std::ofstream(m_Folder / name / "status") << status << "\n";
    }
    fs::path m_Folder;
    eng::PlatformConfig m_Config;
};

TEST_F(DeviceServicesTest, BatteryComesFromSettingsOrThePowerSupplyAndIsAbsentWithoutOne) {
    eng::LocalDevice device(&m_Config);
    EXPECT_EQ(device.BatteryLevel(), -1.0f) << "no battery on this machine";
    EXPECT_EQ(device.GetBatteryStatus(), eng::BatteryStatus::Unknown);

    // BAT1 is written before BAT0, yet 0.57 is expected, so creation order must not decide which
    // battery is first. AC has the same two files but must not be taken for a battery.
    Battery("BAT1", "12", "Full");
    Battery("BAT0", "57", "Not charging");
    Battery("AC", "x", "Charging");
    EXPECT_FLOAT_EQ(device.BatteryLevel(), 0.57f) << "the first battery";
    EXPECT_EQ(device.GetBatteryStatus(), eng::BatteryStatus::NotCharging);

    struct Case {
        const char* level;
        const char* status;
        float expectedLevel;
        eng::BatteryStatus expectedStatus;
    };
    // A level above 1 is clamped (7 gives 1.0), while negative, NaN or partly numeric text gives
    // -1 and not the 0.57 still on disk.
    const Case cases[] = {
        {"0.25", "charging", 0.25f, eng::BatteryStatus::Charging},
        {"1", "discharging", 1.0f, eng::BatteryStatus::Discharging},
        {"7", "full", 1.0f, eng::BatteryStatus::Full},
        {"-3", "notCharging", -1.0f, eng::BatteryStatus::NotCharging},
        {"nan", "sideways", -1.0f, eng::BatteryStatus::Unknown},
        {"0.5x", "", -1.0f, eng::BatteryStatus::NotCharging},  // an empty status falls back to the machine
    };
    for (const Case& c : cases) {
        m_Config.Set("batteryLevel", c.level);
        m_Config.Set("batteryStatus", c.status);
        EXPECT_FLOAT_EQ(device.BatteryLevel(), c.expectedLevel) << c.level;
        EXPECT_EQ(device.GetBatteryStatus(), c.expectedStatus) << c.status;
    }
}

TEST_F(DeviceServicesTest, SafeAreaIsTheWholeScreenUnlessAValidRectangleIsGiven) {
    eng::LocalDevice device(&m_Config);
    eng::testing::LogCapture logs;
    const eng::Rect whole{0, 0, 1280, 720};
    struct Case {
        const char* value;
        eng::Rect expected;
    };
    // 90 + 1100 = 1190 fits within 1280 and is accepted; a width of 2000 does not fit, so the
    // whole screen is expected.
    const Case cases[] = {
        {"", whole},          {"90,0,1100,720", {90, 0, 1100, 720}},
        {"90,0,1100", whole}, {"0,0,2000,720", whole},
        {"a,b,c,d", whole},   {"-1,0,100,100", whole},
    };
    for (const Case& c : cases) {
        m_Config.Set("safeArea", c.value);
        EXPECT_EQ(device.SafeArea(), c.expected) << c.value;
    }
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "the whole screen is used"));
}

TEST_F(DeviceServicesTest, VibrationIsNotSupportedUnlessTheDeviceHasAVibrator) {
    eng::LocalDevice device(&m_Config);
    eng::testing::LogCapture logs;
    EXPECT_FALSE(device.Vibrate());
    EXPECT_TRUE(logs.Contains("not supported"));
    m_Config.Set("vibration", "on");
    EXPECT_TRUE(device.Vibrate());
    // The count is 1 after two calls because the refused one is not counted.
    EXPECT_EQ(device.VibrationCount(), 1);
}

}  // namespace
