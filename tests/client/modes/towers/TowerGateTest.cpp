// A floor's gate: its sprites by tower and pattern attribute, and a redraw while the tower store holds no
// pattern row, which keeps what the gate showed.
#include "client/modes/towers/NTowerEnterGui.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class TowerGateTest : public modestest::ModeServerTest {};

// SpritesOf is called on the class with both inputs, so the table needs neither a gate object nor
// a pattern in the store.
TEST_F(TowerGateTest, TheGateSpritesByTowerAndAttribute) {
    struct Case {
        bool angel;
        NAttribute attribute;
        const char* openGate;
        const char* potal;
        const char* floorFrame;
    };
    // On the angel tower Fire has its own gate and floor frame, while Water and Dark share the
    // silver gate and differ in the portal alone. Super yields three empty names. The dragon row
    // passes Water and still expects the dragon portal, not the water one.
    const Case cases[] = {
        {true, NAttribute::Fire, "spAngelTowerOpen", "spFirePotal", "spAngelFloor"},
        {true, NAttribute::Water, "spAngelTowerSilverOpen", "spWaterPotal", "spDragonFloor"},
        {true, NAttribute::Dark, "spAngelTowerSilverOpen", "spDarkPotal", "spDragonFloor"},
        {true, NAttribute::Super, "", "", ""},
        {false, NAttribute::Water, "spDragonTowerOpen", "spDragonPotal", "spDragonFloor"},
    };
    for (const Case& c : cases) {
        const NTowerEnterGui::GateSprites sprites = NTowerEnterGui::SpritesOf(c.angel, c.attribute);
        EXPECT_EQ(sprites.openGate, c.openGate);
        EXPECT_EQ(sprites.openPotal, c.potal);
        EXPECT_EQ(sprites.floorFrame, c.floorFrame);
    }
}

TEST_F(TowerGateTest, ARedrawWithoutThePatternRowKeepsTheGate) {
    eng::SceneObject* root = eng::SceneObject::Create("Gate");
    auto* gate = root->AddComponent<NTowerEnterGui>();
    auto* open = eng::SceneObject::Create("Open", root)->AddComponent<eng::GuiSprite>();
    gate->m_OpenGate = eng::Ref<eng::GuiSprite>(open);
    NTowerData water;
    water.m_Attribute = NAttribute::Water;
    m_Towers->SetTowerData(water);
    // SetFloor draws the gate. The tower side was not set before, so the silver angel sprite also
    // shows that a new gate counts as an angel gate.
    gate->SetFloor(2);
    EXPECT_EQ(open->SpriteName(), "spAngelTowerSilverOpen");
    // Without the row the gate is not redrawn, whatever else changed.
    m_Towers->SetTowerData(std::nullopt);
    // With a pattern row this change would lead to spDragonTowerOpen, so the unchanged silver name
    // proves that neither setter redrew.
    gate->SetIsAngelTower(false);
    gate->SetFloor(3);
    EXPECT_EQ(open->SpriteName(), "spAngelTowerSilverOpen");
    // The floor number is stored even when the drawing is skipped.
    EXPECT_EQ(gate->Floor(), 3);
}

TEST_F(TowerGateTest, AGateShownAgainRedrawsForThePatternThatCameWhileItWasHidden) {
    eng::SceneObject* root = eng::SceneObject::Create("Gate");
    auto* gate = root->AddComponent<NTowerEnterGui>();
    auto* open = eng::SceneObject::Create("Open", root)->AddComponent<eng::GuiSprite>();
    gate->m_OpenGate = eng::Ref<eng::GuiSprite>(open);
    NTowerData fire;
    fire.m_Attribute = NAttribute::Fire;
    m_Towers->SetTowerData(fire);
    gate->SetFloor(1);
    EXPECT_EQ(open->SpriteName(), "spAngelTowerOpen");
    // The gate is inactive while the pattern changes from Fire to Dark.
    root->SetActive(false);
    NTowerData dark;
    dark.m_Attribute = NAttribute::Dark;
    m_Towers->SetTowerData(dark);
    // No setter of the gate is called after the new pattern, so the silver sprite can come only
    // from the activation itself.
    root->SetActive(true);
    EXPECT_EQ(open->SpriteName(), "spAngelTowerSilverOpen");
}

}  // namespace

#include "client/modes/towers/NInfiniteRewardBlock.h"

namespace {

TEST(TowerRewardBlockTest, TheItemSlotsNameStyleByItemType) {
    using N = NUpdateItemInfo::NamePrintType;
    struct Case {
        NItemType type;
        N style;
    };
    const Case cases[] = {
        {NItemType::Gold, N::Count},          {NItemType::LightKey, N::Count},
        {NItemType::MaterialEnhance, N::GradeNameCount}, {NItemType::HighCardLottery, N::NameOnly},
        {NItemType::Weapon, N::NameCount},
    };
    for (const Case& c : cases) {
        // The cast prints the item type's number when a row fails.
        EXPECT_EQ(NInfiniteRewardBlock::NameTypeOf(c.type), c.style) << static_cast<int>(c.type);
    }
}

}  // namespace
