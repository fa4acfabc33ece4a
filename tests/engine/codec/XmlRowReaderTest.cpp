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

}  // namespace
