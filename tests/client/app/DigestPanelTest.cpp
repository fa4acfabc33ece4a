/*
 * Checks that the digest panel shows, label by label, the MD5 text of the tables named in the
 * check list, in the list's order. A test writes its files first and then opens the panel, whose
 * label texts are compared as one vector against the full label count.
 */
#include "client/app/NGameOptionGui.h"
#include "client/app/NPanelMd5Gui.h"
#include "engine/core/Templates.h"
#include "engine/crypto/Digest.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The staff's digest panel, built from its template over a check list of the test's own.
class DigestPanelTest : public testsupport::TableFixture {
protected:
    NPanelMd5Gui* Open() {
        NPanelMd5Gui::RegisterTemplate();
        eng::SceneObject* panel = eng::Templates::Instantiate(NGameOptionGui::kMd5PrefabPath, nullptr);
        eng::testing::RunFrames(1);
        return panel ? panel->GetComponent<NPanelMd5Gui>() : nullptr;
    }
    static std::vector<std::string> Texts(const NPanelMd5Gui& panel) {
        std::vector<std::string> texts;
        for (const auto& label : panel.m_TxMD5List) {
            // A missing label reads as "?", so it cannot pass for an empty one.
            texts.push_back(label ? label->Text() : "?");
        }
        return texts;
    }
};

TEST_F(DigestPanelTest, EachLabelShowsTheDigestOfOneTableInTheListsOrder) {
    WriteFile("xml/A.xml", "<A/>");
    WriteFile("xml/B.xml", "<B/>");
    // The list names B before A, so labels sorted by name would fail. Its paths start with
    // bundle/, while the files are written without that part.
    WriteTable("xml/xmlCheckLoadingList.xml", "<path>bundle/xml/B.xml</path><path>bundle/xml/A.xml</path>");
    NPanelMd5Gui* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_TxMD5List.size(), static_cast<std::size_t>(NPanelMd5Gui::kLabels));
    std::vector<std::string> expected(NPanelMd5Gui::kLabels);
    expected[0] = eng::Digest::Md5Hex("<B/>");
    expected[1] = eng::Digest::Md5Hex("<A/>");
    EXPECT_EQ(Texts(*panel), expected);
}

TEST_F(DigestPanelTest, WithoutACheckListTheLabelsStayEmpty) {
    NPanelMd5Gui* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Texts(*panel), std::vector<std::string>(NPanelMd5Gui::kLabels));
}

}  // namespace
