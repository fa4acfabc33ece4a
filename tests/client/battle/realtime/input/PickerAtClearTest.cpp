// A won battle takes no touch any more, whichever picker the scene carries.
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/realtime/input/NRealTurnPickManager.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "engine/core/World.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class PickerAtClearTest : public battletest::BattleTest {};

// Each round builds a fresh battle and one picker, wins the battle and tears both down again.
TEST_F(PickerAtClearTest, AClearDisablesTheScenesPickerWhateverItsKind) {
    struct Case {
        const char* kind;
        // The factories return the base pointer, so one loop can check all three kinds.
        std::function<NPickManagerBase*(eng::SceneObject&)> make;
    };
    const Case cases[] = {
        {"battle touch control", [](eng::SceneObject& o) { return o.AddComponent<NSmartPickManager>(); }},
        {"older battle picker", [](eng::SceneObject& o) { return o.AddComponent<NRealTurnPickManager>(); }},
        {"plain picking base", [](eng::SceneObject& o) { return o.AddComponent<NPickManagerBase>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The battle begins in GameClearWait, so the later switch to GameClear is a real change of
        // state.
        auto* battle = MakeBattleWithSides<NRealTurnGameManager>(NGameMode::Adventure,
                                                                 NGameState::NGameState_GameClearWait);
        NPickManagerBase* picker = c.make(*eng::SceneObject::Create("Picker"));
        // A picker is the scene's once it has started.
        eng::testing::RunFrames(1, 0.0f);
        ASSERT_EQ(NPickManagerBase::sm_Instance.Get(), picker);
        // No frame runs between this call and the check, so the picker has to be disabled inside
        // SetGameState itself.
        battle->SetGameState(NGameState::NGameState_GameClear);
        EXPECT_FALSE(picker->Enabled());
        // The two sides go along with the picker and the battle, so the next round starts without
        // leftovers.
        for (eng::Component* gone :
             {static_cast<eng::Component*>(picker), static_cast<eng::Component*>(battle),
              static_cast<eng::Component*>(m_Deck), static_cast<eng::Component*>(m_Enemy)}) {
            eng::World::Destroy(&gone->Owner());
        }
        // A zero-length frame carries out the queued destruction before the next picker is made.
        eng::testing::RunFrames(1, 0.0f);
    }
}

}  // namespace
