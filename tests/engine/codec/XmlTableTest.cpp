/*
 * Feeds short XML texts to eng::XmlTable and checks what the walk over their rows yields. Parse
 * gives back a table or nothing; Root then hands out rows one at a time, and the cells inside a
 * row are reached by name through Child. Rows are read as the walk gets to them, so a fault inside
 * them shows up late: the walk ends early, and Finish, called last, returns false with the reason
 * in Error.
 */
#include "engine/codec/XmlTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the names into strings of its own, so the list does not depend on the table once the walk
// has moved on. Given the root, it walks the rows and so uses up the walk; given a row, it lists
// the cells, which can still be looked up afterwards.
std::vector<std::string> Names(const eng::XmlTable::Node& node) {
    std::vector<std::string> names;
    for (eng::XmlTable::Node child : node) {
        names.emplace_back(child.Name());
    }
    return names;
}

TEST(XmlTableTest, RowsAndCellsWithTheirTextAndLines) {
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(
        "<?xml version=\"1.0\"?>\n<!-- before -->\n<Root>\n  <!-- a comment is no row -->\n  <Row a=\"1\" "
        "b='x>y'>\n"
        "    <id> 7 </id><name>Knight &amp; Squire &#x41;&#66;</name><empty/><blank>   </blank>\n"
        "  </Row>\n  stray text <Other><cell><![CDATA[<raw> & ]]>tail</cell></Other><Last/>\n</Root>\n<!-- "
        "after -->");
    ASSERT_TRUE(table);
    eng::XmlTable::Node root = table->Root();
    // Reaching the root means the XML declaration and the comment before it were passed over.
    EXPECT_EQ(root.Name(), "Root");
    eng::XmlTable::Node row = root.FirstChild();
    EXPECT_EQ(row.Name(), "Row");
    // Lines count from 1 and include the skipped ones: declaration 1, first comment 2, Root 3,
    // inner comment 4, Row 5. The '>' inside the quoted b attribute must not end the tag.
    EXPECT_EQ(row.Line(), 5u);
    EXPECT_EQ(Names(row), (std::vector<std::string>{"id", "name", "empty", "blank"}));
    // Spaces around real text are kept; the blank cell below gives an empty text because it holds
    // nothing else.
    EXPECT_EQ(row.Child("id").Text(), " 7 ");
    // The three kinds of reference in one text: a named entity, hexadecimal 41 for A and decimal
    // 66 for B.
    EXPECT_EQ(row.Child("name").Text(), "Knight & Squire AB");
    EXPECT_EQ(row.Child("empty").Text(), "");
    EXPECT_EQ(row.Child("blank").Text(), "");  // white space alone is no text
    EXPECT_FALSE(row.Child("missing"));
    EXPECT_EQ(row.Child("name").Line(), 6u);

    eng::XmlTable::Node other = row.Next();  // the walk moves on: the next row is read now
    EXPECT_EQ(other.Name(), "Other");
    // CDATA content is taken as it stands, so <raw> opens no element and the bare & is no fault,
    // and the plain text after it is appended.
    EXPECT_EQ(other.Child("cell").Text(), "<raw> & tail");
    EXPECT_EQ(other.Text(), "<raw> & tail");  // all text inside, joined
    eng::XmlTable::Node last = other.Next();
    EXPECT_EQ(last.Name(), "Last");
    EXPECT_FALSE(last.HasChildren());
    EXPECT_FALSE(last.Next());
    // Finish also covers what follows the last row: the root's end tag and the trailing comment.
    EXPECT_TRUE(table->Finish());
}

TEST(XmlTableTest, TheWalkReadsEveryRowOnceInDocumentOrder) {
    std::optional<eng::XmlTable> table =
        eng::XmlTable::ParseView("<r><k>1</k><k>2</k><j/><k><x>3</x></k></r>");
    ASSERT_TRUE(table);
    std::string texts;
    for (eng::XmlTable::Node row : table->Root()) {
        texts += std::string(row.Name()) + "=" + std::string(row.Text()) + ";";
    }
    // The j row has no text and still counts as a row; the last k gets its 3 from the nested x.
    EXPECT_EQ(texts, "k=1;k=2;j=;k=3;");
    EXPECT_TRUE(table->Finish());

    std::optional<eng::XmlTable> empty = eng::XmlTable::Parse("<?xml version=\"1.0\"?><Root/>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(Names(empty->Root()).empty());
    EXPECT_TRUE(empty->Finish());
}

TEST(XmlTableTest, LineBreaksAndCharacterReferencesDecode) {
    std::optional<eng::XmlTable> table =
        eng::XmlTable::Parse("<r><row><a>x\r\ny\rz</a><b>&#233;&#x4E2D;&#128512;</b></row></r>");
    ASSERT_TRUE(table);
    eng::XmlTable::Node row = table->Root().FirstChild();
    // Both a carriage return with a line feed and a carriage return alone become one line feed.
    EXPECT_EQ(row.Child("a").Text(), "x\ny\nz");
    // The expected bytes are UTF-8: two for U+00E9, three for U+4E2D and four for 128512, which is
    // U+1F600 and lies above the 16-bit range.
    EXPECT_EQ(row.Child("b").Text(), "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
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
        {"<a></a>text", "text outside the root element"},
        {"text<a/>", "text outside the root element"},
        {"<a><b>\n\n&nope;</b></a>", "line 3: the unknown entity &nope;"},
        {"<a><b>&#xD800;</b></a>", "a character reference out of range"},
        {"<a><b>& b</b></a>", "an '&' that starts no entity"},
        {"<a><b c=1/></a>", "an attribute value without quotes"},
        {"<a b=\"1/>", "an attribute value is not closed"},
        {"<a><!-- open</a>", "a comment is not closed"},
        {"<a><b><![CDATA[x</b></a>", "a CDATA section is not closed"},
        {"<!DOCTYPE a [<!ENTITY x 'y'>]><a/>", "internal subset"},
    };
    // A fault may be found by Parse, which then returns nothing and fills error, or later in the
    // rows, where the table keeps it. The loop takes either way and compares the message it got.
    for (const Case& c : cases) {
        std::string error;
        std::optional<eng::XmlTable> table = eng::XmlTable::Parse(c.text, &error);
        if (table) {
            // The fault lies in the rows: the walk stops there and Finish reports it.
            EXPECT_FALSE(table->Finish()) << c.text;
            error = table->Error();
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
    // The length is given because a string built from the literal alone would end at the NUL. The
    // 17 characters are 6 for the start tags, 3 for x, NUL and y, and 8 for the end tags.
    std::optional<eng::XmlTable> nul = eng::XmlTable::Parse(std::string("<a><b>x\0y</b></a>", 17));
    ASSERT_TRUE(nul);
    EXPECT_FALSE(nul->Finish());
    EXPECT_NE(nul->Error().find("a NUL character"), std::string::npos) << nul->Error();
}

TEST(XmlTableTest, AFaultEndsTheWalkAfterTheGoodRows) {
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse("<r><ok>1</ok><ok>2</ok>\n<bad></r>");
    ASSERT_TRUE(table);
    // The end tag of r arrives while bad is still open, so bad is never handed out as a row, but
    // the two rows before it are.
    EXPECT_EQ(Names(table->Root()), (std::vector<std::string>{"ok", "ok"}));
    EXPECT_FALSE(table->Finish());
    EXPECT_NE(table->Error().find("line 2:"), std::string::npos) << table->Error();
}

TEST(XmlTableTest, MovingTheTableKeepsTheWalk) {
    std::optional<eng::XmlTable> parsed = eng::XmlTable::Parse("<r><a>one</a><a>two &lt;</a></r>");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Root().FirstChild().Text(), "one");
    // The source is destroyed right after the move, so the moved table must not lean on anything
    // inside the old object. FirstChild on the root then gives the second row, not the first
    // again: the reading position came along.
    eng::XmlTable moved = std::move(*parsed);
    parsed.reset();
    EXPECT_EQ(moved.Root().FirstChild().Text(), "two <");
    EXPECT_TRUE(moved.Finish());
}

}  // namespace
