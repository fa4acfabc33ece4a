#pragma once

#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/screen/tactical/NTargetConnect.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/testing/Testing.h"
#include "tests/support/BattleHooks.h"
#include "tests/support/FrameTest.h"

#include <memory>
#include <string>
#include <vector>

namespace picktest {

inline constexpr int kGroundLayer = 8;
inline constexpr int kUserLayer = 9;
inline constexpr int kEnemyLayer = 10;
inline constexpr unsigned kGround = 1u << kGroundLayer;
inline constexpr unsigned kUser = 1u << kUserLayer;
inline constexpr unsigned kEnemy = 1u << kEnemyLayer;
inline constexpr const char* kLinePath = "Resources/Test/CommandLine";
inline constexpr const char* kEnemyMarkPath = "Resources/Test/PickEnemy";
inline constexpr const char* kMoveMarkPath = "Resources/Test/PickMove";

// A unit's AI that writes down the orders it gets instead of acting on them.
class OrderAi : public NAiBase {
    ENG_CLASS(OrderAi, NAiBase)
public:
    void SetReserveBaseSkill(bool, bool, bool) override { m_Orders.push_back("attack"); }
    void SetAiState_Move(const eng::Vector3& tarPos) override {
        m_Orders.push_back("move");
        m_MoveTo = tarPos;
    }
    void SetAiState_None() override { m_Orders.push_back("none"); }
    void ReserveCancel() override { m_Orders.push_back("cancel"); }

    std::vector<std::string> m_Orders;
    eng::Vector3 m_MoveTo{0.0f};
};
ENG_OPERATIONS(OrderAi)

// A unit's stats that answer the command questions as told.
class CommandAbility : public NAbilityBase {
    ENG_CLASS(CommandAbility, NAbilityBase)
public:
    bool GetEnableState(NBuffType) const override { return m_Enabled; }
    bool GetCommandEnableState(const NSkillData*) const override { return m_Commands; }
    bool GetMoveCommandEnableState() const override { return m_Moves; }

    bool m_Enabled = true;
    bool m_Commands = true;
    bool m_Moves = true;
};
ENG_OPERATIONS(CommandAbility)

// A battlefield seen from straight above: a ground plane, pickable units standing on it, a pick camera, and
// a battle manager held in BattleBegin (its own frame step switched off). Touches come through the input
// queue as the mouse (the desktop platform), one event per frame.
class PickTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testsupport::InstallBattleHooks();
        m_Log = std::make_unique<eng::testing::LogCapture>();
        eng::SceneObject* ground = eng::SceneObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<eng::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
        eng::SceneObject* eye = eng::SceneObject::Create("PickCamera");
        eye->SetPosition({0.0f, 20.0f, 0.0f});
        eye->SetRotation(eng::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        m_Camera = eye->AddComponent<eng::Camera>();
        NObjectTemplate::Register(kLinePath, "",
                                  [](eng::SceneObject& root) { root.AddComponent<NTargetConnect>(); });
        NObjectTemplate::Register(kEnemyMarkPath, "", [](eng::SceneObject&) {});
        NObjectTemplate::Register(kMoveMarkPath, "", [](eng::SceneObject&) {});
    }
    void TearDown() override {
        NSession::SetTimeScale(1.0f);
        m_Log.reset();
        FrameTest::TearDown();
    }

    // A unit of the team standing at the point, with a body the pick rays hit.
    NPlayer* Unit(const std::string& name, NTeamFlag team, const eng::Vector3& at) {
        eng::SceneObject* root = eng::SceneObject::Create(name);
        root->SetLayer(team == NTeamFlag::User ? kUserLayer : kEnemyLayer);
        root->SetPosition(at);
        auto* body = root->AddComponent<eng::BoxCollider>();
        body->SetCenter({0.0f, 1.0f, 0.0f});
        body->SetSize({1.0f, 2.0f, 1.0f});
        auto* unit = root->AddComponent<NPlayer>();
        auto* ai = root->AddComponent<OrderAi>();
        auto* ability = root->AddComponent<CommandAbility>();
        ai->SetEnabled(false);
        ability->SetEnabled(false);
        unit->m_Ai = ai;
        unit->m_Ability = ability;
        ai->m_Player = unit;
        ability->m_Player = unit;
        unit->SetTeamFlag(team);
        return unit;
    }
    // The unit joins the side's roster, fallen or not.
    static NPlayer* Member(NCardManager* side, NPlayer* unit, bool dead) {
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        info->m_Death = dead;
        side->m_PlayerList.push_back(info);
        return unit;
    }
    // The top of a unit's body, where a finger presses it.
    static eng::Vector3 Top(const NPlayer* unit) {
        return unit->Owner().Position() + eng::Vector3{0.0f, 2.0f, 0.0f};
    }
    static OrderAi& Ai(NPlayer* unit) { return static_cast<OrderAi&>(*unit->m_Ai); }
    static CommandAbility& Stats(NPlayer* unit) { return static_cast<CommandAbility&>(*unit->m_Ability); }

    // The battle manager, held in a state.
    NGameManager* Battle(NGameState state = NGameState::NGameState_BattleBegin) {
        auto* battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        battle->SetEnabled(false);
        battle->m_GameState = state;
        return battle;
    }
    // The tactical screen with the command line and order marker templates. Its own frame step (the time
    // budget, which holds the battle at 0 while the mode is open) is off: the pickers are under test here.
    NTacticalSystemGui* Tactical() {
        auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
        tactical->SetEnabled(false);
        tactical->m_TargetConnectEff = NObjectTemplate::Find(kLinePath);
        tactical->m_PickEnemyEff = NObjectTemplate::Find(kEnemyMarkPath);
        tactical->m_PickMoveEff = NObjectTemplate::Find(kMoveMarkPath);
        return tactical;
    }
    // A battle in BattleBegin with the tactical screen, an own hero at the origin and a foe 6 to its right.
    void BattleField() {
        m_Battle = Battle();
        m_Tactical = Tactical();
        m_Hero = Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f});
        m_Foe = Unit("Foe", NTeamFlag::Enemy, {6.0f, 0.0f, 0.0f});
    }
    // A battle picker over units and ground, told which layers are ground and enemies.
    template <class T>
    T* BattlePicker() {
        T* picker = Picker<T>(kUser | kEnemy | kGround);
        picker->m_GroundMask = kGround;
        picker->m_EnemyLayer = kEnemy;
        return picker;
    }
    template <class T>
    T* Picker(unsigned layers) {
        auto* picker = eng::SceneObject::Create("Picker")->AddComponent<T>();
        picker->m_PickCamera = m_Camera;
        picker->m_ColliderLayers = layers;
        return picker;
    }

    // The screen point (pixels, z 0) over a world point.
    eng::Vector3 Screen(const eng::Vector3& world) const {
        const eng::Vector3 p = m_Camera->WorldToScreenPoint(world);
        return {p.x, p.y, 0.0f};
    }
    static eng::Vector2 Flat(const eng::Vector3& p) { return {p.x, p.y}; }
    // One pointer event, then the frame that takes it.
    static void Press(const eng::Vector3& p) {
        eng::Input::MouseDown(Flat(p));
        eng::testing::RunFrames(1);
    }
    static void MoveTo(const eng::Vector3& p) {
        eng::Input::TouchMoved(-1, Flat(p));
        eng::testing::RunFrames(1);
    }
    static void Release(const eng::Vector3& p) {
        eng::Input::MouseUp(Flat(p));
        eng::testing::RunFrames(1);
    }

    std::unique_ptr<eng::testing::LogCapture> m_Log;
    eng::Camera* m_Camera = nullptr;
    NGameManager* m_Battle = nullptr;
    NTacticalSystemGui* m_Tactical = nullptr;
    NPlayer* m_Hero = nullptr;
    NPlayer* m_Foe = nullptr;
};

}  // namespace picktest
