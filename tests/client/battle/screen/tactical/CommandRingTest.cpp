// The tactical command ring: the fan of buttons, the damage figure of a skill (computed dry) and the end of
// closed buttons and rings.
#include "client/battle/ability/NDamageDryRun.h"
#include "client/battle/screen/tactical/NTacticalActionGui.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/resources/NObjectTemplate.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A unit whose skill damage is told, and which notes whether the damage road ran dry.
class PreviewPlayer : public NPlayer {
    ENG_CLASS(PreviewPlayer, NPlayer)
public:
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>&, NPlayer*, int& adDamage, int& apDamage,
                             NVitalDealType& vitalDealType, NProjectile*, NExplosion*, int, bool) override {
        // The figures come straight from the fields, so a test row decides what the preview is
        // given and the skill, projectile and explosion arguments play no part.
        adDamage = m_Ad;
        apDamage = m_Ap;
        vitalDealType = m_Deal;
        // The flag is sampled inside the call because that is the only moment it can be seen on:
        // once the preview has returned, the dry run is over and Active() is false again.
        m_RanDry = NDamageDryRun::Active();
        ++m_Calls;
    }
    int m_Ad = 0;
    int m_Ap = 0;
    NVitalDealType m_Deal = NVitalDealType::AdDamage;
    bool m_RanDry = false;
    int m_Calls = 0;
};

}  // namespace

ENG_OPERATIONS(PreviewPlayer)

namespace {

using CommandRingTest = testsupport::FrameTest;

// The whole fan is 35 degrees times the button count, with the first and last button on its edges,
// so the gap between neighbours is not 35. Two buttons span 70 degrees and stand at -35 and 35;
// three span 105 and stand at -52.5, 0 and 52.5. A lone button has no span to share out and points
// straight up.
TEST_F(CommandRingTest, FanSpansThirtyFiveDegreesPerButtonCentredOnUp) {
    auto* ring = eng::SceneObject::Create("Ring")->AddComponent<NTacticalCommandGui>();
    ring->m_ActionGuiRadius = 100.0f;
    struct Case {
        int count;
        // Holds one angle for each button, measured from straight up with positive to the right;
        // the inner loop indexes it by button, so its length must equal the count.
        std::vector<float> degrees;
    };
    const Case cases[] = {{1, {0.0f}}, {2, {-35.0f, 35.0f}}, {3, {-52.5f, 0.0f, 52.5f}}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(std::to_string(c.count) + " buttons, button " + std::to_string(i));
            const float radians = c.degrees[static_cast<std::size_t>(i)] * 3.14159265f / 180.0f;
            const eng::Vector3 goal = ring->ActionGuiGoal(i, c.count);
            // Sine gives x and cosine gives y because the angle starts at up and not at the x
            // axis. Button 0 of two, at -35 degrees and radius 100, lands near x -57.4 and y 61.9.
            EXPECT_NEAR(goal.x, 100.0f * std::sin(radians), 1e-3f);
            // The whole fan sits 20 units lower than a circle round the ring's centre, so a lone
            // button at radius 100 goes to (0, 80).
            EXPECT_NEAR(goal.y, 100.0f * std::cos(radians) - 20.0f, 1e-3f);
        }
    }
}

// Each row sets what the player reports, and the preview must turn the two amounts and the deal
// type into the text on the button.
TEST_F(CommandRingTest, DamageFigureIsComputedDry) {
    auto* player = eng::SceneObject::Create("Hero")->AddComponent<PreviewPlayer>();
    auto row = std::make_shared<NSkillData>();
    auto quiet = std::make_shared<NSkillData>();
    // This flag makes the figure read as a buff: an amount of 50 becomes "Buff 50" where the
    // ordinary row would show the bare number.
    quiet->m_DamageDisable = true;
    struct Case {
        const char* name;
        int ad;
        int ap;
        NVitalDealType deal;
        std::shared_ptr<NSkillData> skill;
        std::string figure;
    };
    // The two amounts are added, so 300 and 20 show as 320. Two times 2,000,000,000 is beyond a
    // 32-bit int, so the sum has to be taken in a wider type. Recovery arrives as a negative
    // amount and is shown with a plus, -120 as "+120". A sum of zero reads "Buff" even for a skill
    // that is allowed to do damage.
    const Case cases[] = {
        {"physical", 300, 0, NVitalDealType::AdDamage, row, "300"},
        {"mixed", 300, 20, NVitalDealType::FireDamage, row, "320"},
        {"large sums keep their width", 2'000'000'000, 2'000'000'000, NVitalDealType::ApDamage, row,
         "4000000000"},
        {"heal", -120, 0, NVitalDealType::Recover, row, "+120"},
        {"nothing", 0, 0, NVitalDealType::AdDamage, row, "Buff"},
        {"no-damage skill with a figure", 50, 0, NVitalDealType::AdDamage, quiet, "Buff 50"},
        {"no-damage skill", 0, 0, NVitalDealType::AdDamage, quiet, "Buff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->m_Ad = c.ad;
        player->m_Ap = c.ap;
        player->m_Deal = c.deal;
        // One player serves every row, so a true left by the row before would hide a preview that
        // did not run dry.
        player->m_RanDry = false;
        const auto inst = std::make_shared<NSkillInstance>(c.skill);
        EXPECT_EQ(NTacticalActionGui::DamagePreview(*player, inst), c.figure);
        EXPECT_TRUE(player->m_RanDry) << "the preview must not consume or spawn anything";
        // The dry run is state outside the player and the skill. If it stayed on after one row,
        // the next row would find m_RanDry true whatever its own preview did.
        EXPECT_FALSE(NDamageDryRun::Active()) << "the dry run ends with the preview";
    }
}

// The button is closed and gone while its ring still lives, then the ring is closed in turn, so
// each fade is seen to destroy its own object.
TEST_F(CommandRingTest, ClosedButtonsAndRingsAreGoneOnceTheirFadeEnds) {
    auto* ring = eng::SceneObject::Create("Ring")->AddComponent<NTacticalCommandGui>();
    eng::SceneObject* buttonObj = eng::SceneObject::Create("Button", &ring->Owner());
    auto* button = buttonObj->AddComponent<NTacticalActionGui>();
    auto* fade = buttonObj->AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(0.2f);
    // The open tactical mode holds the time scale at zero, and a fade that followed the scale
    // would then make no progress and leave the closed button on screen.
    fade->SetIgnoreTimeScale(true);
    // The tween starts disabled so that the fade does not begin before the close asks for it.
    fade->SetEnabled(false);
    button->m_CloseAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
    ring->m_TacticalActionList.emplace_back(button);
    auto* ringFade = ring->Owner().AddComponent<eng::GuiTweenAlpha>();
    ringFade->SetIgnoreTimeScale(true);
    ringFade->SetEnabled(false);
    ring->m_CloseAlpha = eng::Ref<eng::GuiTweenAlpha>(ringFade);
    // These references are taken before anything closes. They turn false once their object is
    // destroyed, while the plain pointers would be left dangling and must not be used after that.
    const eng::Ref<eng::SceneObject> buttonRef(buttonObj);
    const eng::Ref<eng::SceneObject> ringRef(&ring->Owner());

    button->CloseTacticalActionGui();
    // The second call is deliberate: a repeated close must not queue a second finish callback, so
    // the count below stays at 1.
    button->CloseTacticalActionGui();
    EXPECT_TRUE(button->m_ClosedGui);
    EXPECT_EQ(fade->onFinishedOnce.size(), 1u) << "a button closes once";
    // The frames have to outlast the button's fade of 0.2, or the reference would still be alive
    // at the check.
    eng::testing::RunFrames(30);
    EXPECT_FALSE(buttonRef) << "a closed button is destroyed when its fade ends";

    ring->CloseTacticalCommand(0.4f);
    // No frame has run since the close, so this shows that the call itself only starts the fade
    // and leaves the destruction to its end.
    EXPECT_TRUE(ringRef) << "the ring fades first";
    eng::testing::RunFrames(40);
    EXPECT_FALSE(ringRef) << "a closed ring is destroyed when its fade ends";
}

// The ring's buttons, at their places in the fan of the ring's template, each take the touches on their own
// icon: none reaches over a neighbour's, whatever the count a hero's skills make.
TEST_F(CommandRingTest, EachButtonOfTheFanIsTappedAloneAtItsIcon) {
    // The templates are looked up by path just below, so they have to be registered first.
    NTacticalSystemGui::RegisterTemplates();
    const auto ringTemplate = NObjectTemplate::Find(NTacticalSystemGui::kCommandPath);
    const auto actionTemplate = NObjectTemplate::Find(NTacticalSystemGui::kActionPath);
    ASSERT_TRUE(ringTemplate && actionTemplate);
    auto* ring = ringTemplate->Instantiate(nullptr)->GetComponent<NTacticalCommandGui>();
    const eng::GuiSprite* button =
        actionTemplate->Instantiate(nullptr)->FindChild("BtnAction")->GetComponent<eng::GuiSprite>();
    ASSERT_TRUE(ring && button);
    // A lone button has no neighbour, so the counts start at 2. With b starting after a, each pair
    // is checked once: 15 pairs for six buttons.
    for (int count = 2; count <= 6; ++count) {
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                SCOPED_TRACE(std::to_string(count) + " buttons, " + std::to_string(a) + " and " +
                             std::to_string(b));
                const eng::Vector3 one = ring->ActionGuiGoal(a, count);
                const eng::Vector3 other = ring->ActionGuiGoal(b, count);
                // Both buttons have the same size, so their icons stay clear of each other once
                // the centres are a full width apart in x or a full height apart in y. One axis is
                // enough, and icons that just touch still pass: with a width of 80, centres 80
                // apart in x are accepted even at equal height.
                const bool apart = std::fabs(one.x - other.x) >= static_cast<float>(button->Width()) ||
                                   std::fabs(one.y - other.y) >= static_cast<float>(button->Height());
                EXPECT_TRUE(apart);
            }
        }
    }
}

}  // namespace
