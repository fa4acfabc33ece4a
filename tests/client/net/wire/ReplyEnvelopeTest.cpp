#include "client/net/session/NetProxyBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ReplyEnvelopeTest, DirectScanAndDecoderReadTheSameText) {
    struct Case {
        const char* reply;
        std::optional<std::string> data;  // nothing: the wrapper is refused
    };
    const Case cases[] = {
        {R"({"Data":"q+/w=="})", "q+/w=="},
        {" \r\n{ \"Data\" :\t\"ab\" }\n", "ab"},
        {R"({"Data":""})", ""},
        // Forms the scan leaves to the decoder.
        {R"({"Data":"q+\/w=="})", "q+/w=="},
        {R"({"ret":1,"Data":"ab"})", "ab"},
        {R"({"Data":"ab","x":2})", "ab"},
        {"{\"Data\":\"caf\xc3\xa9\"}", "caf\xc3\xa9"},
        {R"({})", ""},
        // Refused.
        {R"({"Data":"ab")", std::nullopt},
        {R"({"Data":"ab"} trailing)", std::nullopt},
        {R"({"Data":"ab)", std::nullopt},
        {"<html>not a reply", std::nullopt},
        {"{\"Data\":\"a\x01\"}", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string storage;
        std::string error;
        std::optional<std::string_view> data = NetProxyBase::EnvelopeData(c.reply, storage, error);
        ASSERT_EQ(data.has_value(), c.data.has_value()) << c.reply;
        if (data) {
            EXPECT_EQ(std::string(*data), *c.data) << c.reply;
        } else {
            EXPECT_FALSE(error.empty()) << c.reply;
        }
    }
}
