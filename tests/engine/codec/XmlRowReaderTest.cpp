#include "engine/codec/JsonCodec.h"
#include "engine/codec/XmlRowReader.h"

#include <gtest/gtest.h>

namespace {

ENG_ENUM(Grade, std::int32_t, (Grade_None)(Grade_Rare, 3))

struct RowRecord {
    std::int32_t id = 0;
    std::string name;
    Grade grade = Grade::Grade_None;
    std::int64_t hp = 0;
    float rate = 0.0f;
    bool open = false;
    std::vector<std::int32_t> drops;
    ENG_RECORD(RowRecord, ENG_FIELD(id), ENG_FIELD(name), ENG_FIELD(grade), ENG_FIELD(hp), ENG_FIELD(rate),
               ENG_FIELD(open), ENG_FIELD(drops))
};

TEST(XmlRowReaderTest, ReadsRowsAndReportsBadOnesByRowAndField) {
    const char* text = R"(<Table>
        <Row><id>5</id><name>a &amp; b</name><grade>Grade_Rare</grade><hp>9000000000</hp><rate>0.5</rate>
             <open>True</open><drops><i>1</i><i>2</i></drops><unknown>x</unknown></Row>
        <Row><id>six</id><name>bad</name></Row>
        <Row><id>7</id><grade>Nope</grade></Row>
        <Row><id></id><name></name></Row>
    </Table>)";
    std::vector<RowRecord> rows;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::XmlRowReader::ReadText(text, rows, &errors));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_EQ(rows[0].name, "a & b");
    EXPECT_EQ(rows[0].grade, Grade::Grade_Rare);
    EXPECT_EQ(rows[0].hp, 9000000000);
    EXPECT_TRUE(rows[0].open);
    EXPECT_EQ(rows[0].drops, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(rows[1].id, 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("row 2 (Row) field id"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("row 3 (Row) field grade"), std::string::npos) << errors[1];
}

TEST(XmlRowReaderTest, MalformedDocumentsFail) {
    const char* cases[] = {"", "<Table><Row><id>1</id></Table>", "<Table><Row><id>1</id></Row>", "not xml"};
    for (const char* text : cases) {
        std::vector<RowRecord> rows;
        eng::CodecResult result = eng::XmlRowReader::ReadText(text, rows, nullptr);
        EXPECT_FALSE(result) << text;
        EXPECT_FALSE(result.message.empty());
        EXPECT_TRUE(rows.empty());
    }
    std::vector<RowRecord> rows;
    EXPECT_FALSE(eng::XmlRowReader::ReadFile("/nonexistent/table.xml", rows, nullptr));
}

struct NumberRow {
    std::int8_t small = 0;
    std::int64_t wide = 0;
    std::uint64_t count = 0;
    double real = 0;
    ENG_RECORD(NumberRow, ENG_FIELD(small), ENG_FIELD(wide), ENG_FIELD(count), ENG_FIELD(real))
};

TEST(XmlRowReaderTest, NumbersReadAtTheirLimitsAndFaultsAreReported) {
    struct Case {
        const char* field;
        const char* cell;
        bool ok;
    };
    const Case cases[] = {
        {"small", "-128", true},
        {"small", "127", true},
        {"small", "-129", false},
        {"small", "128", false},
        {"small", " 5 ", true},
        {"small", "+7", true},
        {"small", "-", false},
        {"small", "5x", false},
        {"wide", "9223372036854775807", true},
        {"wide", "-9223372036854775808", true},
        {"wide", "9223372036854775808", false},
        {"wide", "-9223372036854775809", false},
        {"count", "18446744073709551615", true},
        {"count", "18446744073709551616", false},
        {"count", "-1", false},
        {"real", "1e3", true},
        {"real", "-0.5", true},
        {"real", "inf", false},
        {"real", "1.", true},
        {"real", "1e999", false},
    };
    for (const Case& c : cases) {
        std::string text = std::string("<T><R><") + c.field + ">" + c.cell + "</" + c.field + "></R></T>";
        std::vector<NumberRow> rows;
        std::vector<std::string> errors;
        ASSERT_TRUE(eng::XmlRowReader::ReadText(text, rows, &errors));
        EXPECT_EQ(rows.size(), c.ok ? 1u : 0u) << c.cell;
        if (!c.ok) {
            ASSERT_EQ(errors.size(), 1u) << c.cell;
            EXPECT_NE(errors[0].find(std::string("row 1 (R) field ") + c.field + ": "), std::string::npos)
                << errors[0];
            EXPECT_NE(errors[0].find(std::string("\"") + c.cell + "\""), std::string::npos) << errors[0];
        }
    }
    std::vector<NumberRow> rows;
    ASSERT_TRUE(
        eng::XmlRowReader::ReadText("<T><R><small>-128</small><wide>-9223372036854775808</wide>"
                                    "<count>18446744073709551615</count><real>1e3</real></R></T>",
                                    rows, nullptr));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].small, -128);
    EXPECT_EQ(rows[0].wide, INT64_MIN);
    EXPECT_EQ(rows[0].count, UINT64_MAX);
    EXPECT_EQ(rows[0].real, 1000.0);
}

struct Drop {
    std::int32_t id = 0;
    ENG_RECORD(Drop, ENG_FIELD(id))
};
struct Reward {
    std::vector<Drop> items;
    std::vector<std::vector<std::int32_t>> grid;
    ENG_RECORD(Reward, ENG_FIELD(items), ENG_FIELD(grid))
};
struct RewardRow {
    Reward reward;
    ENG_RECORD(RewardRow, ENG_FIELD(reward))
};

TEST(XmlRowReaderTest, NestedFaultsNameTheirMemberPath) {
    const char* text = R"(<T>
        <R><reward><items><i><id>1</id></i><i><id>x</id></i></items></reward></R>
        <R><reward><grid><l><v>1</v></l><l><v>2</v><v>y</v></l></grid></reward></R>
        <R><reward><items><i><id>3</id></i></items><grid><l><v>4</v></l></grid></reward></R>
    </T>)";
    std::vector<RewardRow> rows;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::XmlRowReader::ReadText(text, rows, &errors));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].reward.items[0].id, 3);
    EXPECT_EQ(rows[0].reward.grid, (std::vector<std::vector<std::int32_t>>{{4}}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "row 1 (R) field reward.items[1].id: not an integer in range: \"x\"");
    EXPECT_EQ(errors[1], "row 2 (R) field reward.grid[1][1]: not an integer in range: \"y\"");
}

}  // namespace

namespace {

struct ScalarRow {
    std::int32_t id = 0;
    std::string name;
    Grade grade = Grade::Grade_None;
    std::int64_t hp = 0;
    double rate = 0.0;
    bool open = false;
    ENG_RECORD(ScalarRow, ENG_FIELD(id), ENG_FIELD(name), ENG_FIELD(grade), ENG_FIELD(hp), ENG_FIELD(rate),
               ENG_FIELD(open))
};

struct Outcome {
    bool ok;
    std::string message;
    std::string rows;
    std::vector<std::string> errors;
};

Outcome Read(const std::string& text) {
    std::vector<ScalarRow> rows(1);  // rows already there stay, whichever road reads the text
    rows[0].id = 99;
    std::vector<std::string> errors;
    eng::CodecResult result = eng::XmlRowReader::ReadText(text, rows, &errors);
    return {static_cast<bool>(result), result.message, eng::JsonCodec::Encode(rows), errors};
}

// Plain table files are read by one scan of the text; anything else goes through the document tree. A
// comment after the root's start tag sends a text down the tree road, so every case is read both ways.
TEST(XmlRowReaderTest, PlainTextIsReadAsTheDocumentTreeReadsIt) {
    const char* bodies[] = {
        "<Row><id>1</id><name>Kim</name><grade>Grade_Rare</grade><hp>-9000000000</hp><rate>0.25</rate>"
        "<open>True</open></Row><Row><id>2</id></Row>",
        "\n  <Row>\n    <id> 3 </id>\n    <name>  </name>\n    <rate>1e3</rate>\n  </Row>\n",
        "<Row><name/><id>4</id><id>5</id><unknown>x</unknown></Row>",
        "<Row><open>1</open><grade>3</grade></Row><Row></Row>",
        "<Row><id>six</id></Row><Row><id>7</id><grade>Nope</grade></Row><Row><id>8</id></Row>",
        "<Row><id>99999999999</id></Row>",
        "<Row><unknown><nested>1</nested></unknown><id>9</id></Row>",
        "<Row><id>1</id></Row>trailing",
        "<Row><id>1</id>",
        "<Row><id>1</id></Wrong>",
        "<Row><hp>1</hp><rate>2</rate><id>3</id></Row><Row><hp>4</hp><id>5</id><rate>6</rate></Row>"
        "<Row><rate>7</rate><hp>8</hp><id>9</id><hp>10</hp></Row>",
        "<Row><idx>1</idx><id>2</id><nam>3</nam><name>4</name><name >5</name></Row>",
        "<Row><id>1</id><name>2</name></Row><Row><id>3</id><i>4</i><name/></Row>",
        "<Row><id>10</id><name>Kim &amp; Lee</name></Row>",
        "<Row><id>11</id><name>Kim</name></Row>\r\n<Row><id>12</id></Row>",
        "<Row><id>-13</id><name>line\r\nbreak</name><hp>-</hp></Row>",
        "<Row><id>14<!--x--></id></Row>",
        "",
    };
    for (const char* body : bodies) {
        std::string plain = std::string("<?xml version=\"1.0\"?><Table>") + body + "</Table>";
        std::string tree = std::string("<?xml version=\"1.0\"?><Table><!--tree-->") + body + "</Table>";
        Outcome fast = Read(plain);
        Outcome slow = Read(tree);
        EXPECT_EQ(fast.ok, slow.ok) << body;
        EXPECT_EQ(fast.rows, slow.rows) << body;
        EXPECT_EQ(fast.errors, slow.errors) << body;
        EXPECT_EQ(fast.message.empty(), slow.message.empty()) << body;
    }
}

}  // namespace
