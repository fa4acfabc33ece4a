// The chat transport's typed messages, protocol identifiers and framing.
#include "engine/rpc/RpcFrame.h"
#include "engine/rpc/RpcMessage.h"
#include "engine/rpc/RpcTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The expected 22 bytes are the values back to back, with no type marks between them. 3001 is
// 0x0BB9 and so is stored as B9 0B, and -2 becomes FE FF FF FF. The text is counted in bytes, not
// characters: "é" takes two in UTF-8, so "é!" has a count of 3, written as four bytes.
TEST(RpcMessageTest, NumbersAreLittleEndianAndTextsCarryTheirByteCount) {
    eng::RpcMessage message;
    message.Write(std::uint8_t{0xAB});
    message.Write(std::uint16_t{3001});
    message.Write(std::int32_t{-2});
    message.Write(std::int64_t{-1});
    message.Write("é!");
    EXPECT_EQ(message.Data(), (Bytes{0xAB, 0xB9, 0x0B, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0,    0,    0,    0xC3, 0xA9, '!'}));
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::string text;
    // Reads must follow the order and types of the writes, as the bytes do not tell what they
    // hold. The && chain stops at the first read that fails.
    ASSERT_TRUE(message.Read(u8) && message.Read(u16) && message.Read(i32) && message.Read(i64) &&
                message.Read(text));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(u16, 3001);
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(i64, -1);
    EXPECT_EQ(text, "é!");
    EXPECT_EQ(message.Remaining(), 0u);
}

// A failed read must consume nothing. That matters most for a text whose count can be read but
// whose body is cut short: the offset has to go back before the count, to 0.
TEST(RpcMessageTest, AShortReadFailsAndLeavesThePositionWhereItWas) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"three bytes of a 32-bit number", {1, 2, 3}},
        {"a text's count cut short", {5, 0}},
        {"a text shorter than its count", {5, 0, 0, 0, 'a', 'b'}},
        {"a text above the bound", {0x01, 0x10, 0, 0, 'a'}},
    };
    for (const Case& c : cases) {
        eng::RpcMessage message(c.bytes);
        // The last case claims 0x1001, or 4097 bytes, which is above this bound of 16. The counts
        // of 5 are within it, so those cases fail for want of bytes.
        message.SetMaxTextBytes(16);
        std::string text;
        std::int32_t number = 0;
        // Only the three-byte case is meant for the number; its size picks it out.
        const bool read = c.bytes.size() == 3 ? message.Read(number) : message.Read(text);
        EXPECT_FALSE(read) << c.name;
        EXPECT_EQ(message.ReadOffset(), 0u) << c.name;
    }
}

// The braced form may drop leading zeros, so 0xa and 0x7 must come out as 0a and 07 in the plain
// form. The refused texts are an empty one, one a digit short, one with a letter in place of a
// dash, one with seven trailing bytes instead of eight, and one with nine digits in the first
// number.
TEST(RpcGuidTest, BothWrittenFormsNameTheSameIdentifier) {
    const auto braced =
        eng::RpcGuid::Parse("{0x3ae33249,0xecc6,0x4980,{0xbc,0x5d,0x7b,0xa,0x99,0x9c,0x7,0x39}}");
    const auto plain = eng::RpcGuid::Parse("3ae33249-ecc6-4980-bc5d-7b0a999c0739");
    ASSERT_TRUE(braced && plain);
    EXPECT_EQ(*braced, *plain);
    EXPECT_EQ(braced->ToString(), "3ae33249-ecc6-4980-bc5d-7b0a999c0739");
    for (const char* bad : {"", "3ae33249-ecc6-4980-bc5d-7b0a999c073", "3ae33249xecc6-4980-bc5d-7b0a999c0739",
                            "{0x3ae33249,0xecc6,0x4980,{0xbc,0x5d,0x7b,0xa,0x99,0x9c,0x7}}",
                            "{0x3ae332491,0xecc6,0x4980,{0xbc,0x5d,0x7b,0xa,0x99,0x9c,0x7,0x39}}"}) {
        EXPECT_FALSE(eng::RpcGuid::Parse(bad)) << bad;
    }
}

TEST(RpcFrameTest, TheHelloCarriesTheIdentifierAndOnlyOurs) {
    const eng::RpcGuid guid = *eng::RpcGuid::Parse("3ae33249-ecc6-4980-bc5d-7b0a999c0739");
    Bytes hello = eng::RpcFrame::Hello(guid);
    ASSERT_EQ(hello.size(), eng::RpcFrame::kHelloBytes);
    EXPECT_EQ(eng::RpcFrame::ReadHello(hello), guid);
    // One wrong byte at the start is enough for the greeting to be refused.
    hello[0] = 'X';
    EXPECT_FALSE(eng::RpcFrame::ReadHello(hello));
    // An acceptance is a 0 byte and the number in four little-endian bytes. A refusal is a 1 byte,
    // a two-byte length and the text of the reason.
    EXPECT_EQ(eng::RpcFrame::Accept(2), (Bytes{0, 2, 0, 0, 0}));
    EXPECT_EQ(eng::RpcFrame::Refuse("no"), (Bytes{1, 2, 0, 'n', 'o'}));
}

TEST(RpcFrameTest, FramesComeWholeHoweverTheStreamIsCut) {
    const Bytes call{0xA1, 0x0F, 1, 2, 3};
    Bytes stream = eng::RpcFrame::MessageFrame(7, call);
    const Bytes taken = eng::RpcFrame::TakenFrame(9);
    const Bytes close = eng::RpcFrame::CloseFrame("bye");
    stream.insert(stream.end(), taken.begin(), taken.end());
    stream.insert(stream.end(), close.begin(), close.end());
    // The same stream arrives byte by byte, in threes that cut across frame borders, and all at
    // once.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, stream.size()}) {
        eng::RpcFrame::Splitter splitter;
        std::vector<eng::RpcFrame::Parsed> frames;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            splitter.Feed(std::span(stream).subspan(at, std::min(chunk, stream.size() - at)));
            // One feed may complete no frame or several, so the splitter is drained after each;
            // with the whole stream in one chunk, all three frames come out here.
            while (auto payload = splitter.Next()) {
                auto parsed = eng::RpcFrame::Parse(*payload);
                ASSERT_TRUE(parsed) << chunk;
                frames.push_back(*parsed);
            }
        }
        ASSERT_EQ(frames.size(), 3u) << chunk;
        EXPECT_EQ(frames[0].kind, eng::RpcFrame::Kind::Message);
        EXPECT_EQ(frames[0].number, 7u);
        EXPECT_EQ(frames[0].call, call);
        EXPECT_EQ(frames[1].kind, eng::RpcFrame::Kind::Taken);
        EXPECT_EQ(frames[1].number, 9u);
        EXPECT_EQ(frames[2].reason, "bye");
        // No bytes may be left over once the last frame is taken.
        EXPECT_FALSE(splitter.Partial());
    }
}

TEST(RpcFrameTest, ABreachOfTheFramingStopsTheStreamWithItsReason) {
    struct Case {
        const char* name;
        Bytes bytes;
        eng::RpcErrorType error;
    };
    const Case cases[] = {
        {"an empty frame", {0, 0, 0, 0}, eng::RpcErrorType::ProtocolError},
        {"a frame above the bound", {0x01, 0x01, 0, 0}, eng::RpcErrorType::FrameTooLarge},
    };
    for (const Case& c : cases) {
        // With a bound of 256, the length 0x0101, or 257, is the smallest that breaks it. The
        // error must come from the length alone, as no payload follows.
        eng::RpcFrame::Splitter splitter(256);
        splitter.Feed(c.bytes);
        EXPECT_FALSE(splitter.Next()) << c.name;
        EXPECT_EQ(splitter.Error(), c.error) << c.name;
        EXPECT_FALSE(splitter.ErrorText().empty()) << c.name;
    }
    // Payloads too short for their kind, and unknown kinds, do not read.
    for (const Bytes& payload : {Bytes{}, Bytes{1, 0, 0}, Bytes{2, 0, 0, 0}, Bytes{0x7F}}) {
        EXPECT_FALSE(eng::RpcFrame::Parse(payload));
    }
}

}  // namespace
