#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <string_view>

namespace eng {
class AnimatorController;
class SceneObject;
}  // namespace eng
class NAbilityBase;
class NNaviBase;
class NPlayer;
class NRealTurnGameManager;
class NSkillInven;

// The battle's built-in content: the physics layers of the field, the unit template every side spawns from
// (the unit, its ability, skills, AI and mover with its agent, controller and box, and the animator of the
// unit's model), and the battle field scene of the stages. The program and the tests call Register once
// after an engine reset.
struct NBattleContent {
    static constexpr const char* kPlayerPrefabPath = "Resources/Prefabs/Battle/NPlayerPrefab.prefab";
    static constexpr const char* kEmotionIconPath = "Resources/Prefabs/Battle/NCardEmotionIconGui.prefab";
    // The touch control's command line and the markers of an attack and a move order.
    static constexpr const char* kTargetConnectPath = "Resources/Prefabs/Battle/NTargetConnect.prefab";
    static constexpr const char* kBattleCagePath = "Resources/Prefabs/Battle/NBattleCage.prefab";
    static constexpr const char* kPickEnemyEffPath = "Resources/Prefabs/Battle/NPickEnemyEff.prefab";
    static constexpr const char* kPickMoveEffPath = "Resources/Prefabs/Battle/NPickMoveEff.prefab";
    // Seconds an order marker stays where the order went.
    static constexpr float kPickMarkSeconds = 1.0f;
    // Seconds an emotion icon stays over its hero.
    static constexpr float kEmotionIconSeconds = 1.5f;
    // The boss's announcement, a drop lying on the field (its flight leaves after 3 s), a one-shot effect.
    static constexpr float kBossAppearSeconds = 2.0f;
    // The dungeons' and events' clear panel stands until the reward panel opens over the battle.
    static constexpr float kBattleClearSeconds = 4.5f;
    static constexpr float kDropLieSeconds = 3.5f;
    static constexpr float kBurstSeconds = 1.5f;
    // The loading scene between a battle's start answer and its battle scene.
    static constexpr const char* kLoadingScenePath = "Resources/Scenes/sceneLoading";
    static constexpr const char* kGameViewLoadingScenePath = "Resources/Scenes/sceneGameViewLoading";
    // The layers of units of either side and of the walkable ground.
    static constexpr int kPlayerLayer = 9;
    static constexpr int kEnemyPlayerLayer = 11;
    static constexpr int kGroundLayer = 12;
    // Obstacles a skill raises (explosions on it stop or turn back the other side's projectiles).
    static constexpr int kObstacleLayer = 13;
    // The field: the player's side enters at spot 0 and fights wave k at spot k + 1; the enemies of wave k
    // stand at their spot k, facing the player.
    static constexpr int kFieldWaves = 3;
    static constexpr float kWaveSpacing = 14.0f;
    static constexpr float kFrontGap = 4.0f;
    // The battle view looks straight down on the middle of the field from this high, so that every wave's
    // fight is on the screen.
    static constexpr float kViewHeight = 50.0f;

    static void Register();

    // The scene paths the battle field is registered under: every stage scene of the sample pack.
    static bool IsFieldScenePath(std::string_view path);
    // Builds the field of a battle scene: ground with its navigation mesh, both sides of the real-time battle
    // with their spots, the real-time battle manager entering the game's begin, its options, the battle
    // screen's root with its tactical screen, and the battle view with the touch control picking through it.
    // The battle screen's template and the battle manager are the field's own unless a mode's battle scene
    // gives its own (the raid's screen, the practice battle's manager).
    struct FieldParts {
        std::string_view rootGuiPath;
        std::function<NRealTurnGameManager*(eng::SceneObject&)> addManager;
    };
    static void BuildField();
    static void BuildField(const FieldParts& parts);
    // The controller of the units' animator: the states and parameters the AI and the skills drive.
    static std::shared_ptr<const eng::AnimatorController> UnitController();
    // Gives a unit object holding its unit, ability and skills the rest of a battle unit (the AI, the mover
    // with its standing agent and controller, the cinema handle and the animator) and links them all; the
    // unit's mover is returned.
    static NNaviBase& AddUnitParts(eng::SceneObject& root, NPlayer& unit, NAbilityBase& ability,
                                   NSkillInven& skills);
    // Where spot k of a side stands.
    static eng::Vector3 PlayerSpotPosition(int spot);
    static eng::Vector3 EnemySpotPosition(int spot);
};
