// The selection and reserve markers of the tactical mode.
#include "client/battle/screen/tactical/NTacticalReserveGui.h"
#include "client/battle/screen/tactical/NTacticalSelectGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// An AI held in the state the case needs.
class HeldAi : public NAiBase {
    ENG_CLASS(HeldAi, NAiBase)
public:
    // Writes both state fields directly, so no state change logic runs and a case can set pairs
    // such as Move with Hold to follow.
    void Hold(NAiState state, NAiState next) {
        m_AiState = state;
        m_NextAiState = next;
    }
};

}  // namespace

ENG_OPERATIONS(HeldAi)

namespace {

using TacticalMarkerTest = testsupport::FrameTest;

// Builds a new player with its own HeldAi on the same object. The AI is attached by hand through
// m_Ai, which is where the tests reach it again.
NPlayer* Unit(const char* name, NTeamFlag team) {
    auto* unit = eng::SceneObject::Create(name)->AddComponent<NPlayer>();
    unit->SetTeamFlag(team);
    auto* ai = unit->Owner().AddComponent<HeldAi>();
    // A disabled AI does not run its own updates, so the state that a case puts in stays as it was
    // set.
    ai->SetEnabled(false);
    unit->m_Ai = ai;
    return unit;
}

// The marker must take its unit from the object it is given and tint the guide by that unit's
// team: green for the user's side, orange for the enemy's.
TEST_F(TacticalMarkerTest, SelectionGuideIsColouredByTeam) {
    struct Case {
        NTeamFlag team;
        eng::Color guide;
    };
    const Case cases[] = {{NTeamFlag::User, {0.0f, 1.0f, 0.6f, 1.0f}},
                          {NTeamFlag::Enemy, {1.0f, 0.6f, 0.0f, 1.0f}}};
    for (const Case& c : cases) {
        NPlayer* unit = Unit("Unit", c.team);
        auto* marker = eng::SceneObject::Create("Marker")->AddComponent<NTacticalSelectGui>();
        // The sprite has to be in place before the init call, which is what colours it.
        marker->m_Guid = eng::Ref<eng::GuiSprite>(marker->Owner().AddComponent<eng::GuiSprite>());
        marker->InitTacticalSelectGui(&unit->Owner());
        EXPECT_EQ(marker->Player(), unit);
        EXPECT_EQ(marker->m_Guid->GetColor(), c.guide);
    }
}

TEST_F(TacticalMarkerTest, ClosedSelectionMarkerIsGoneOnceItsFadeEnds) {
    auto* marker = eng::SceneObject::Create("Marker")->AddComponent<NTacticalSelectGui>();
    auto* fade = marker->Owner().AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(0.2f);
    // The fade must go on while the battle's time scale is zero, as it is in the open tactical
    // mode.
    fade->SetIgnoreTimeScale(true);
    fade->SetEnabled(false);
    marker->m_TwAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
    const eng::Ref<eng::SceneObject> ref(&marker->Owner());
    marker->CloseTacticalSelect();
    // The marker must survive the close call itself; only the end of the fade, some frames later,
    // may destroy it.
    EXPECT_TRUE(ref);
    eng::testing::RunFrames(30);
    EXPECT_FALSE(ref);
}

TEST_F(TacticalMarkerTest, ReserveIconShowsTheMoveBeforeAnySkill) {
    auto skill = std::make_shared<NSkillData>();
    skill->m_IconSpriteName = "icon_fire";
    struct Case {
        const char* name;
        NAiState state;
        NAiState next;
        bool reserved;
        std::string icon;
        bool frame;
    };
    // A move outranks a reserved skill, so the first row shows "move" although a skill is waiting.
    // Hold is shown only as what follows a move: the last row is in the Hold state with nothing to
    // follow and gets an empty icon and a hidden frame.
    const Case cases[] = {
        {"moving with a reserved skill", NAiState::AiState_Move, NAiState::AiState_None, true, "move", true},
        {"moving to hold", NAiState::AiState_Move, NAiState::AiState_Hold, false, "hold", true},
        {"a reserved skill", NAiState::AiState_None, NAiState::AiState_None, true,
         skill->GetSkillSpriteName(), true},
        {"nothing to show", NAiState::AiState_Hold, NAiState::AiState_None, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NPlayer* unit = Unit("Unit", NTeamFlag::User);
        // The cast holds because Unit() put a HeldAi into m_Ai; a unit built in another way could
        // not be used here.
        auto& ai = static_cast<HeldAi&>(*unit->m_Ai);
        ai.Hold(c.state, c.next);
        // The unit is new in each row, so its reserve list holds this one entry or none.
        if (c.reserved) {
            NAiBase::NSkillReserveInfo info;
            info.m_ReserveSkillData = skill;
            ai.SkillReserveInfoList().push_back(info);
        }
        auto* marker = eng::SceneObject::Create("Reserve")->AddComponent<NTacticalReserveGui>();
        marker->m_SpSkill = eng::Ref<eng::GuiSprite>(marker->Owner().AddComponent<eng::GuiSprite>());
        marker->m_SkillFrame =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Frame", &marker->Owner()));
        // Distinct names for move and hold let the icon check tell which of the two the marker
        // chose.
        marker->m_MoveSpriteName = "move";
        marker->m_HoldSpriteName = "hold";
        // The sprite, frame, names and AI state must be ready by now, since the icon and frame are
        // checked right after this call without a frame in between.
        marker->InitTacticalReserve(unit);
        EXPECT_EQ(marker->m_SpSkill->SpriteName(), c.icon);
        EXPECT_EQ(marker->m_SkillFrame->ActiveSelf(), c.frame);
    }
}

}  // namespace
