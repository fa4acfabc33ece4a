/*
 * Checks how a battle darkens its scene and gives the colours back, and how spawned effects follow
 * the scenery. The fixture hangs one renderer with a _Color and one without under the scenery
 * root, and each unit it makes has a coloured model and an entry in the deck's list. The fade
 * tests call SetFadeScene with a length, an in and an out ratio, a brightness factor and the
 * objects to keep lit, then step frames and read _Color. However a fade ends, by time, by clearing
 * or by a new fade, the original colour has to return.
 */
#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NPlayer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using battletest::BattleTest;

// The channels differ, so a mixed-up channel shows. Several checks want this colour back exactly,
// which restoring a stored value gives and scaling up again might not.
const eng::Color kGrey{0.8f, 0.6f, 0.4f, 1.0f};

class SceneFadeTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_Battle = MakeBattle(NGameMode::Adventure);
        m_Deck = MakeDeck();
        // Lets the battle and the deck start, at zero time, before the scenery is attached.
        eng::testing::RunFrames(1, 0.0f);
        m_Props = eng::SceneObject::Create("Props");
        m_Battle->m_StageProb = eng::Ref<eng::SceneObject>(m_Props);
        m_Prop = Painted(m_Props, "Rock", true);
        m_Plain = Painted(m_Props, "Sky", false);
    }
    // A renderer under the parent, its material with or without the colour the fade works on.
    eng::Renderer* Painted(eng::SceneObject* parent, const char* name, bool colored) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->SetParent(parent, false);
        auto* renderer = object->AddComponent<eng::Renderer>();
        auto material = std::make_shared<eng::Material>(name);
        if (colored) {
            material->SetColor("_Color", kGrey);
        }
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // The deck's record is what makes the unit part of the battle the fade works on. The coloured
    // renderer sits on a child, so it has to be looked for below the unit's own object.
    NPlayer* Unit(const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        Painted(object, "Model", true);
        NPlayer* unit = object->AddComponent<NPlayer>();
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        m_Deck->m_PlayerList.push_back(record);
        return unit;
    }
    static eng::Color ColorOf(eng::Renderer* renderer) { return renderer->GetMaterial()->GetColor("_Color"); }
    static eng::Color ColorOf(NPlayer* unit) {
        return ColorOf(unit->Owner().GetComponentsInChildren<eng::Renderer>(true).front());
    }
    NGameManager* m_Battle = nullptr;
    eng::SceneObject* m_Props = nullptr;
    eng::Renderer* m_Prop = nullptr;
    eng::Renderer* m_Plain = nullptr;
};

TEST_F(SceneFadeTest, AFadeDarkensHoldsAndRecoversAroundTheUnitsKeptLit) {
    NPlayer* caster = Unit("Caster");
    NPlayer* other = Unit("Other");
    m_Battle->SetFadeScene(1.0f, 0.1f, 0.1f, 0.5f, {&caster->Owner()});
    EXPECT_TRUE(m_Battle->IsFadeScene());
    // Nothing changes before the first frame of the fade.
    EXPECT_EQ(ColorOf(m_Prop), kGrey);
    struct Sample {
        float after;
        float factor;
    };
    // In 0.1 s, held 0.8 s, out in 0.1 s; alpha is scaled with the colour.
    const Sample samples[] = {{0.05f, 0.75f}, {0.1f, 0.5f}, {0.85f, 0.5f}, {1.05f, 1.0f}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        // Steps only the time since the last sample: from 0.1 to 0.85 s is 15 frames. The added
        // 0.5 rounds to the nearest count, as the float division can land just under a whole
        // number.
        eng::testing::RunFrames(static_cast<int>((s.after - now) / 0.05f + 0.5f), 0.05f);
        now = s.after;
        // Halfway through the 0.1 s fade-in the factor is halfway from 1 to 0.5, which is 0.75.
        const eng::Color dark = kGrey * s.factor;
        EXPECT_NEAR(ColorOf(m_Prop).r, dark.r, 1e-4f) << s.after;
        EXPECT_NEAR(ColorOf(m_Prop).a, dark.a, 1e-4f) << s.after;
        EXPECT_NEAR(ColorOf(other).g, dark.g, 1e-4f) << s.after;
        EXPECT_EQ(ColorOf(caster), kGrey) << s.after;
        // A material without the colour must not be given one by the fade.
        EXPECT_FALSE(m_Plain->GetMaterial()->HasProperty("_Color")) << s.after;
    }
    EXPECT_FALSE(m_Battle->IsFadeScene());
}

TEST_F(SceneFadeTest, WithoutAHoldTheDarknessStaysUntilCleared) {
    struct Case {
        float duration;
        float in;
        float out;
    };
    // Ratios adding up past the whole length, and a pick fade whose ratios are seconds.
    for (const Case& c : {Case{1.0f, 0.6f, 0.6f}, Case{0.0f, 0.3f, 0.3f}}) {
        m_Battle->SetFadeScene(c.duration, c.in, c.out, 0.8f, {});
        // 100 frames are 5 s, far beyond both lengths. With 0.6 + 0.6 = 1.2 of the whole no time
        // is left to hold, and such a fade waits for ClearFadeScene.
        eng::testing::RunFrames(100, 0.05f);
        EXPECT_TRUE(m_Battle->IsFadeScene()) << c.duration;
        EXPECT_NEAR(ColorOf(m_Prop).r, kGrey.r * 0.8f, 1e-4f) << c.duration;
        m_Battle->ClearFadeScene();
        EXPECT_FALSE(m_Battle->IsFadeScene()) << c.duration;
        EXPECT_EQ(ColorOf(m_Prop), kGrey) << c.duration;
    }
}

TEST_F(SceneFadeTest, AUnitFadingItselfKeepsItsColoursAndAFlashEndsFirst) {
    NPlayer* fading = Unit("Fading");
    // A step above zero marks the unit as busy with a fade of its own, and the scene fade leaves
    // its colours alone.
    fading->FadeModelStep = 1.0f;
    NPlayer* flashing = Unit("Flashing");
    flashing->ProcTakeDamageFlash = 0.3f;
    m_Battle->SetFadeScene(1.0f, 0.1f, 0.1f, 0.5f, {});
    // The flash ends inside the SetFadeScene call, before any frame has run.
    EXPECT_FLOAT_EQ(flashing->ProcTakeDamageFlash, 0.0f);
    // 4 frames are 0.2 s, inside the hold that lasts from 0.1 to 0.9 s, so a darkened unit stands
    // at exactly half.
    eng::testing::RunFrames(4, 0.05f);
    EXPECT_EQ(ColorOf(fading), kGrey);
    EXPECT_NEAR(ColorOf(flashing).r, kGrey.r * 0.5f, 1e-4f);
    // A new fade ends the running one first, with the colours put back.
    m_Battle->SetFadeScene(1.0f, 0.1f, 0.1f, 0.5f, {&flashing->Owner()});
    // This unit is kept lit by the new fade, so nothing later would correct it: had the old fade
    // not restored it first, it would stay at half brightness.
    EXPECT_EQ(ColorOf(flashing), kGrey);
}

TEST_F(SceneFadeTest, OutOfViewSpawnsMoveUnderTheSpawnRootWhichGoesWithTheScenery) {
    NCineConfig* config = eng::SceneObject::Create("Cine")->AddComponent<NCineConfig>();
    eng::SceneObject* root = eng::SceneObject::Create("SpawnRoot");
    eng::SceneObject* outRoot = eng::SceneObject::Create("OutSpawnRoot");
    config->m_SpawnRoot = eng::Ref<eng::SceneObject>(root);
    config->m_OutSpawnRoot = eng::Ref<eng::SceneObject>(outRoot);
    // Several children are needed to catch a loop that skips every other one because the list
    // shrinks while they are moved.
    for (int i = 0; i < 5; ++i) {
        eng::SceneObject::Create("Effect")->SetParent(outRoot, true);
    }
    eng::SceneObject::Create("Present")->SetParent(root, true);
    m_Battle->OutSpawnToSpawn();
    EXPECT_EQ(root->ChildCount(), 6);
    EXPECT_EQ(outRoot->ChildCount(), 0);
    m_Battle->ShowStageProb(false);
    // The spawn root is not a child of the scenery, so ShowStageProb has to switch it separately.
    EXPECT_FALSE(root->ActiveSelf());
    m_Battle->ShowStageProb(true);
    EXPECT_TRUE(root->ActiveSelf());

    // Clearing the root gives every effect half a second to fade, shortening a longer life.
    NcAutoDestruct* longLived = root->GetChild(0)->AddComponent<NcAutoDestruct>();
    longLived->m_fLifeTime = 30.0f;
    // Five of the six children have no NcAutoDestruct and must be given one; the sixth has its 30
    // s cut to 0.01.
    m_Battle->ClearSpawnRoot();
    for (int i = 0; i < root->ChildCount(); ++i) {
        const NcAutoDestruct* destruct = root->GetChild(i)->GetComponent<NcAutoDestruct>();
        ASSERT_NE(destruct, nullptr);
        EXPECT_FLOAT_EQ(destruct->m_fLifeTime, 0.01f);
        EXPECT_FLOAT_EQ(destruct->m_fSmoothDestroyTime, 0.5f);
    }
    // 12 frames are 0.6 s, just over the 0.01 s of life plus the 0.5 s of fading.
    eng::testing::RunFrames(12, 0.05f);
    EXPECT_EQ(root->ChildCount(), 0);
}

}  // namespace
