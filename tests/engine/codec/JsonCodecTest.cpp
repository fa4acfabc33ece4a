#include "engine/codec/JsonCodec.h"

#include <gtest/gtest.h>

namespace {

ENG_ENUM(CardKind, std::int32_t, (CardKind_None)(CardKind_Hero)(CardKind_Item, 7))

struct NetSkill {
    std::int32_t id = 0;
    std::int32_t level = 0;
    ENG_RECORD(NetSkill, ENG_FIELD(id), ENG_FIELD(level))
};

struct Header {
    std::string session_key;
    std::int32_t ret_code = 0;
    ENG_RECORD(Header, ENG_FIELD(session_key), ENG_FIELD(ret_code))
};

struct NetCard : Header {
    std::int64_t card_seq = 0;
    CardKind kind = CardKind::CardKind_None;
    CardKind named = CardKind::CardKind_None;
    bool locked = false;
    float rate = 0.0f;
    double power = 0.0;
    std::string name;
    std::vector<NetSkill> skills;
    std::map<std::string, std::int32_t> counts;
    std::map<std::int32_t, std::string> labels;
    std::optional<std::int32_t> bonus;
    eng::DateTime created;
    eng::TimeSpan playTime;
    std::int32_t loose = 0;
    std::string looseText;
    ENG_RECORD_DERIVED(NetCard, Header, ENG_FIELD(card_seq), ENG_FIELD(kind),
                       ENG_FIELD(named, eng::FieldEnumAsName), ENG_FIELD(locked), ENG_FIELD(rate),
                       ENG_FIELD(power), ENG_FIELD(name), ENG_FIELD(skills), ENG_FIELD(counts),
                       ENG_FIELD(labels), ENG_FIELD(bonus), ENG_FIELD(created), ENG_FIELD(playTime),
                       ENG_FIELD(loose, eng::FieldLenient),
                       ENG_FIELD_NAMED("loose_text", looseText, eng::FieldLenient))
};

TEST(JsonCodecTest, WritingLeavesOutDefaultsButKeepsEmptyTextsAndLists) {
    NetCard card;
    EXPECT_EQ(eng::JsonCodec::Encode(card),
              R"({"session_key":"","name":"","skills":[],"counts":{},"labels":{},"loose_text":""})");
    card.card_seq = 9'000'000'000'123;
    card.kind = CardKind::CardKind_Item;
    card.named = CardKind::CardKind_Hero;
    card.rate = 0.1f;
    card.name = "a\"b\\\n\x01\xFF";
    card.skills = {{1, 2}, {}};
    card.bonus = 0;
    card.labels[-3] = "x";
    card.playTime = eng::TimeSpan(1, 2, 3, 4);
    card.created = eng::DateTime(2024, 3, 5, 9, 8, 7, 0, eng::DateTimeKind::Utc);
    std::string text = eng::JsonCodec::Encode(card);
    EXPECT_NE(text.find(R"("card_seq":9000000000123)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("kind":7)"), std::string::npos);
    EXPECT_NE(text.find(R"("named":"CardKind_Hero")"), std::string::npos);
    EXPECT_NE(text.find(R"("rate":0.1,)"), std::string::npos);
    EXPECT_NE(text.find("\"name\":\"a\\\"b\\\\\\n\\u0001\xEF\xBF\xBD\""), std::string::npos) << text;
    EXPECT_NE(text.find(R"("skills":[{"id":1,"level":2},{}])"), std::string::npos);
    EXPECT_NE(text.find(R"("bonus":0)"), std::string::npos);  // a present optional is written even at 0
    EXPECT_NE(text.find(R"("labels":{"-3":"x"})"), std::string::npos);
    EXPECT_NE(text.find(R"("playTime":"1.02:03:04")"), std::string::npos);
    EXPECT_NE(text.find(R"("created":"2024-03-05T09:08:07Z")"), std::string::npos);

    NetCard back;
    ASSERT_TRUE(eng::JsonCodec::Decode(text, back)) << eng::JsonCodec::Decode(text, back).message;
    EXPECT_EQ(back.card_seq, card.card_seq);
    EXPECT_EQ(back.named, CardKind::CardKind_Hero);
    EXPECT_EQ(back.rate, 0.1f);
    EXPECT_EQ(back.skills.size(), 2u);
    EXPECT_EQ(back.bonus, 0);
    EXPECT_EQ(back.labels.at(-3), "x");
    EXPECT_EQ(back.playTime, card.playTime);
    EXPECT_EQ(back.created, card.created);
    EXPECT_EQ(eng::JsonCodec::Encode(back), text);
}

TEST(JsonCodecTest, ReadingToleratesMissingUnknownAndLenientMembers) {
    NetCard card;
    auto result = eng::JsonCodec::Decode(
        R"({"ret_code":3,"extra":{"deep":[1,{"x":null}]},"named":"cardkind_item","kind":"1","bonus":null,)"
        R"("loose":"42","loose_text":12.50,"power":1e2,"card_seq":5.0})",
        card);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(card.ret_code, 3);
    EXPECT_EQ(card.named, CardKind::CardKind_Item);
    EXPECT_EQ(card.kind, CardKind::CardKind_Hero);
    EXPECT_FALSE(card.bonus.has_value());
    EXPECT_EQ(card.loose, 42);
    EXPECT_EQ(card.looseText, "12.50");
    EXPECT_EQ(card.power, 100.0);
    EXPECT_EQ(card.card_seq, 5);
}

TEST(JsonCodecTest, BadInputFailsWithThePathAndLeavesTheRecordUntouched) {
    struct Case {
        std::string text;
        const char* inMessage;
    };
    std::string deep(10000, '[');
    const Case cases[] = {
        {"", "malformed"},
        {R"({"name":"abc)", "malformed"},
        {R"({"name":1})", "$.name: expected a text"},
        {R"({"skills":[{"id":1},{"id":"x"}]})", "$.skills[1].id: expected an integer"},
        {R"({"skills":{}})", "$.skills: expected an array"},
        {R"({"ret_code":2147483648})", "$.ret_code: number out of range"},
        {R"({"card_seq":123456789012345678901234567890})", "$.card_seq: number out of range"},
        {R"({"rate":1e300})", "$.rate: number out of range"},
        {R"({"loose":"12x"})", "$.loose: not an integer"},
        {R"({"kind":"CardKind_Nope"})", "$.kind: unknown enumeration value"},
        {R"({"labels":{"a":"x"}})", "map key is not an integer"},
        {R"({"playTime":"25:00:00"})", "$.playTime: not a time span"},
        {R"({"created":"yesterday"})", "$.created: not a date"},
        {"{\"name\":\"\xFF\"}", "malformed"},
        {R"({"extra":)" + deep, "nesting deeper"},
        {"[1,2]", "$: expected an object"},
        {R"({"name":"a"} trailing)", "malformed"},
    };
    for (const Case& c : cases) {
        NetCard card;
        card.name = "kept";
        eng::CodecResult result = eng::JsonCodec::Decode(c.text, card);
        EXPECT_FALSE(result) << c.text.substr(0, 60);
        EXPECT_NE(result.message.find(c.inMessage), std::string::npos) << result.message;
        EXPECT_EQ(card.name, "kept");
    }
}

TEST(JsonCodecTest, TopLevelListsAndMapsDecode) {
    std::vector<NetSkill> skills;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"([{"id":1},{"id":2,"level":3}])", skills));
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[1].level, 3);
    std::map<std::uint64_t, std::vector<std::int32_t>> table;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"18446744073709551615":[1,2]})", table));
    EXPECT_EQ(table.begin()->first, 18446744073709551615ULL);
    EXPECT_FALSE(eng::JsonCodec::Decode(R"({"-1":[]})", table));
}

}  // namespace
