/*
 * Exercises how a unit's model is attached, shown, faded, burned, recoloured and equipped, and how
 * its materials return to the shaders recorded at the attach. The fixture registers a body of
 * known parts, gives NConstants shader names that can be told apart and pins the graphics quality
 * to 3, so a swap shows in the shader name a test reads. A typical test attaches the body with
 * Figure, starts one effect, runs frames and reads the skin, the glow or the fade step. Effects
 * requested before there is a model have to wait for it, which is why some tests begin with
 * MakeUnit and attach the body later.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/items/NItemInfo.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/World.h"
#include "engine/scene3d/Graphics.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <string>

namespace {

using State = NPlayer::NPlayerState;

constexpr const char* kUnitModelBodyPath = "Resources/Test/Body.prefab";
constexpr const char* kOpaque = "InGame_HighRimSpec";
constexpr const char* kFade = "InGame_HighTrRimSpecShader";

// The starting values make a change visible: a grey of 0.5 at full alpha, a rim alpha of 0.25 that
// a colour-only change must keep, and a slice amount of 0, which a finished burn takes to 1.
std::shared_ptr<eng::Material> MaterialOf(std::string shader, bool withColor = true) {
    auto material = std::make_shared<eng::Material>("Skin", std::move(shader));
    if (withColor) {
        material->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.0f});
    }
    material->SetColor("_RimColor", {0.0f, 0.0f, 0.0f, 0.25f});
    material->SetFloat("_SliceAmount", 0.0f);
    return material;
}

// A body of two renderers, a skin and a glow effect, and a weapon mount holding a particle effect; the
// scene's shader set names its shaders after their fields.
class UnitModelTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        NObjectTemplate::Register(kUnitModelBodyPath, "", [](eng::SceneObject& model) {
            // The skin is created before the glow, and that order carries over to the unit's
            // renderer list: index 0 is the skin, index 1 the glow. The Skin and Glow helpers
            // depend on it.
            eng::SceneObject::Create("Skin", &model)
                ->AddComponent<eng::Renderer>()
                ->SetSharedMaterial(MaterialOf(kOpaque));
            eng::SceneObject::Create("Glow", &model)
                ->AddComponent<eng::Renderer>()
                ->SetSharedMaterial(MaterialOf("Particles/Additive"));
            eng::SceneObject* mount = eng::SceneObject::Create("mount0", &model);
            eng::SceneObject* spark = eng::SceneObject::Create("Spark", mount);
            spark->AddComponent<eng::ParticleSystem>();
            // An x scale of 2 makes the mirrored result telling: a mirrored unit must end at
            // exactly -1, where a mere change of sign would give -2.
            spark->SetLocalScale({2.0f, 1.0f, 1.0f});
        });
        m_Constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        m_Constants->InGame_HighRimSpec = kOpaque;
        m_Constants->InGame_HighGrayRimSpec = "InGame_HighGrayRimSpec";
        m_Constants->InGame_HighTrRimSpecShader = kFade;
        m_Constants->InGame_HighGrayTrRimSpecShader = "InGame_HighGrayTrRimSpecShader";
        m_Constants->InGame_TrRimSpecShader = "InGame_TrRimSpecShader";
        m_Constants->InGame_RimSpec = "InGame_RimSpec";
        auto dissolve = std::make_shared<eng::Material>("Dissolve", "Dissolve");
        dissolve->SetFloat("_SliceAmount", 0.0f);
        // Neither this colour nor the skin's own is white, so a white skin after SetBurnModel can
        // only come from the burn setting it.
        dissolve->SetColor("_Color", {0.2f, 0.2f, 0.2f, 1.0f});
        m_Constants->FadeMaterial = dissolve;
        // The quality is static state that outlives a test, so it is kept here and put back in
        // TearDown. A test may therefore lower it without restoring it.
        m_Quality = NConfigManager::GragrapicQuality();
        NConfigManager::SetGragrapicQuality(3);
    }
    void TearDown() override {
        NConfigManager::SetGragrapicQuality(m_Quality);
        UnitFixture::TearDown();
    }
    static std::shared_ptr<const NObjectTemplate> Body() {
        return std::make_shared<const NObjectTemplate>(*NObjectTemplate::Find(kUnitModelBodyPath));
    }
    // The body is attached within the call, so the model, the renderer list and the backups can be
    // read at once, with no frame in between.
    NPlayer* Figure(std::uint64_t seq, NTeamFlag team = NTeamFlag::User) {
        NPlayer* unit = MakeUnit(seq, team);
        unit->BuildModel(Body(), 0, false);
        return unit;
    }
    // Both helpers need an attached model: before the attach and after a removal the renderer list
    // is empty and the index would be out of range.
    static eng::Material& Skin(NPlayer* unit) { return *unit->RendererList()[0]->GetMaterial(); }
    static eng::Material& Glow(NPlayer* unit) { return *unit->RendererList()[1]->GetMaterial(); }

    NConstants* m_Constants = nullptr;
    int m_Quality = 0;
};

TEST_F(UnitModelTest, AttachingAModelRecordsItsRenderersColoursAndShadersAndMarksItsCard) {
    NPlayer* unit = Figure(1, NTeamFlag::Enemy);
    ASSERT_EQ(unit->ModelObjList().size(), 1u);
    EXPECT_TRUE(unit->RenderCheck());
    EXPECT_EQ(unit->RendererList().size(), 2u);
    ASSERT_EQ(unit->BackUpColorList().size(), 2u);
    EXPECT_EQ(unit->BackUpColorList()[0].m_BackUpColor, (eng::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    ASSERT_EQ(unit->BackUpShaderList().size(), 2u);
    EXPECT_EQ(unit->BackUpShaderList()[0].m_BackUpShader, kOpaque);
    // Models are looked up by card index, 1001 here, while RemoveModel below takes a position in
    // the list.
    EXPECT_EQ(unit->FindModel(1001), unit->ModelObjList().front().Get());
    EXPECT_EQ(unit->ModelObjList().front()->Layer(), unit->Owner().Layer());
    // A mirrored unit: the body's x is flipped, and the mount's effects face the right way at x = -1.
    EXPECT_EQ(unit->ModelObjList().front()->LocalScale().x, -1.0f);
    const eng::SceneObject* spark = unit->ModelObjList().front()->FindChild("mount0/Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->LocalScale(), (eng::Vector3{-1.0f, 1.0f, 1.0f}));

    unit->RemoveModel(5);
    EXPECT_EQ(unit->ModelObjList().size(), 1u) << "an index beyond the models removes nothing";
    unit->RemoveModelByCardIdx(1001);
    // The renderer and backup lists must empty together with the model, otherwise their entries
    // would outlive the renderers they describe.
    EXPECT_TRUE(unit->ModelObjList().empty());
    EXPECT_TRUE(unit->RendererList().empty());
    EXPECT_TRUE(unit->BackUpColorList().empty());
    EXPECT_TRUE(unit->BackUpShaderList().empty());
}

TEST_F(UnitModelTest, AFadeOutOfNoTimeHidesTheUnitWithinTheCall) {
    NPlayer* unit = Figure(1);
    // With a time of 0 the whole fade runs inside this call: no frame follows, yet the step is
    // already back at 0, its idle value.
    unit->SetFadeModel(true, 0.0f, false);
    EXPECT_EQ(unit->FadeModelStep, 0.0f);
    EXPECT_FALSE(unit->RenderModel());
    EXPECT_FALSE(unit->ModelObjList().front()->FindChild("Skin")->ActiveSelf());
    // Shader and colour are recovered separately: the alpha stays at 0 while the opaque shader is
    // already back.
    EXPECT_EQ(Skin(unit).GetColor("_Color").a, 0.0f);
    EXPECT_EQ(Skin(unit).ShaderName(), kOpaque) << "the shaders come back at the end";
    EXPECT_FALSE(unit->m_Ai->m_Navi->m_BoxCollider->Enabled());
}

TEST_F(UnitModelTest, AFadeInRunsOverItsTimeOnTheFadeShaderButNeverOnTheEffects) {
    NPlayer* unit = Figure(1);
    unit->SetFadeModel(false, 1.0f, false);
    EXPECT_EQ(Skin(unit).ShaderName(), kFade);
    EXPECT_EQ(Glow(unit).ShaderName(), "Particles/Additive");
    // The time divided by the step gives the number of frames. Half of a 1 s fade puts the alpha
    // near 0.5, with a margin for the truncated count; the further 0.6 s make about 1.1 s, past
    // the end, so the alpha must then be exactly 1.
    eng::testing::RunFrames(static_cast<std::int64_t>(0.5f / eng::testing::kDefaultStep));
    EXPECT_NEAR(Skin(unit).GetColor("_Color").a, 0.5f, 0.05f);
    eng::testing::RunFrames(static_cast<std::int64_t>(0.6f / eng::testing::kDefaultStep));
    EXPECT_EQ(unit->FadeModelStep, 0.0f);
    EXPECT_EQ(Skin(unit).GetColor("_Color").a, 1.0f);
    EXPECT_EQ(Skin(unit).ShaderName(), kOpaque);

    // The shader is chosen when a fade starts, so the lower quality only has to be set before the
    // next SetFadeModel.
    NConfigManager::SetGragrapicQuality(2);
    unit->SetFadeModel(false, 1.0f, false);
    EXPECT_EQ(Skin(unit).ShaderName(), "InGame_TrRimSpecShader") << "the plain fade shader below quality 3";
}

TEST_F(UnitModelTest, AFadeWaitsForAModelAndAFadeThatRemovesAnNpcTellsNoSide) {
    NPlayer* npc = MakeUnit(1, NTeamFlag::Npc);
    // The reference turns false once the unit is destroyed, which the raw pointer cannot show.
    eng::Ref<NPlayer> ref = npc;
    npc->SetFadeModel(true, 0.0f, true);
    EXPECT_EQ(npc->FadeModelStep, 1.0f) << "no model: the fade waits at its first step";
    npc->BuildModel(Body(), 0, false);
    EXPECT_EQ(npc->FadeModelStep, 2.0f) << "the attach takes one step";
    eng::testing::RunFrames(3);
    EXPECT_FALSE(ref);
    // The third argument of SetFadeModel asks for the unit's removal, which is reported to the
    // unit's side. An Npc has no side here, so both lists stay empty, while the Enemy below is
    // reported to m_Enemies exactly once.
    EXPECT_TRUE(m_Deck->m_Told.empty());
    EXPECT_TRUE(m_Enemies->m_Told.empty());

    NPlayer* enemy = Figure(2, NTeamFlag::Enemy);
    enemy->SetFadeModel(true, 0.0f, true);
    eng::testing::RunFrames(1);
    ASSERT_EQ(m_Enemies->m_Told.size(), 1u);
    // Only pointer values are compared. The unit may already be destroyed, so it must not be
    // dereferenced here.
    EXPECT_EQ(m_Enemies->m_Told.front(), enemy);
}

TEST_F(UnitModelTest, AHoldOfNoTimeGivesTheShadersBackOnTheNextFrameAndClearFadeEndsIt) {
    NPlayer* unit = Figure(1);
    // A hold sits at step 9, apart from the steps of a fade in or out. Unlike a fade of no time it
    // does not finish within the call: even with 0 s the fade shader stays until the next frame.
    unit->SetFadeHold(0.0f);
    EXPECT_EQ(unit->FadeModelStep, 9.0f);
    EXPECT_EQ(Skin(unit).ShaderName(), kFade);
    eng::testing::RunFrames(1);
    EXPECT_EQ(unit->FadeModelStep, 0.0f);
    EXPECT_EQ(Skin(unit).ShaderName(), kOpaque);

    unit->ClearFade();
    EXPECT_EQ(unit->FadeModelStep, 0.0f) << "nothing to clear";
    // The hold has 5 s to run and no frame follows, so the idle step and the opaque shader can
    // only come from ClearFade.
    unit->SetFadeHold(5.0f);
    unit->ClearFade();
    EXPECT_EQ(unit->FadeModelStep, 0.0f);
    EXPECT_EQ(Skin(unit).ShaderName(), kOpaque);
}

TEST_F(UnitModelTest, ABurnOfNoTimeDissolvesOnTheNextFrameAndRemovesTheUnitOnTheFrameAfter) {
    NPlayer* unit = Figure(1);
    eng::Ref<NPlayer> ref = unit;
    // The dissolve material is in place as soon as this returns, but progress and removal take
    // frames: after the first the slice amount is 1 and the unit still lives, and after two more
    // it is gone.
    unit->SetBurnModel(0.0f);
    EXPECT_EQ(Skin(unit).ShaderName(), "Dissolve");
    EXPECT_EQ(Skin(unit).GetColor("_Color"), eng::Color::White());
    EXPECT_EQ(Glow(unit).ShaderName(), "Particles/Additive") << "effects fade instead of dissolving";
    EXPECT_FALSE(unit->m_Ai->m_Navi->m_BoxCollider->Enabled());
    unit->SetFadeModel(true, 1.0f, false);
    EXPECT_EQ(unit->FadeModelStep, 0.0f) << "a burn takes no fade";
    eng::testing::RunFrames(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(Skin(unit).GetFloat("_SliceAmount"), 1.0f);
    EXPECT_EQ(Glow(unit).GetColor("_Color").a, 0.0f);
    eng::testing::RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(UnitModelTest, TheGraySetSwapsByNameAndLeavesTheLowQualityFadeShaderAndTheDefaultLayer) {
    struct Case {
        std::string shader;
        int layer;
        std::string gray;
    };
    // Both opaque shaders map to the same gray one, and the high fade shader has a gray
    // counterpart, but the low-quality fade shader has none and stays. The last row repeats a
    // shader that would be swapped, so the layer alone accounts for its staying.
    const Case cases[] = {
        {kOpaque, NBattleContent::kPlayerLayer, "InGame_HighGrayRimSpec"},
        {"InGame_RimSpec", NBattleContent::kPlayerLayer, "InGame_HighGrayRimSpec"},
        {kFade, NBattleContent::kPlayerLayer, "InGame_HighGrayTrRimSpecShader"},
        {"InGame_TrRimSpecShader", NBattleContent::kPlayerLayer, "InGame_TrRimSpecShader"},
        {kOpaque, 0, kOpaque},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader + " on layer " + std::to_string(c.layer));
        NPlayer* unit = Figure(1);
        // Done after the attach so that it reaches the model's parts as well as the unit; the
        // attach has already put the model on the unit's earlier layer.
        unit->Owner().SetLayerRecursively(c.layer);
        Skin(unit).SetShaderName(c.shader);
        unit->SetGrayShader();
        EXPECT_EQ(Skin(unit).ShaderName(), c.gray);
        unit->RecoverShader();
        // Recovery goes back to the shader recorded at the attach, not to the one set by hand
        // above: the row that starts from InGame_RimSpec ends on kOpaque.
        EXPECT_EQ(Skin(unit).ShaderName(), c.layer == 0 ? c.shader : kOpaque);
        // The unit is destroyed within the loop, so the next row's unit, which has the same
        // sequence number 1, does not share the scene with it.
        eng::World::DestroyImmediate(&unit->Owner());
    }
    NPlayer* waiting = MakeUnit(2);
    waiting->SetGrayShader();
    waiting->BuildModel(Body(), 0, false);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Skin(waiting).ShaderName(), "InGame_HighGrayRimSpec") << "the set waits for the model";
}

TEST_F(UnitModelTest, RimColourSetsColourKeepsAlphaUnlessAskedAndWaitsForAModel) {
    NPlayer* unit = Figure(1);
    // With false only the colour channels are written, so the material's own rim alpha of 0.25
    // survives; with true the given alpha of 1 is written too.
    unit->SetRimColor({1.0f, 0.5f, 0.0f, 1.0f}, false);
    EXPECT_EQ(Skin(unit).GetColor("_RimColor"), (eng::Color{1.0f, 0.5f, 0.0f, 0.25f}));
    unit->SetRimColor({1.0f, 0.5f, 0.0f, 1.0f}, true);
    EXPECT_EQ(Skin(unit).GetColor("_RimColor").a, 1.0f);

    NPlayer* late = MakeUnit(2);
    late->SetRimColor({0.0f, 1.0f, 0.0f, 1.0f}, true);
    // Frames that pass without a model must not use up the request: it is applied by the first
    // frame after the attach, alpha included.
    eng::testing::RunFrames(3);
    late->BuildModel(Body(), 0, false);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Skin(late).GetColor("_RimColor"), (eng::Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(UnitModelTest, EquipmentPiecesHangOnTheirMountAndTablePathsMustBeBundleKeys) {
    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    NObjectTemplate::Register("bundle/shape/item/sword.prefab", "", [](eng::SceneObject&) {});
    NPlayer* unit = Figure(1);
    EXPECT_TRUE(unit->MountImage("mount0", "bundle/shape/item/sword.prefab"));
    // A hung piece bears its template's file name without the extension: sword.prefab is found as
    // mount0/sword.
    EXPECT_NE(unit->ModelObjList().front()->FindChild("mount0/sword"), nullptr);
    // The result tells whether the path could be loaded, not whether a piece was hung: an unknown
    // mount still gives true, an unknown prefab gives false.
    EXPECT_TRUE(unit->MountImage("noSuchMount", "bundle/shape/item/sword.prefab"))
        << "no mount, nothing hung";
    EXPECT_FALSE(unit->MountImage("mount0", "bundle/shape/item/none.prefab"));
    // Templates that sit outside the bundle keys are never reached from a table's path.
    for (const char* outside : {"bundle/../escape.prefab", "/abs/escape.prefab"}) {
        // Registering the template first rules out a plain miss: the refusal has to come from the
        // path itself, which in one case steps up with two dots and in the other is absolute.
        NObjectTemplate::Register(outside, "", [](eng::SceneObject&) {});
        EXPECT_FALSE(unit->MountImage("mount0", outside)) << outside;
    }
    EXPECT_EQ(unit->ModelObjList().front()->FindChild("mount0/escape"), nullptr);
}

TEST_F(UnitModelTest, ShowingAndHidingSwitchTheModelsPartsAndACorpseLiesInItsLastPose) {
    NPlayer* unit = Figure(1);
    unit->SetRenderModel(false, false);
    eng::SceneObject* model = unit->ModelObjList().front().Get();
    EXPECT_TRUE(model->ActiveSelf()) << "the model object keeps its animator running";
    EXPECT_FALSE(model->FindChild("Skin")->ActiveSelf());
    unit->SetRenderModel(false, true);
    EXPECT_FALSE(model->ActiveSelf()) << "with the animation, the model object itself";
    // The model object and its parts are separate switches, so each is turned back on by a call
    // with its own second argument.
    unit->SetRenderModel(true, true);
    EXPECT_TRUE(model->ActiveSelf());
    unit->SetRenderModel(true, false);
    EXPECT_TRUE(model->FindChild("Skin")->ActiveSelf());

    // The state is written straight to the field, so that SetPlayerState does not run and the flag
    // checked below comes from SetRenderModel alone.
    unit->m_PlayerState = State::Disable;
    unit->SetRenderModel(true, false);
    EXPECT_TRUE(unit->m_SkipCine);
}

}  // namespace

namespace {

TEST_F(UnitModelTest, ATranscendedHeroWearsItsAuraMirroredWithItExceptOnTheHeroScreen) {
    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    NObjectTemplate::Register("bundle/shape/effect/sceneEff/fx_Transcend.prefab", "",
                              [](eng::SceneObject&) {});
    auto hero = Hero(1);
    hero->SetCardTranscendence(1);
    NPlayer* unit = MakeUnit(2, NTeamFlag::Enemy);
    unit->BuildModel(Body(), 0, false);
    // The hero passed in decides about the aura, not the card the unit was made with: this one has
    // a transcendence of 1, while Hero(3) below has none.
    unit->BuildTranscendEff(hero.get());
    ASSERT_NE(unit->TranscendEffObj(), nullptr);
    EXPECT_EQ(unit->TranscendEffObj()->Parent(), &unit->Owner());
    EXPECT_EQ(unit->TranscendEffObj()->LocalScale(), (eng::Vector3{-1.0f, 1.0f, 1.0f}));
    unit->SetRenderModel(false, false);
    EXPECT_FALSE(unit->TranscendEffObj()->ActiveSelf()) << "the aura hides with the model";
    unit->SetRenderModel(true, false);
    EXPECT_TRUE(unit->TranscendEffObj()->ActiveSelf());

    // A rebuild has to drop the earlier aura even when it makes no new one, or the unit would keep
    // the aura of the hero before.
    unit->BuildTranscendEff(Hero(3).get());
    EXPECT_EQ(unit->TranscendEffObj(), nullptr) << "no transcendence, no aura";
    // An NHeroManager in the scene is what counts as the hero screen. The hero is the one that
    // received an aura above, so only the manager can make the difference.
    eng::SceneObject::Create("Heroes")->AddComponent<NHeroManager>();
    unit->BuildTranscendEff(hero.get());
    EXPECT_EQ(unit->TranscendEffObj(), nullptr) << "the hero screen shows no aura";
}

}  // namespace

namespace {

TEST_F(UnitModelTest, AShaderSwapLeavesTheExceptedShadersAndAShaderTheRendererDoesNotKnow) {
    NPlayer* unit = Figure(1);
    // The second argument names a shader to spare: the glow already wears it and keeps it, while
    // the skin is swapped.
    unit->SetShader("Custom/Touch", "Particles/Additive");
    EXPECT_EQ(Skin(unit).ShaderName(), "Custom/Touch");
    EXPECT_EQ(Glow(unit).ShaderName(), "Particles/Additive");
    unit->SetShader("Custom/Tactic", std::string_view{});
    EXPECT_EQ(Glow(unit).ShaderName(), "Custom/Tactic") << "no exception, every renderer";

    eng::Graphics::SetShaderSupported("Custom/Missing", false);
    // A refused shader must leave the unit's recorded name alone as well as the renderers, so that
    // the two still match.
    unit->SetShader("Custom/Missing", std::string_view{});
    EXPECT_EQ(Skin(unit).ShaderName(), "Custom/Tactic");
    EXPECT_EQ(unit->ShaderName(), "Custom/Tactic");
    // Shader support is static state of Graphics and would otherwise carry over into later tests.
    eng::Graphics::Reset();

    unit->SetSkipRecoverShader(true);
    unit->RecoverShader();
    EXPECT_EQ(Skin(unit).ShaderName(), "Custom/Tactic") << "recovery is held";
    unit->SetSkipRecoverShader(false);
    // Each renderer returns to its own recorded shader, so skin and glow part again, and the
    // unit's name for the swap is cleared.
    unit->RecoverShader();
    EXPECT_EQ(Skin(unit).ShaderName(), kOpaque);
    EXPECT_EQ(Glow(unit).ShaderName(), "Particles/Additive");
    EXPECT_TRUE(unit->ShaderName().empty());
}

}  // namespace

namespace {

TEST_F(UnitModelTest, ABuiltHeroWearsItsEquipmentOnItsMountsUnlessItsRowLocksThem) {
    // The string table below holds the path without the _l suffix, yet this is the only body
    // template the test registers. BuildPlayer, which is given no template, has to go from the
    // row's m_ModelPath of 7 to h1001.prefab and from there to this name.
    NObjectTemplate::Register("bundle/model/h1001_l.prefab", "",
                              [](eng::SceneObject& model) { eng::SceneObject::Create("mount0", &model); });
    NObjectTemplate::Register("bundle/shape/item/sword.prefab", "", [](eng::SceneObject&) {});
    m_Data->m_StringDataMap.Insert(7, std::make_shared<std::string>("bundle/model/h1001.prefab"));
    m_Data->m_StringDataLoad = true;
    NItemData sword;
    sword.m_ItemIndex = 5001;
    sword.m_MountName = "mount0";
    sword.m_ItemImagePath = "bundle/shape/item/sword.prefab";
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {sword},
                              &NItemData::m_ItemIndex);
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "mounts locked" : "mounts free");
        // The card row is copied, changed and put back as the whole table on each pass. This has
        // to happen before the unit is built, since BuildPlayer reads the lock and the model path
        // from the row.
        NCardData row = *m_Data->FindCardData(1001);
        row.m_ModelPath = 7;
        row.m_LockMount = locked;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {row},
                                  &NCardData::m_CardIndex);
        auto hero = Hero(1);
        auto worn = std::make_shared<NItemInfo>();
        worn->item_seq = 1;
        worn->item_index = 5001;
        hero->BaseInfo().equip_items.emplace();
        hero->BaseInfo().equip_items->push_back(worn);
        // Has to follow the push of the worn item and precede BuildPlayer, which hangs what the
        // hero wears by then. Item index 5001 leads to the sword's row, which names both the mount
        // and the prefab.
        hero->BuildEquipItem();
        NPlayer* unit =
            NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate()->GetComponent<NPlayer>();
        unit->BuildPlayer(hero, false, nullptr, false);
        ASSERT_EQ(unit->ModelObjList().size(), 1u);
        EXPECT_EQ(unit->LoadingModelPath(), "") << "loaded within the call";
        EXPECT_EQ(unit->ModelObjList().front()->FindChild("mount0/sword") != nullptr, !locked);
    }
}

// The frame asks the fields that give the flash, stiffening, burn and fade steps work before calling them:
// each of them alone, every other step idle, still runs to its end on the frames.
TEST_F(UnitModelTest, EachVisualStepRunsToItsEndOnTheFramesWhileTheOthersAreIdle) {
    struct Case {
        const char* name;
        void (*start)(NPlayer&);
        // True for a step that ends by destroying the unit; after that only the reference may be
        // looked at.
        bool removed;
    };
    const Case cases[] = {
        {"the hit flash", [](NPlayer& u) { u.SetFlash(NPlayer::kHitFlashColor, 0.05f); }, false},
        {"the stiffening",
         [](NPlayer& u) {
             u.m_StiffenData.m_StiffenRecoverScale = 1.0f;
             u.m_StiffenData.m_StiffenProcTime = 0.05f;
         },
         false},
        {"a burn", [](NPlayer& u) { u.SetBurnModel(0.05f); }, true},
        {"a fade hold", [](NPlayer& u) { u.SetFadeHold(0.05f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NPlayer* unit = Figure(1);
        eng::Ref<NPlayer> ref = unit;
        c.start(*unit);
        // Ten frames outlast the 0.05 s of each step if a default frame is longer than 0.005 s,
        // and the burn also needs frames for the removal after its dissolve.
        eng::testing::RunFrames(10);
        ASSERT_EQ(!ref, c.removed);
        if (c.removed) {
            continue;
        }
        // All of these are checked whichever step ran, so a step that leaves another one's field,
        // the colour or the shader changed is caught as well.
        EXPECT_EQ(unit->ProcTakeDamageFlash, 0.0f);
        EXPECT_EQ(unit->GetStiffenProcTime(), 0.0f);
        EXPECT_EQ(unit->FadeModelStep, 0.0f);
        EXPECT_EQ(Skin(unit).MainColor(), unit->BackUpColorList()[0].m_BackUpColor);
        EXPECT_EQ(Skin(unit).ShaderName(), kOpaque);
        eng::World::DestroyImmediate(&unit->Owner());
    }
}

}  // namespace
