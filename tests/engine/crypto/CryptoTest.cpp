#include "engine/crypto/Aes256.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using eng::Aes256;
using eng::Base64;
using eng::Digest;

namespace {

// Key and IV are texts whose UTF-8 bytes are 32 and 16 long; the vectors come from `openssl enc
// -aes-256-cbc`.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

TEST(DigestTest, KnownVectors) {
    struct Case {
        std::string_view input;
        std::string_view md5;
        std::string_view sha256;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Digest::Md5Hex(c.input), c.md5) << c.input;
        EXPECT_EQ(Digest::Sha256Hex(c.input), c.sha256) << c.input;
    }
}

TEST(DigestTest, HmacSha256KnownVectorsAndConstantTimeCompare) {
    auto hex = [](std::string_view bytes) {
        std::string out;
        for (unsigned char c : bytes) {
            out += "0123456789abcdef"[c >> 4];
            out += "0123456789abcdef"[c & 15];
        }
        return out;
    };
    // RFC 4231, test cases 1 and 2.
    EXPECT_EQ(hex(Digest::HmacSha256(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(hex(Digest::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(Digest::ConstantTimeEquals("abc", "abc"));
    EXPECT_TRUE(Digest::ConstantTimeEquals("", ""));
    EXPECT_FALSE(Digest::ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(Digest::ConstantTimeEquals("abc", "ab"));
}

TEST(Base64Test, EncodesAndDecodesStandardVectors) {
    struct Case {
        std::string_view plain;
        std::string_view encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"},
                          {"\xfb\xff", "+/8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
        auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(*decoded, c.plain);
    }
}

TEST(Base64Test, MalformedTextFails) {
    for (std::string_view bad : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "Zm 9v", "-_8=", "=Zm9"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(Aes256Test, MatchesOpensslVectors) {
    struct Case {
        std::string_view plain;
        std::string_view cipher;
    };
    const Case cases[] = {
        // Empty text is one padding block: 16 cipher bytes, 24 characters.
        {"", "BJiXSBVu/WANms7iJn3Mww=="},
        {"hello", "Q2nyUtEfyLk1S2lwg4e9gQ=="},
        // Exactly one block of plain text gains a full padding block.
        {"0123456789abcdef", "9E7Ti56IJCxF5VJXx8nSST3ybvJT3meXJ3GJaofiI4I="},
        {"{\"ret_code\":0,\"nick\":\"\xed\x95\x9c\"}", "TFtoSLMDejhiMnXSG2O8Wg8Ps/E2RCXYbknJcGdisPY="},
    };
    for (const Case& c : cases) {
        auto cipher = Aes256::EncryptText(c.plain, kKey, kIv);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(*cipher, c.cipher);
        auto plain = Aes256::DecryptText(c.cipher, kKey, kIv);
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(*plain, c.plain);
        // Deciphering and enciphering again reproduces the original text.
        EXPECT_EQ(Aes256::EncryptText(*plain, kKey, kIv), c.cipher);
    }
}

TEST(Aes256Test, DecipheredTextLosesEveryNul) {
    std::string plain("a\0b\0", 4);
    auto cipher = Aes256::EncryptText(plain, kKey, kIv);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Aes256::DecryptText(*cipher, kKey, kIv), "ab");
}

TEST(Aes256Test, InvalidUtf8BecomesReplacementCharacters) {
    auto cipher = Aes256::EncryptText("ok\xff\xc3", kKey, kIv);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Aes256::DecryptText(*cipher, kKey, kIv), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Aes256Test, BadInputFailsWithoutCrashing) {
    const std::string wrongKey = "ffffffffffffffffffffffffffffffff";
    struct Case {
        std::string_view input;
        std::string_view key;
        std::string_view iv;
    };
    const Case cases[] = {
        {"Q2nyUtEfyLk1S2lwg4e9gQ==", wrongKey, kIv},                  // wrong key: the padding does not check
        {"not base64!", kKey, kIv},                                   // not Base64
        {"Zm9vYmFy", kKey, kIv},                                      // not a whole block
        {"", kKey, kIv},                                              // no block at all
        {"Q2nyUtEfyLk1S2lwg4e9gQ==", kKey.substr(0, 31), kIv},        // short key
        {"Q2nyUtEfyLk1S2lwg4e9gQ==", kKey, "short"},                  // short IV
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", kKey, kIv},  // garbage blocks
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Aes256::DecryptText(c.input, c.key, c.iv).has_value()) << c.input;
    }
    EXPECT_FALSE(Aes256::EncryptText("x", kKey.substr(0, 16), kIv).has_value());
}

TEST(SecureRandomTest, UuidsAreVersionFourLowerCaseAndDistinct) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        std::string id = eng::SecureRandom::Uuid();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_EQ(eng::SecureRandom::Bytes(32).size(), 32u);
    EXPECT_NE(eng::SecureRandom::Bytes(16), eng::SecureRandom::Bytes(16));
}

}  // namespace
