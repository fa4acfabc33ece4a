/*
 * Checks that records holding only an id or a text key resolve it through the table manager, and
 * what they give when nothing is found. Rows and flags are set on m_Data first, since the records
 * look there when asked.
 */
#include "client/data/NCardData.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NPostSenderData.h"
#include "client/data/NTutoData.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace {

class OtherRecordsTest : public testsupport::TableFixture {};

TEST_F(OtherRecordsTest, CutScenePathsComeFromTheStringTable) {
    m_Bundle.reset();  // the sample pack's string table
    m_Data->LoadXmlList();
    NCutSceneData scene;
    scene.m_ScenePathId = 41;
    NCutSceneData::NCutText text;
    // No string is expected under this id, so the voice path comes back empty.
    text.m_VoicePath = 9999;
    text.m_Text = "Cut_Text_1";
    EXPECT_EQ(scene.GetScenePath(), m_Data->FindStringDataMap(41));
    // Without this check, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(scene.GetScenePath().empty());
    EXPECT_EQ(text.GetVoicePath(), "");
    EXPECT_EQ(text.GetCutTextNS(), "Cut_Text_1");
}

TEST_F(OtherRecordsTest, DefenceToolsAndGuildSkillsResolveTheirRows) {
    NCardData card;
    card.m_CardIndex = 1001;
    card.m_CardGroup = 3;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {card}, &NCardData::m_CardIndex);
    NInvadeDefenceToolData tool;
    tool.m_CardIndex = 1001;
    EXPECT_EQ(tool.CardGroup(), 3);
    EXPECT_EQ(tool.CardData()->m_CardIndex, 1001);
    // An id without a card row gives group 0 and a null card.
    tool.m_CardIndex = 4242;
    EXPECT_EQ(tool.CardGroup(), 0);
    EXPECT_FALSE(tool.CardData());

    NGuildSkillData skill;
    skill.m_Buff = 3999;
    // Marking the empty buff table as loaded makes the lookup of 3999 a plain miss.
    m_Data->m_BuffDataLoad = true;
    EXPECT_FALSE(skill.GetBuffData());

    NTutoData tuto;
    EXPECT_EQ(tuto.GetTutoNameNS(), "");
    tuto.m_TutoNameNs = "Tuto_Name_1";
    EXPECT_EQ(tuto.GetTutoNameNS(), "Tuto_Name_1");
}

}  // namespace
