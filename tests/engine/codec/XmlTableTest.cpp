#include "engine/codec/XmlTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const eng::XmlTable::Node& node) {
    std::vector<std::string> names;
    for (eng::XmlTable::Node child : node) {
        names.emplace_back(child.Name());
    }
    return names;
}

TEST(XmlTableTest, RowsAndCellsWithTheirTextAndLines) {
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(
        "<?xml version=\"1.0\"?>\n<Root>\n  <!-- a comment is no row -->\n  <Row a=\"1\" b='x>y'>\n"
        "    <id> 7 </id><name>Knight &amp; Squire &#x41;&#66;</name><empty/><blank>   </blank>\n"
        "  </Row>\n  <Other><cell><![CDATA[<raw> & ]]>tail</cell></Other>\n</Root>\n");
    ASSERT_TRUE(table);
    eng::XmlTable::Node root = table->Root();
    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(Names(root), (std::vector<std::string>{"Row", "Other"}));
    eng::XmlTable::Node row = root.FirstChild();
    EXPECT_EQ(row.Line(), 4u);
    EXPECT_EQ(Names(row), (std::vector<std::string>{"id", "name", "empty", "blank"}));
    EXPECT_EQ(row.Child("id").Text(), " 7 ");
    EXPECT_EQ(row.Child("name").Text(), "Knight & Squire AB");
    EXPECT_EQ(row.Child("empty").Text(), "");
    EXPECT_EQ(row.Child("blank").Text(), "");  // white space alone is no text
    EXPECT_FALSE(row.Child("missing"));
    EXPECT_EQ(row.Child("name").Line(), 5u);
    EXPECT_EQ(row.Next().Child("cell").Text(), "<raw> & tail");
    // The text of an element with children is all text inside it, joined.
    EXPECT_EQ(row.Next().Text(), "<raw> & tail");
}

TEST(XmlTableTest, LineBreaksAndCharacterReferencesDecode) {
    std::optional<eng::XmlTable> table =
        eng::XmlTable::Parse("<r><a>x\r\ny\rz</a><b>&#233;&#x4E2D;&#128512;</b></r>");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Root().Child("a").Text(), "x\ny\nz");
    EXPECT_EQ(table->Root().Child("b").Text(), "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
}

TEST(XmlTableTest, RepeatedNamesAreKeptInDocumentOrder) {
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse("<r><k>1</k><k>2</k><j/><k>3</k></r>");
    ASSERT_TRUE(table);
    std::string texts;
    for (eng::XmlTable::Node child : table->Root()) {
        texts += std::string(child.Name()) + "=" + std::string(child.Text()) + ";";
    }
    EXPECT_EQ(texts, "k=1;k=2;j=;k=3;");
    EXPECT_EQ(table->Root().Child("k").Text(), "1");
}

TEST(XmlTableTest, MalformedTextsFailWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: no root element"},
        {"<a><b></a>", "line 1: the end tag </a> matches no open element"},
        {"<a>\n<b>\n", "the element <b> is not closed"},
        {"<a/><b/>", "a second root element"},
        {"text<a/>", "text outside the root element"},
        {"<a>\n\n&nope;</a>", "line 3: the unknown entity &nope;"},
        {"<a>&#xD800;</a>", "a character reference out of range"},
        {"<a>& b</a>", "an '&' that starts no entity"},
        {"<a b=1/>", "an attribute value without quotes"},
        {"<a b=\"1/>", "an attribute value is not closed"},
        {"<a><!-- open</a>", "a comment is not closed"},
        {"<a><![CDATA[x</a>", "a CDATA section is not closed"},
        {"<!DOCTYPE a [<!ENTITY x 'y'>]><a/>", "internal subset"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::string text(c.text);
        EXPECT_FALSE(eng::XmlTable::Parse(text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
    std::string error;
    EXPECT_FALSE(eng::XmlTable::Parse(std::string("<a>x\0y</a>", 10), &error));
    EXPECT_NE(error.find("a NUL character"), std::string::npos) << error;
}

TEST(XmlTableTest, MovingTheTableKeepsItsNodesValid) {
    std::optional<eng::XmlTable> parsed = eng::XmlTable::Parse("<r><a>one</a><a>two &lt;</a></r>");
    ASSERT_TRUE(parsed);
    eng::XmlTable moved = std::move(*parsed);
    parsed.reset();
    EXPECT_EQ(moved.Root().FirstChild().Next().Text(), "two <");
    EXPECT_EQ(moved.Size(), 3u);
}

}  // namespace
