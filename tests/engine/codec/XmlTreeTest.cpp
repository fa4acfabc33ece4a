/*
 * Checks the depth limit of eng::XmlTree::Parse with generated texts. Nested builds a text of a
 * chosen depth, which must be read up to kMaxDepth and refused with a message beyond it, while a
 * wide but shallow text must pass.
 */
#include "engine/codec/XmlTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The root counts as depth 1: Nested(2) gives <a><a></a></a>. All start tags come first, so the
// full depth is reached before anything closes.
std::string Nested(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) {
        text += "<a>";
    }
    for (std::size_t i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text;
}

TEST(XmlTreeTest, NestingIsBoundedAndADeepFileIsRefusedNotRecursedInto) {
    struct Case {
        std::size_t depth;
        bool read;
    } cases[] = {{1, true},
                 {eng::XmlTree::kMaxDepth, true},
                 {eng::XmlTree::kMaxDepth + 1, false},
                 // Deep enough to overflow the stack of a recursive reader, release build included.
                 {300000, false}};
    for (const Case& c : cases) {
        std::string error;
        std::optional<eng::XmlTree> tree = eng::XmlTree::Parse(Nested(c.depth), &error);
        EXPECT_EQ(tree.has_value(), c.read) << c.depth;
        if (!c.read) {
            EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
        }
    }
    // Width is no depth: many siblings under one root read.
    std::string wide = "<r>";
    // 1000 siblings are far more than the depth limit, so a reader that counted elements without
    // counting down at their end tags would refuse this text.
    for (int i = 0; i < 1000; ++i) {
        wide += "<b x=\"1\">t</b>";
    }
    wide += "</r>";
    std::optional<eng::XmlTree> tree = eng::XmlTree::Parse(wide);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->children.size(), 1000u);
    EXPECT_EQ(tree->children.back().text, "t");
}

}  // namespace
