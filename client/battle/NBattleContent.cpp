#include "client/battle/NBattleContent.h"

#include "client/app/NLoadingManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NClientPaths.h"
#include "client/battle/NBattleCage.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NBattleSampleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffPresentations.h"
#include "client/battle/realtime/NRealTurnDeckManager.h"
#include "client/battle/realtime/NRealTurnEnemyManager.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/battle/realtime/units/NRealTurnPlayer.h"
#include "client/battle/realtime/units/NRealTurnSkillInven.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NContinueGui.h"
#include "client/battle/screen/results/NDeckAbilityGui.h"
#include "client/battle/screen/results/NDeckDamageLogGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelBattleStatisticDlg.h"
#include "client/battle/screen/results/NPanelGameClearGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/battle/screen/results/NSceneGameResultManager.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/screen/tactical/NTargetConnect.h"
#include "client/battle/units/NBattleBehaviourAi.h"
#include "client/battle/units/NCardEmotionIconGui.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/mecanim/NMecanimIntegerBehaviour.h"
#include "client/battle/units/trails/NGroundPlanRenderer.h"
#include "client/battle/viewer/NGameViewLoadingManager.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The stage scenes of the sample pack (the string table's scene paths of its stage rows).
constexpr std::array<std::string_view, 13> kFieldScenePaths = {
    "bundle/scene/stage/sceneStage101001", "bundle/scene/stage/sceneStage101002",
    "bundle/scene/stage/sceneStage101003", "bundle/scene/stage/sceneStage102001",
    "bundle/scene/stage/sceneStage201001", "bundle/scene/stage/sceneStage201002",
    "bundle/scene/epic/sceneEpic3001",     "bundle/scene/epic/sceneEpic3002",
    "bundle/scene/tower/sceneTower5101",   "bundle/scene/daily/sceneDaily6101",
    "bundle/scene/raid/sceneRaid1",        "bundle/scene/inlobby/sceneGameView",
    "bundle/scene/pvp/scenePvp5006",
};

constexpr float kFieldWidth = 20.0f;
// An open flat field needs no finer grid than the units' radius.
constexpr eng::NavMeshBuildSettings kFieldMesh{0.5f, 2.0f, 0.4f, 45.0f, 0.5f, 0.2f};

// A flat ground of the size, facing up, centred on its object.
std::shared_ptr<eng::Mesh> GroundMesh(float sizeX, float sizeZ) {
    const float x = sizeX * 0.5f;
    const float z = sizeZ * 0.5f;
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "ground";
    mesh->SetVertices({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

// The unit object: every companion linked as the sides and the AI expect them.
void BuildUnit(eng::SceneObject& root) {
    root.SetLayer(NBattleContent::kPlayerLayer);
    auto* unit = root.AddComponent<NRealTurnPlayer>();
    auto* ability = root.AddComponent<NRealTurnAbility>();
    auto* skills = root.AddComponent<NRealTurnSkillInven>();
    NNaviBase& navi = NBattleContent::AddUnitParts(root, *unit, *ability, *skills);
    auto* box = root.AddComponent<eng::BoxCollider>();
    box->SetIsTrigger(true);
    navi.m_BoxCollider = box;
}

eng::AnimatorState State(std::string name, float length, bool loop) {
    eng::AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

eng::AnimatorTransition When(std::string from, std::string to, std::string parameter,
                             eng::AnimatorConditionMode mode, float threshold = 0.0f) {
    eng::AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions.push_back({std::move(parameter), mode, threshold});
    return transition;
}

// A unit without a model plays its skills on this controller alone: once the skill state has played through
// it gives the skill's number back, as a model's skill states do, so that the AI sees the skill end.
eng::AnimatorTransition SkillPlayedThrough() {
    eng::AnimatorTransition transition;
    transition.from = "skill";
    transition.to = "idle";
    transition.hasExitTime = true;
    transition.exitTime = 1.0f;
    return transition;
}

std::shared_ptr<const eng::AnimatorController> MakeUnitController() {
    using Mode = eng::AnimatorConditionMode;
    using Type = eng::AnimatorParameterType;
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->name = "NPlayerController";
    controller->parameters = {{"speed", Type::Float, 0.0f},    {"skill_Idx", Type::Int, 0.0f},
                              {"damage_Idx", Type::Int, 0.0f}, {"social_Idx", Type::Int, 0.0f},
                              {"stand", Type::Int, 0.0f},      {"death", Type::Bool, 0.0f}};
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "idle";
    // "idlestand" is the lobby's and the hero screen's standing pose: nothing in a battle leads to it.
    layer.states = {
        State("idle", 1.0f, true),      State("run", 0.8f, true),     State("skill", 1.2f, false),
        State("ultimate", 3.0f, false), State("damage", 0.4f, false), State("stun", 1.0f, true),
        State("social", 2.0f, false),   State("stand", 1.0f, true),   State("death", 1.5f, false),
        State("idlestand", 1.0f, true)};
    layer.transitions = {
        When("", "death", "death", Mode::True),
        When("death", "idle", "death", Mode::False),
        When("idle", "run", "speed", Mode::Greater, 0.05f),
        When("run", "idle", "speed", Mode::Less, 0.05f),
        When("idle", "skill", "skill_Idx", Mode::Greater, 0.0f),
        When("run", "skill", "skill_Idx", Mode::Greater, 0.0f),
        When("skill", "idle", "skill_Idx", Mode::Equals, 0.0f),
        SkillPlayedThrough(),
        When("idle", "damage", "damage_Idx", Mode::Equals, 1.0f),
        When("damage", "idle", "damage_Idx", Mode::Equals, 0.0f),
        When("idle", "stun", "damage_Idx", Mode::Equals, 2.0f),
        When("stun", "idle", "damage_Idx", Mode::Equals, 0.0f),
        When("idle", "social", "social_Idx", Mode::Greater, 0.0f),
        When("social", "idle", "social_Idx", Mode::Equals, 0.0f),
        When("idle", "stand", "stand", Mode::Equals, 1.0f),
        When("stand", "idle", "stand", Mode::Equals, 0.0f),
    };
    auto skillEnd = std::make_shared<NMecanimIntegerBehaviour>();
    skillEnd->m_MecanimState = NMecanimIntegerBehaviour::NMecanimState::OnExit;
    skillEnd->m_ParamName = "skill_Idx";
    skillEnd->m_Value = 0;
    layer.states[static_cast<std::size_t>(layer.FindState("skill"))].behaviours.emplace_back(skillEnd);
    controller->layers.push_back(std::move(layer));
    return controller;
}

// The spots of one side under its manager, in spot order.
void MakeSpots(NCardManager& side, eng::SceneObject& parent, int count, bool enemy) {
    for (int spot = 0; spot < count; ++spot) {
        eng::SceneObject* place = eng::SceneObject::Create("Spot" + std::to_string(spot), &parent);
        place->SetPosition(enemy ? NBattleContent::EnemySpotPosition(spot)
                                 : NBattleContent::PlayerSpotPosition(spot));
        // The enemies face the player, who looks down the field.
        place->SetRotation(eng::Quaternion::Euler(0.0f, enemy ? 180.0f : 0.0f, 0.0f));
        side.m_SpawnSpotList.emplace_back(place);
    }
}

constexpr unsigned LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// The battle view over the middle of the field. It sees only the field's layers, so the GUI keeps its own
// cameras.
eng::Camera* MakeBattleView(float middleZ) {
    eng::SceneObject* eye = eng::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->SetPosition({0.0f, NBattleContent::kViewHeight, middleZ});
    eye->SetRotation(eng::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->SetDepth(-1.0f);
    camera->SetCullingMask(LayerBit(eng::Layers::Default) | LayerBit(NBattleContent::kPlayerLayer) |
                           LayerBit(NBattleContent::kEnemyPlayerLayer) |
                           LayerBit(NBattleContent::kGroundLayer) | LayerBit(NBattleContent::kObstacleLayer));
    return camera;
}

// The touch control: presses pick units of either side and the ground through the battle view; the ground
// layer is also where units stand. The layers are the field's numbers, not looked up by name.
NSmartPickManager* MakePicker(eng::Camera& view) {
    auto* picker = eng::SceneObject::Create("NSmartPickManager")->AddComponent<NSmartPickManager>();
    picker->m_PickCamera = eng::Ref<eng::Camera>(&view);
    picker->m_GroundMask = LayerBit(NBattleContent::kGroundLayer);
    picker->m_EnemyLayer = LayerBit(NBattleContent::kEnemyPlayerLayer);
    picker->m_ColliderLayers =
        LayerBit(NBattleContent::kPlayerLayer) | picker->m_EnemyLayer | picker->m_GroundMask;
    return picker;
}

// The tactical screen, closed, with the command line and the order markers the touch control places.
void MakeTacticalScreen(eng::SceneObject& rootGui) {
    auto* tactical =
        eng::SceneObject::Create("NTacticalSystemGui", &rootGui)->AddComponent<NTacticalSystemGui>();
    tactical->m_TargetConnectEff = NObjectTemplate::Find(NBattleContent::kTargetConnectPath);
    tactical->m_PickEnemyEff = NObjectTemplate::Find(NBattleContent::kPickEnemyEffPath);
    tactical->m_PickMoveEff = NObjectTemplate::Find(NBattleContent::kPickMoveEffPath);
    // Tactical mode: the command ring and the markers.
    tactical->SetWidgetTemplates();
}

// The flat quads under the units: each unit's shadow (material 0) and its side's ring (1 the player's, 2 the
// enemy's), kept on the ground by rays against the field's ground.
void MakeGroundPlans() {
    eng::SceneObject* plans = eng::SceneObject::Create("NGroundPlanRenderer");
    plans->AddComponent<eng::MeshFilter>();
    plans->AddComponent<eng::Renderer>()->SetSharedMaterials(
        {std::make_shared<eng::Material>("GroundShadow", "Particles/Alpha Blended"),
         std::make_shared<eng::Material>("GroundRingTeam", "Particles/Additive"),
         std::make_shared<eng::Material>("GroundRingEnemy", "Particles/Additive")});
    plans->AddComponent<NGroundPlanRenderer>()->m_GroundLayer = LayerBit(NBattleContent::kGroundLayer);
}

// The arena the battle keeps its units in: one box over the whole field and well past its edges, twice the
// field's length so that it holds the field from any wave's middle, where the battle places it. Its collider
// only measures the box: switched off, it stops neither units nor touches.
void BuildBattleCage(eng::SceneObject& root) {
    auto* cage = root.AddComponent<NBattleCage>();
    eng::SceneObject* box = eng::SceneObject::Create("Box", &root);
    auto* collider = box->AddComponent<eng::BoxCollider>();
    const float length = NBattleContent::EnemySpotPosition(NBattleContent::kFieldWaves - 1).z -
                         NBattleContent::PlayerSpotPosition(0).z + NBattleContent::kWaveSpacing;
    const float margin = NBattleContent::kWaveSpacing;
    collider->SetSize({kFieldWidth + 2.0f * margin, 2.0f * margin, 2.0f * (length + margin)});
    collider->SetEnabled(false);
    cage->m_ColliderList.emplace_back(eng::Ref<eng::BoxCollider>(collider));
}

void BuildPickMark(eng::SceneObject& root) {
    root.AddComponent<NcAutoDestruct>()->m_fLifeTime = NBattleContent::kPickMarkSeconds;
}

// A burst of particles that plays once and goes after its seconds.
void BuildBurst(eng::SceneObject& root, float seconds) {
    root.AddComponent<eng::ParticleSystem>()->SetDuration(seconds);
    root.AddComponent<NcAutoDestruct>()->m_fLifeTime = seconds;
}

// The boss's announcement over the field, gone after its seconds.
void BuildBossAppear(eng::SceneObject& root) {
    root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 160);
    NMessageBoxSlots::AddLabel(root, "lbBoss", 0.0f)->Owner().AddComponent<NLocalize>()->key = "ID_BOSS";
    root.AddComponent<NcAutoDestruct>()->m_fLifeTime = NBattleContent::kBossAppearSeconds;
}

// The clear panel of the dungeons and events: the clear word over the field, gone when the rewards open.
void BuildBattleClear(eng::SceneObject& root) {
    root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 160);
    NMessageBoxSlots::AddLabel(root, "lbClear", 120.0f)->Owner().AddComponent<NLocalize>()->key =
        "Label_StateClear";
    root.AddComponent<NcAutoDestruct>()->m_fLifeTime = NBattleContent::kBattleClearSeconds;
}

// The battle's presentation around the fight: the boss's announcement, the clear panel and the effects of
// drops, arrivals and growth.
void RegisterPresentation() {
    NObjectTemplate::Register(NLoadingManager::kBossAppearPath, "UI", BuildBossAppear);
    NObjectTemplate::Register(NLoadingManager::kBattleClearPath, "UI", BuildBattleClear);
    // A fallen carrier's drop lies until its flight to the drop row has started from it.
    for (const char* path :
         {NEnemyManager::kCoinDropPath, NEnemyManager::kHighCardDropPath, NEnemyManager::kNorCardDropPath,
          NEnemyManager::kHighItemDropPath, NEnemyManager::kNorItemDropPath}) {
        NObjectTemplate::Register(
            path, "", [](eng::SceneObject& root) { BuildBurst(root, NBattleContent::kDropLieSeconds); });
    }
    for (const char* path : {NLoadingManager::kSpawnMercenaryPath, NLoadingManager::kLevelUpEffectPath}) {
        NObjectTemplate::Register(
            path, "", [](eng::SceneObject& root) { BuildBurst(root, NBattleContent::kBurstSeconds); });
    }
    // A transcended hero's aura stays on it as long as the unit.
    NObjectTemplate::Register(NLoadingManager::kTranscendEffectPath, "", [](eng::SceneObject& root) {
        root.AddComponent<eng::ParticleSystem>()->SetLoop(true);
    });
}

}  // namespace

eng::Vector3 NBattleContent::PlayerSpotPosition(int spot) {
    return spot == 0 ? eng::Vector3{0.0f, 0.0f, -kWaveSpacing}
                     : eng::Vector3{0.0f, 0.0f, static_cast<float>(spot - 1) * kWaveSpacing - kFrontGap};
}

eng::Vector3 NBattleContent::EnemySpotPosition(int spot) {
    return {0.0f, 0.0f, static_cast<float>(spot) * kWaveSpacing + kFrontGap};
}

std::shared_ptr<const eng::AnimatorController> NBattleContent::UnitController() {
    static const std::shared_ptr<const eng::AnimatorController> controller = MakeUnitController();
    return controller;
}

bool NBattleContent::IsFieldScenePath(std::string_view path) {
    return std::find(kFieldScenePaths.begin(), kFieldScenePaths.end(), path) != kFieldScenePaths.end();
}

void NBattleContent::BuildField() {
    BuildField(FieldParts{});
}

void NBattleContent::BuildField(const FieldParts& parts) {
    // The ground runs from behind the player's entry to past the last wave's enemies.
    const float back = PlayerSpotPosition(0).z - kWaveSpacing * 0.5f;
    const float front = EnemySpotPosition(kFieldWaves - 1).z + kWaveSpacing * 0.5f;
    eng::SceneObject* ground = eng::SceneObject::Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->SetPosition({0.0f, 0.0f, (back + front) * 0.5f});
    ground->AddComponent<eng::MeshFilter>()->SetSharedMesh(GroundMesh(kFieldWidth, front - back));
    auto* floor = ground->AddComponent<eng::BoxCollider>();
    floor->SetSize({kFieldWidth, 1.0f, front - back});
    floor->SetCenter({0.0f, -0.5f, 0.0f});
    if (!eng::NavMesh::BuildFromScene({"Ground"}, kFieldMesh)) {
        eng::Log::Error("NBattleContent::BuildField:: the field's navigation mesh could not be built.");
    }

    eng::SceneObject* uiRoot = NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject::Create("NGameOption")->AddComponent<NGameOption>();
    // The battle screen, under the GUI camera that takes its taps; the clear, reward and defeat panels stand
    // in its step group.
    const std::string_view rootGuiPath = parts.rootGuiPath.empty() ? NSceneGameRootGui::kPath : parts.rootGuiPath;
    eng::SceneObject* rootGui =
        NObjectTemplate::Find(rootGuiPath)->Instantiate(uiRoot->FindChild("UI Camera"));
    MakeTacticalScreen(*rootGui);
    eng::Camera* view = MakeBattleView((back + front) * 0.5f);
    NSmartPickManager* picker = MakePicker(*view);
    MakeGroundPlans();
    // The scene's cinematic settings: spawned effects live under the spawn root, which is shown and hidden
    // with the stage scenery, or under the out-of-view root.
    auto* cine = eng::SceneObject::Create("NCineConfig")->AddComponent<NCineConfig>();
    cine->m_SpawnRoot = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("SpawnRoot"));
    cine->m_OutSpawnRoot = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("OutSpawnRoot"));
    eng::SceneObject* battleObject = eng::SceneObject::Create("NGameManager");
    NRealTurnGameManager* battle = parts.addManager ? parts.addManager(*battleObject)
                                                    : battleObject->AddComponent<NRealTurnGameManager>();
    battle->m_BattleCagePrefab = NObjectTemplate::Find(NBattleContent::kBattleCagePath);
    // The battle's camera controller: it follows the units of both sides and plays the skills' shakes.
    battle->m_MainCamera = eng::Ref<NMainCamera>(view->Owner().AddComponent<NMainCamera>());
    // A command drawn outside the tactical mode pulls this camera back over the field and returns it after.
    picker->m_MainCamera = battle->m_MainCamera;
    battle->m_SessionPath = NClientPaths::kSessionPath;
    // The stage's wave and wave-clear cut-scenes play on the field.
    NBattleHooks::OnBattleSceneDirector.Run();
    // The scene's first state: the player's side spawns, then the waves follow.
    battle->m_GameState = NGameState::NGameState_GameBegin;
    eng::SceneObject::Create("NCardEmotionManager")
        ->AddComponent<NCardEmotionManager>()
        ->m_EmotionIconPrefab = NObjectTemplate::Find(NBattleContent::kEmotionIconPath);
    eng::SceneObject* deckObject = eng::SceneObject::Create("NDeckManager");
    MakeSpots(*deckObject->AddComponent<NRealTurnDeckManager>(), *deckObject, kFieldWaves + 1, false);
    eng::SceneObject* enemyObject = eng::SceneObject::Create("NEnemyManager");
    MakeSpots(*enemyObject->AddComponent<NRealTurnEnemyManager>(), *enemyObject, kFieldWaves, true);
}

NNaviBase& NBattleContent::AddUnitParts(eng::SceneObject& root, NPlayer& unit, NAbilityBase& ability,
                                        NSkillInven& skills) {
    auto* ai = root.AddComponent<NBattleBehaviourAi>();
    auto* navi = root.AddComponent<NNaviBase>();
    auto* agent = root.AddComponent<eng::NavMeshAgent>();
    agent->SetStoppingDistance(0.0f);
    agent->SetAngularSpeed(360.0f);
    agent->SetAcceleration(16.0f);
    // Agents are switched on when they walk; a unit stands until its AI sends it.
    agent->SetEnabled(false);
    navi->m_NavMeshAgent = agent;
    navi->m_CharacterController = root.AddComponent<eng::CharacterController>();
    unit.m_Ability = &ability;
    unit.m_SkillInven = &skills;
    skills.m_Player = &unit;
    unit.m_Ai = ai;
    // Trap units and skills play their cinematics through it.
    unit.m_CineHandle = root.AddComponent<NCinemaHandle>();
    ability.m_Player = &unit;
    ai->m_Player = &unit;
    ai->m_Navi = navi;
    root.AddComponent<eng::Animator>()->SetController(UnitController());
    return *navi;
}

void NBattleContent::Register() {
    eng::Layers::Define(kPlayerLayer, "Player");
    eng::Layers::Define(kEnemyPlayerLayer, "EnemyPlayer");
    eng::Layers::Define(kGroundLayer, "Ground");
    eng::Layers::Define(kObstacleLayer, "Obstacle");
    NObjectTemplate::Register(kPlayerPrefabPath, "", BuildUnit);
    NObjectTemplate::Register(kTargetConnectPath, "",
                              [](eng::SceneObject& root) { root.AddComponent<NTargetConnect>(); });
    NObjectTemplate::Register(kPickEnemyEffPath, "", BuildPickMark);
    NObjectTemplate::Register(kBattleCagePath, "", BuildBattleCage);
    NObjectTemplate::Register(kPickMoveEffPath, "", BuildPickMark);
    NPanelGameOver::RegisterTemplate();
    // The battle screen's root, its pause dialog, battery saving and the skill banner.
    NSceneGameRootGui::RegisterTemplate();
    // Battle results: the result buttons and the panels that hold them.
    NGameResultButtonContainer::RegisterTemplate();
    NPanelRewardGui::RegisterTemplate();
    NPanelGameClearGui::RegisterTemplate();
    NContinueGui::RegisterTemplate();
    NPanelBattleStatisticDlg::RegisterTemplate();
    NGameRewardDirectGui::RegisterTemplate();
    NPanelSimpleRewardDirectGui::RegisterTemplate();
    NSceneGameResultManager::RegisterScene();
    // The deck ability dialog's live pages: stat panels and damage log lines.
    NDeckAbilityGui::RegisterTemplate();
    NDeckDamageLogGui::RegisterTemplate();
    // The ready panel of the battles that start from a mode screen (and of a repeat from the results).
    NPanelGameReadyGui::RegisterTemplate();
    // Tactical mode.
    NTacticalSystemGui::RegisterTemplates();
    NBattleSampleContent::Register();
    NBuffPresentations::RegisterTemplates();
    RegisterPresentation();
    // The emotion icon: a sprite over the hero that goes after a moment.
    NObjectTemplate::Register(kEmotionIconPath, "UI", [](eng::SceneObject& root) {
        auto* icon = root.AddComponent<NCardEmotionIconGui>();
        icon->m_spEmotion = eng::Ref<eng::GuiSprite>(root.AddComponent<eng::GuiSprite>());
        icon->m_spEmotion->SetAtlasName("Ingame");
        icon->m_Offset = eng::Vector3{0.0f, 2.4f, 0.0f};
        root.AddComponent<NcAutoDestruct>()->m_fLifeTime = kEmotionIconSeconds;
    });
    eng::SceneManager::Register(kLoadingScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* loading = eng::SceneObject::Create("NLoadingManager")->AddComponent<NLoadingManager>();
        loading->m_SessionPath = NClientPaths::kSessionPath;
        loading->m_MainGuiPath = NSceneLoadingRootGui::kPath;
    });
    // The hero screens' battle view loads only the selected heroes, then its stage row's scene.
    eng::SceneManager::Register(kGameViewLoadingScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* loading =
            eng::SceneObject::Create("NGameViewLoadingManager")->AddComponent<NGameViewLoadingManager>();
        loading->m_SessionPath = NClientPaths::kSessionPath;
        loading->m_MainGuiPath = NSceneLoadingRootGui::kPath;
    });
    for (std::string_view path : kFieldScenePaths) {
        eng::SceneManager::Register(std::string(path), [](eng::Scene&) { BuildField(); });
    }
}
