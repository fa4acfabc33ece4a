// The scene objects the buff kinds find on their begin effect: each registered path makes the kind's
// component wired as the kind reads it, and the dump tells what the field shows of it.
#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/ability/presentation/NBuffPresentations.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/ability/presentation/NBuffSoulFragments.h"
#include "client/gui/NAttachParent.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LightningBolt.h"
#include "engine/effects/VolumetricLine.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A power of two, so adding up frames gives exact times: 32 frames are one second.
constexpr float kPresentationStep = 1.0f / 32.0f;

class BuffPresentationsTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Spawn looks paths up among the registered templates, so registration comes before any
        // test body.
        NBuffPresentations::RegisterTemplates();
    }

    // Returns null when the path has no template or the object lacks the component. A function
    // that returns a value cannot use ASSERT, so the missing template is only recorded here and
    // callers stop on the null themselves.
    template <typename T>
    static T* Spawn(const char* path) {
        const std::optional<NObjectTemplate> made = NObjectTemplate::Find(path);
        EXPECT_TRUE(made.has_value()) << path;
        eng::SceneObject* object = made ? made->Instantiate() : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The kind comes first, and DumpFields appends to the same string.
    template <typename T>
    static std::string Dump(const T& component) {
        std::string out = component.DumpKind();
        component.DumpFields(out);
        return out;
    }
};

TEST_F(BuffPresentationsTest, TheDuelDealsBothSidesTwoNumberedCardsAndTellsTheWinner) {
    NBuffBakara* duel = Spawn<NBuffBakara>(NBuffPresentations::kBettingPath);
    ASSERT_NE(duel, nullptr);
    ASSERT_EQ(duel->m_MyCardList.size(), 2u);
    ASSERT_EQ(duel->m_EnemyLabelList.size(), 2u);
    eng::SceneObject* holder = eng::SceneObject::Create("Holder");
    eng::SceneObject* caster = eng::SceneObject::Create("Caster");
    duel->InitBakara(holder, caster);
    eng::testing::RunFrames(1, kPresentationStep);
    // After one frame no number has been dealt, so both sides still read 0 with a score of 0.
    EXPECT_EQ(Dump(*duel), "card duel mine=0,0 (0) theirs=0,0 (0) dealing");
    // 160 frames are five seconds, enough for the duel to finish by itself.
    eng::testing::RunFrames(160, kPresentationStep);
    ASSERT_TRUE(duel->EndOfBakara());
    ASSERT_FALSE(duel->IsAborted());
    // The cards are not known beforehand, so the expected dump is put together from the duel's own
    // numbers. What is tested is that the dump, the scores and the winner agree.
    const std::string mine =
        std::to_string(duel->m_MyNumList[0]) + "," + std::to_string(duel->m_MyNumList[1]);
    const std::string theirs =
        std::to_string(duel->m_EnemyNumList[0]) + "," + std::to_string(duel->m_EnemyNumList[1]);
    EXPECT_EQ(Dump(*duel), "card duel mine=" + mine + " (" +
                               std::to_string(NBuffBakara::Score(duel->m_MyNumList)) + ") theirs=" + theirs +
                               " (" + std::to_string(NBuffBakara::Score(duel->m_EnemyNumList)) + ") won by " +
                               (duel->GetWinner() == 1 ? "mine" : "theirs"));
    for (const auto& label : duel->m_MyLabelList) {
        EXPECT_FALSE(label->Text().empty());
    }
    for (const auto& card : duel->m_EnemyCardList) {
        EXPECT_TRUE(card->ActiveSelf());
    }
}

TEST_F(BuffPresentationsTest, TheProphecyDrawsOneOfItsFiveFatesAndTheLinesAreWired) {
    NBuffSkeinOfProphecy* skein = Spawn<NBuffSkeinOfProphecy>(NBuffPresentations::kSkeinOfProphecyPath);
    ASSERT_NE(skein, nullptr);
    ASSERT_EQ(skein->m_MtrlList.size(), static_cast<std::size_t>(NBuffPresentations::kFates));
    // No buff is given, so any of the fates may come up.
    skein->InitSkeinOfProphecy(nullptr);
    EXPECT_FALSE(skein->EndOfSkeinOfProphecy());
    // 64 frames are two seconds, when the pick is made. PickUpIndex counts from 0 and the dump
    // from 1, so index 0 reads as fate 1.
    eng::testing::RunFrames(64, kPresentationStep);
    EXPECT_EQ(Dump(*skein), "prophecy fate=" + std::to_string(skein->PickUpIndex() + 1) + " of 5 drawn");
    // Another 48 frames are the second and a half for which the pick is shown.
    eng::testing::RunFrames(48, kPresentationStep);
    EXPECT_TRUE(skein->EndOfSkeinOfProphecy());

    auto* soul = Spawn<NBuffSoulFragments>(NBuffPresentations::kSoulFragmentsPath);
    ASSERT_NE(soul, nullptr);
    // The template wires the line and both marks, but with no InitSoulFragments call there are no
    // units to join, so the dump below says none.
    EXPECT_TRUE(soul->m_Line && soul->m_TargetObj && soul->m_CasterObj);
    eng::testing::RunFrames(1, kPresentationStep);
    EXPECT_EQ(Dump(*soul), "soul line line=none");

    auto* line = Spawn<NBuffLine>(NBuffPresentations::kLinePath);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->m_LightningBolt);
    // The bolt is wired, yet without an AddPlayer call it has no units and no points.
    EXPECT_EQ(Dump(*line), "buff line units=0 lightning=0");
}

}  // namespace
