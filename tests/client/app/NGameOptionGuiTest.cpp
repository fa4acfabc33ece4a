/*
 * Checks the web addresses built for the support, coupon and help pages. Values put into a query
 * have to be percent-encoded, and personal values and session keys must stay out of the log, which
 * the fixture gathers into one string.
 */
#include "client/app/NGameOptionGui.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OptionPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Listener = eng::Log::AddListener([this](eng::LogLevel, std::string_view text) { m_Log += text; });
    }
    void TearDown() override {
        eng::Log::RemoveListener(m_Listener);
        // The last test changes this static host, so it is put back for whatever runs next.
        NGameOptionGui::sm_HelpHost = "https://help.example.invalid";
    }
    std::string m_Log;
    int m_Listener = 0;
};

TEST_F(OptionPagesTest, QueryValuesArePercentEncoded) {
    struct Case {
        const char* value;
        const char* encoded;
    };
    // Letters, digits and "-._~" pass unchanged; each other byte becomes a percent sign and two
    // hex digits, so the three-byte syllable yields three groups.
    const Case cases[] = {{"abc-._~09", "abc-._~09"}, {"a b", "a%20b"},    {"k&x=1", "k%26x%3D1"},
                          {"?#/+", "%3F%23%2F%2B"},   {"닉", "%EB%8B%89"}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(NGameOptionGui::EncodeQueryValue(c.value), c.encoded) << c.value;
    }
}

TEST_F(OptionPagesTest, ServiceCenterAddressEncodesEveryValueAndTheLogIsRedacted) {
    std::string url =
        NGameOptionGui::QueryServiceCenterUrl(true, 51, "1234", "Bob&Co", "Pixel 7", "1.2", "Android 14", 1);
    // An unencoded "&" in the nickname would begin a new parameter. Spaces in the device and
    // system names appear as underscores, not as "%20".
    EXPECT_EQ(url,
              "https://cs.example.invalid/Ostrel/faq/topFaq.jsp?game_name=51&user_app_id=1234&user_nickname="
              "Bob%26Co&device_info=Pixel_7&game_ver=1.2&os_ver=Android_14&platform=1");
    EXPECT_NE(m_Log.find("QueryServiceCenter="), std::string::npos);
    // The address is logged under its label, but without these values.
    for (const char* secret : {"1234", "Bob", "Pixel"}) {
        EXPECT_EQ(m_Log.find(secret), std::string::npos) << secret;
    }
    // The flag picks the live or the test host.
    EXPECT_TRUE(NGameOptionGui::QueryServiceCenterUrl(false, 51, "", "", "", "", "", 0)
                    .starts_with("https://cs-test.example.invalid/"));
}

TEST_F(OptionPagesTest, SessionKeyPagesEncodeTheKeyUseHttpsAndNeverLogIt) {
    const std::string key = "77:k+y/=&z";
    EXPECT_EQ(NGameOptionGui::CouponPageUrl(true, "acc", key),
              "https://gift.example.invalid/gamegift?game=0&uid=acc&roleid=77%3Ak%2By%2F%3D%26z&&wtype=m");
    EXPECT_TRUE(NGameOptionGui::CouponPageUrl(false, "", key)
                    .starts_with("https://gift-test.example.invalid/eventm/"));
    EXPECT_EQ(NGameOptionGui::FaqPageUrl(key), "https://help.example.invalid/faq/?pid=77%3Ak%2By%2F%3D%26z");
    EXPECT_EQ(m_Log.find("k+y"), std::string::npos);
    // A host without https gives an empty address, so the key is never sent over a plain
    // connection.
    NGameOptionGui::sm_HelpHost = "http://help.example.invalid";
    EXPECT_EQ(NGameOptionGui::FaqPageUrl(key), "");
}

}  // namespace
