// The character panel of a chat hero link: the hero's texts and stars, the eighteen stat rows, the opening
// from a link's card index and the close.
#include "client/heroes/detail/NPanelCharDetail.h"
#include "engine/core/Log.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"
#include "tests/client/heroes/detail/StatAbility.h"

#include <string>

namespace {

using namespace detailtest;
using PanelRow = NPanelCharDetail::Row;

class PanelCharDetailTest : public DetailStageTest {
protected:
    void SetUp() override {
        DetailStageTest::SetUp();
        // Created only when the world has none, so tests that run one after another do not pile up
        // cameras of the same name.
        if (!eng::World::Get().Find("UI Camera")) {
            eng::SceneObject::Create("UI Camera");
        }
    }
    // Instantiates the template directly instead of going through OpenChatCardDetail, so the test
    // can supply its own unit.
    static NPanelCharDetail* MakePanel() {
        return NObjectTemplate::Find(NPanelCharDetail::kPrefabPath)
            ->Instantiate()
            ->GetComponent<NPanelCharDetail>();
    }
    // Links ability and player in both directions before the hero is set. The ability comes back
    // through the reference parameter so the test can set its stats; both components sit on one
    // object and share its lifetime.
    static NPlayer* MakeUnit(StatAbility*& ability, std::shared_ptr<const NCardInstance> hero) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        ability = object->AddComponent<StatAbility>();
        auto* unit = object->AddComponent<NPlayer>();
        unit->m_Ability = eng::Ref<NAbilityBase>(ability);
        ability->m_Player = eng::Ref<NPlayer>(unit);
        unit->SetCardInst(std::move(hero));
        return unit;
    }
    // A missing label reads "(none)" and not "", so the checks that expect an empty text fail when
    // the label is not there at all.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "(none)"; }
};

TEST_F(PanelCharDetailTest, ThePanelShowsTheHeroAndEachStatWithTheAddedPartOfItsBuffs) {
    File({DetailRecord(11, kMage, 12)});
    NPanelCharDetail* panel = MakePanel();
    StatAbility* ability = nullptr;
    NPlayer* unit = MakeUnit(ability, Hero(11));
    // The arguments are base, multiplier and added part: Life with 1500, 1 and 200 reads "1500"
    // and "+200".
    ability->Set(Stat::Life, 1500, 1, 200);
    ability->Set(Stat::Ad, 300, 1.5, 0);
    ability->Set(Stat::FatalChance, 5, 1, 2.5);
    ability->Set(Stat::FatalDamagePersent, 150, 1, 0);
    ability->Set(Stat::AdSucking, 0, 1, 15);
    ability->Set(Stat::Strong, 0, 1, 10);
    // Cooling is a fraction, unlike the percent stats above: 0.15 reads "+15%", while AdSucking
    // needs 15 for the same text.
    ability->Set(Stat::Cooling, 0, 1, 0.15);
    ability->Set(Stat::AttSec, 0.8, 1, 0);
    panel->UpdateNPanelCharDetail(unit);

    EXPECT_EQ(Text(panel->m_TxLevel), "12");
    EXPECT_EQ(Text(panel->m_TxEnhance), "") << "enhance step 0";
    EXPECT_EQ(Text(panel->m_TxTroop), "-") << "in no troop";
    EXPECT_EQ(Text(panel->m_TxCardName), Hero(11)->GetCardName());
    const eng::SceneObject& stars = *panel->m_StarGroup;
    for (int i = 0; i < stars.ChildCount(); ++i) {
        // With a grade of g, the stars 0 to g - 1 are on and the others must be off.
        EXPECT_EQ(stars.GetChild(i)->ActiveSelf(), i < GradeOfRow(kMage)) << "star " << i;
    }
    struct Case {
        PanelRow row;
        const char* base;
        const char* bonus;
    };
    const Case cases[] = {
        {PanelRow::Life, "1500", "+200"},
        {PanelRow::Ad, "300", ""},  // a multiplier alone adds nothing
        {PanelRow::AttSpeed, "0.8", ""},
        // Percentages already: a 5% chance reads 5%, not 500%.
        {PanelRow::CriChance, "5%", "+2.5%"},
        {PanelRow::CriDamage, "150%", ""},
        {PanelRow::AdSucking, "0%", "+15%"},
        {PanelRow::Strong, "0%", "+10%"},
        {PanelRow::Cooling, "0%", "+15%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NPanelCharDetail::RowName(c.row));
        EXPECT_EQ(Text(panel->Labels(c.row).base), c.base);
        EXPECT_EQ(Text(panel->Labels(c.row).add), c.bonus);
    }

    // Comes last because it checks that the texts filled in above survive a call without a unit.
    panel->UpdateNPanelCharDetail(nullptr);
    EXPECT_EQ(Text(panel->Labels(PanelRow::Life).base), "1500") << "no unit: the texts stay";
}

// A link's card index comes from another player's message: it is looked up in the local table only, and an
// unknown one opens the panel unfilled without asking the server anything.
TEST_F(PanelCharDetailTest, AChatLinkIsLookedUpLocallyAndTheCloseTakesThePreviewUnitAlong) {
    // Taken before the first opening and compared after the last, so it covers the unknown indices
    // as well as the known one.
    const std::size_t posts = m_Server->PostCount("CardDetailInfo");
    // One index beyond the table and one negative, as the value may be any integer. Each round
    // closes its panel, so the next starts without an instance.
    for (const int unknown : {999999, -5}) {
        SCOPED_TRACE(unknown);
        NPanelCharDetail* panel = NPanelCharDetail::OpenChatCardDetail(unknown);
        ASSERT_TRUE(panel);
        eng::testing::RunFrames(2);
        EXPECT_FALSE(NPanelCharDetail::m_ChatCharObj);
        EXPECT_EQ(Text(panel->m_TxCardName), "");
        panel->OnClick_Close();
        // The panel is checked for being gone only after a frame has run, not directly after the
        // click.
        eng::testing::RunFrames(1);
        EXPECT_FALSE(NPanelCharDetail::sm_Instance);
    }

    NPanelCharDetail* panel = NPanelCharDetail::OpenChatCardDetail(kWarrior);
    ASSERT_TRUE(panel);
    EXPECT_EQ(NPanelCharDetail::sm_Instance.Get(), panel);
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NPanelCharDetail::m_ChatCharObj);
    eng::SceneObject* unit = NPanelCharDetail::m_ChatCharObj.Get();
    EXPECT_EQ(Text(panel->m_TxLevel), "1");
    // The cast matches the unsigned type of CardIndex and avoids a comparison between signed and
    // unsigned.
    EXPECT_EQ(panel->m_Player->CardInst()->CardIndex(), static_cast<std::uint32_t>(kWarrior));
    EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), posts) << "nothing asked of the server";
    // Made while the unit is still alive: the reference turns empty when its object is destroyed,
    // whereas the plain pointer could not tell. Watching the object itself proves that it is gone,
    // not merely that the panel's static reference was cleared.
    const eng::Ref<eng::SceneObject> watched(unit);
    panel->OnClick_Close();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(watched) << "the preview unit goes with the panel";
    EXPECT_FALSE(NPanelCharDetail::sm_Instance);
}

}  // namespace
