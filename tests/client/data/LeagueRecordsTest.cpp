/*
 * Checks how league points turn into tiers and tier groups for the PvP, guild war and death temple
 * tables. A test puts rows straight into the manager's maps, writes a small XML table or uses the
 * sample pack, and then asks through the static lookups of NDataManager. Those lookups go through
 * the live manager instance, which the fixture holds in m_Data, so rows and path lists have to be
 * in place before the first lookup.
 */
#include "client/data/NDataManager.h"
#include "client/data/NDeathTempleRankPointData.h"
#include "client/data/NGuildWarRankPointData.h"
#include "client/data/NPvpRankPointData.h"
#include "engine/core/World.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The group is fixed to Brons whatever the tier, so rows differ only in id, cut line and tier.
NPvpRankPointData PvpRow(int id, int cutLine, Tier tier) {
    NPvpRankPointData row;
    row.m_Index = id;
    row.m_MMRP_CutLine = cutLine;
    row.m_Tier = tier;
    row.m_TierGroup = TierGroup::Brons;
    return row;
}

class LeagueRecordsTest : public testsupport::TableFixture {};

TEST_F(LeagueRecordsTest, PvpTierIsTheHighestCutLineReachedWhateverTheRowOrder) {
    std::vector<NPvpRankPointData> sorted = {PvpRow(1, 0, Tier::Brons_5), PvpRow(2, 100, Tier::Brons_4),
                                             PvpRow(3, 100, Tier::Brons_3), PvpRow(4, 250, Tier::Brons_2)};
    std::vector<NPvpRankPointData> unsorted = {sorted[3], sorted[1], sorted[2], sorted[0]};
    struct Case {
        std::uint32_t points;
        Tier tier;
    } cases[] = {{0, Tier::Brons_5}, {99, Tier::Brons_5}, {100, Tier::Brons_4}, {10000, Tier::Brons_2}};
    for (const auto& rows : {sorted, unsorted}) {
        testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap, rows,
                                  &NPvpRankPointData::m_Index);
        for (const Case& c : cases) {
            EXPECT_EQ(NDataManager::FindPvpTierByLP(c.points), c.tier) << c.points;
        }
    }
    // The reverse lookup still finds Brons_3 at 100, although the tie keeps that tier from being
    // given for any points here. A tier without a row, such as Champion, gives 0.
    EXPECT_EQ(m_Data->FindPvpLpPointForTier(Tier::Brons_3), 100);
    EXPECT_EQ(m_Data->FindPvpLpPointForTier(Tier::Champion), 0);
}

TEST_F(LeagueRecordsTest, PointsBelowEveryCutLineGiveTheDefaults) {
    // A plain signed comparison would count -10 as reached by 49 points and give Gold_1. The
    // expected None shows that a negative cut line is not reached.
    NPvpRankPointData negative = PvpRow(2, -10, Tier::Gold_1);
    testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap,
                              {PvpRow(1, 50, Tier::Brons_5), negative}, &NPvpRankPointData::m_Index);
    EXPECT_EQ(NDataManager::FindPvpTierByLP(49), Tier::None);
    // The two defaults differ: without a reached row the tier is None but the group is Brons.
    EXPECT_EQ(NDataManager::FindPvpTierGroupByLP(49), TierGroup::Brons);
    EXPECT_EQ(NDataManager::FindPvpTierByLP(50), Tier::Brons_5);
}

TEST_F(LeagueRecordsTest, WithoutATableManagerEveryTierIsTheDefault) {
    // The immediate destroy takes the manager away before the lookups run, and m_Data is cleared
    // because it would otherwise dangle.
    eng::World::DestroyImmediate(&m_Data->Owner());
    m_Data = nullptr;
    ASSERT_FALSE(NDataManager::sm_Instance);
    EXPECT_EQ(NDataManager::FindPvpTierByLP(5000), Tier::None);
    EXPECT_EQ(NDataManager::FindGuildWarTierGroupByLP(5000), TierGroup::Brons);
    EXPECT_EQ(NDataManager::FindDeathTempleTierByLP(5000), Tier::None);
}

// The sample pack's tier tables, the death temple's among them, are read by their first lookup.
TEST_F(LeagueRecordsTest, SampleTierTablesAreReadOnFirstLookup) {
    m_Bundle.reset();  // back to the sample pack
    m_Data->LoadXmlList();
    struct Case {
        std::uint32_t points;
        Tier pvp, deathTemple;
        TierGroup deathTempleGroup;
    } cases[] = {
        {0, Tier::Brons_5, Tier::Brons_5, TierGroup::Brons},
        {650, Tier::Silver_4, Tier::Silver_5, TierGroup::Silver},
        {900, Tier::Silver_1, Tier::Gold_5, TierGroup::Gold},
        {2500, Tier::Champion, Tier::Champion, TierGroup::Champion},
    };
    // The same points can give different tiers in the two tables: 900 is Silver_1 in PvP, but
    // Gold_5 in the death temple, whose Gold_5 cut line is 800.
    for (const Case& c : cases) {
        EXPECT_EQ(NDataManager::FindPvpTierByLP(c.points), c.pvp) << c.points;
        EXPECT_EQ(NDataManager::FindDeathTempleTierByLP(c.points), c.deathTemple) << c.points;
        EXPECT_EQ(NDataManager::FindDeathTempleTierGroupByLP(c.points), c.deathTempleGroup) << c.points;
    }
    EXPECT_EQ(m_Data->FindDeathTempleLpPointForTier(Tier::Gold_5), 800);
    EXPECT_EQ(m_Data->DATA_DEATHTEMPLE_RANK_POINT_MAP().Size(), 4u);
    EXPECT_TRUE(m_Data->m_DeathTempleRankPointDataLoad);
}

TEST_F(LeagueRecordsTest, TierNamesParseWithTheirLetterCase) {
    struct Case {
        const char* text;
        Tier tier;
    } cases[] = {{"Gold_1", Tier::Gold_1},
                 {"Platinum_5", Tier::Platinum_5},
                 {"Brons_5", Tier::Brons_5},
                 {"Champion", Tier::Champion},
                 {"champion", Tier::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(NDeathTempleRankPointData::StrToTier(c.text), c.tier) << c.text;
    }
    // Values rise with rank while the number in the name falls. Five tiers to a group put Gold_1,
    // the top of the third group, at 15 and Platinum_5 right after it at 16.
    EXPECT_EQ(static_cast<int>(Tier::Gold_1), 15);
    EXPECT_EQ(static_cast<int>(Tier::Platinum_5), 16);
    EXPECT_EQ(static_cast<int>(Tier::Champion), 26);
    EXPECT_TRUE(Logged("StrToTier Error, Can not find champion"));
}

// A broken death-temple table (unknown tier names, a non-numeric cut-line) loads and never crashes.
TEST_F(LeagueRecordsTest, BrokenDeathTempleTableLogsAndKeepsDefaults) {
    // The path list must be replaced before the first lookup, because that lookup reads the table.
    m_Data->m_DeathTempleRankPointDataPaths = {"bundle/xml/DeathTempleRankPoint.xml"};
    WriteTable("xml/DeathTempleRankPoint.xml",
               "<row><id>1</id><TierGroup>Bronze</TierGroup><Tier>Bronze_5</Tier><mmrPoint>0</mmrPoint></row>"
               "<row><id>2</id><TierGroup>Gold</TierGroup><Tier>Gold_5</Tier><mmrPoint>lots</mmrPoint></row>"
               "<row><id>3</id><TierGroup>Gold</TierGroup><Tier>Gold_4</Tier><mmrPoint>900</mmrPoint></row>");
    EXPECT_EQ(NDataManager::FindDeathTempleTierByLP(10), Tier::None);
    EXPECT_EQ(NDataManager::FindDeathTempleTierGroupByLP(10), TierGroup::None);
    // The bad rows ahead of it do not stop row 3 from loading: 950 is past its cut line of 900.
    EXPECT_EQ(NDataManager::FindDeathTempleTierByLP(950), Tier::Gold_4);
    EXPECT_TRUE(Logged("StrToTier Error, Can not find Bronze_5"));
}

}  // namespace
