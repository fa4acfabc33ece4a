/*
 * Checks that the binder looks up an atlas path by string index, loads that atlas and sets atlas
 * and sprite name on its sprites within the first frame. The fixture supplies the string table,
 * one registered atlas and sprites with known old names, so both a binding and a refusal can be
 * seen.
 */
#include "client/data/NApplyAtlasPath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kAtlas = "bundle/gui/atlas/Common.prefab";

class ApplyAtlasPathTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Only this atlas gets a template. Row 12 below names a path without one, which separates
        // a failed load from a failed lookup.
        NObjectTemplate::Register(kAtlas, "UI", [](eng::SceneObject&) {});
        WriteTable("xml/String.xml",
                   "<r><id>11</id><string>bundle/gui/atlas/Common.prefab</string></r>"
                   "<r><id>12</id><string>bundle/gui/atlas/Missing.prefab</string></r>");
        m_Data->m_StringDataPaths = {"bundle/xml/String.xml"};
        m_Old = eng::SceneObject::Create("Old")->AddComponent<eng::GuiSprite>();
        m_Old->SetAtlasName("before");
        m_Old->SetSpriteName("was");
        m_Other = eng::SceneObject::Create("Other")->AddComponent<eng::GuiSprite>();
    }
    NApplyAtlasPath* Binder(int index) {
        auto* binder = eng::SceneObject::Create("Binder")->AddComponent<NApplyAtlasPath>();
        // The empty reference sits between two real sprites, so a binder that stopped at it would
        // leave the last one unbound.
        binder->m_Sprites = {eng::Ref<eng::GuiSprite>(m_Old), eng::Ref<eng::GuiSprite>(),
                             eng::Ref<eng::GuiSprite>(m_Other)};
        binder->m_AtlasStringIndex = index;
        binder->m_SpriteName = "icon_gold";
        return binder;
    }
    eng::GuiSprite* m_Old = nullptr;
    eng::GuiSprite* m_Other = nullptr;
};

TEST_F(ApplyAtlasPathTest, BindsEveryPresentSpriteBeforeTheFirstFrame) {
    Binder(11);
    eng::testing::RunFrames(1);
    for (eng::GuiSprite* sprite : {m_Old, m_Other}) {
        EXPECT_EQ(sprite->AtlasName(), kAtlas);
        EXPECT_EQ(sprite->SpriteName(), "icon_gold");
    }
    // The atlas stays cached for the screen's load step, so other binders load it once.
    EXPECT_TRUE(AssetLoader::GetCaching<NObjectTemplate>(kAtlas));
}

TEST_F(ApplyAtlasPathTest, AnyMissingPieceLeavesTheSpritesAsTheyWere) {
    struct Case {
        int index;
        bool startApply;
    };
    // Index 99 has no string row, 12 has a row but no atlas, and 11 is complete but its start
    // switch is off.
    for (Case c : {Case{99, true}, Case{12, true}, Case{11, false}}) {
        NApplyAtlasPath* binder = Binder(c.index);
        binder->m_StartApply = c.startApply;
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Old->AtlasName(), "before") << c.index;
        EXPECT_EQ(m_Old->SpriteName(), "was") << c.index;
        // The binder goes at once, so it cannot act during the next case's frame.
        eng::World::DestroyImmediate(&binder->Owner());
    }
    // Without a table manager nothing is looked up.
    eng::World::DestroyImmediate(&m_Data->Owner());
    // Index 11 bound the sprites in the first test, so only the absent table manager can stop it
    // here.
    Binder(11);
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Old->AtlasName(), "before");
}

}  // namespace
