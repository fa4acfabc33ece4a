// The coin pusher's built-in scene: the board with its pusher, score and loss triggers, the movable side
// walls and the drop area; the slot's five reels; the coin lights; the camera with the anchors of both
// modes; the coin templates; and the screen with its popup and list entry.
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/coindozer/NCoin.h"
#include "client/social/coindozer/NCoinBox.h"
#include "client/social/coindozer/NCoinDozerManager.h"
#include "client/social/coindozer/NCoinPushDozer.h"
#include "client/social/coindozer/NCoinRoller.h"
#include "client/social/coindozer/NCoinScoreGui.h"
#include "client/social/coindozer/NRollingRewardScrollGui.h"
#include "client/social/coindozer/NSceneCoinDozerRootGui.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenRotation.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/Camera.h"

#include <string>

namespace {

using NCoinType = NCoinDozerManager::NCoinType;

// Layer numbers are bit positions: the coins' own mask is 1u << 20 and the screen's spawn mask 1u
// << 21, so a changed number must stay below 32 and carries over to both masks by itself.
constexpr int kCoinLayer = 20;
constexpr int kCoinSpawnLayer = 21;
constexpr int kLights = 5;
// BuildSlot centres the row with i - 2, which is right for five reels only; another count needs
// another offset there.
constexpr int kReels = 5;
constexpr const char* kCoinPathPrefix = "Resources/coindozer/";

// Coins are thin boxes that slide a little and hardly bounce.
constexpr eng::PhysicMaterial kCoinMaterial{0.3f, 0.05f};
// The board adds no bounce of its own to the little that the coins have.
constexpr eng::PhysicMaterial kBoardMaterial{0.3f, 0.0f};

// Registration and lookup both build their key here, so the two cannot drift apart; GoldCoin gives
// "Resources/coindozer/GoldCoin".
std::string CoinPath(NCoinType type) {
    return kCoinPathPrefix + eng::EnumToString(type);
}

// The size is the full extent, not the half. A trigger gets no material because it reports
// contacts without resisting them, so friction and bounce would have no effect.
eng::BoxCollider* AddBoardBox(eng::SceneObject& object, const eng::Vector3& size, bool trigger) {
    auto* box = object.AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    if (!trigger) {
        box->SetMaterial(kBoardMaterial);
    }
    return box;
}

// The position is the middle of the block: the floor, at y -0.14 with a height of 0.28, has its
// top at exactly y 0, the level the other heights of the board are measured from.
eng::SceneObject* BoardBlock(const char* name, eng::SceneObject* parent, const eng::Vector3& at,
                             const eng::Vector3& size, bool trigger = false) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->SetPosition(at);
    AddBoardBox(*object, size, trigger);
    return object;
}

// T must be a component with a public m_Collider. It is handed the box that BoardBlock has just
// put on the same object, so the lookup finds one.
template <class T>
void AddBoardVolume(const char* name, eng::SceneObject* parent, const eng::Vector3& at,
                    const eng::Vector3& size, bool trigger) {
    eng::SceneObject* object = BoardBlock(name, parent, at, size, trigger);
    auto* volume = object->AddComponent<T>();
    volume->m_Collider = eng::Ref<eng::BoxCollider>(object->GetComponent<eng::BoxCollider>());
}

void RegisterCoinTemplates() {
    for (NCoinType type : eng::EnumValues<NCoinType>()) {
        // The kind is captured by value because the builder is kept beyond this loop; a reference
        // to the loop variable would dangle.
        NObjectTemplate::Register(CoinPath(type), "Coin", [type](eng::SceneObject& root) {
            root.SetName(eng::EnumToString(type));
            root.SetLayer(kCoinLayer);
            auto* coin = root.AddComponent<NCoin>();
            coin->m_CoinType = type;
            coin->m_CoinMask = 1u << kCoinLayer;
            // The board's clearances rest on this thickness of 0.02: the slit under the back wall
            // is 0.005 high and the resting side walls stand 0.01 above the floor. A thinner coin
            // could slip into the slit.
            root.AddComponent<eng::BoxCollider>()->SetSize({0.09f, 0.02f, 0.09f});
            root.GetComponent<eng::BoxCollider>()->SetMaterial(kCoinMaterial);
        });
    }
}

eng::GuiLabel* ScreenLabel(eng::SceneObject& root, const char* name, float x, float y) {
    return NMessageBoxSlots::AddLabelAt(root, name, x, y, 200);
}

eng::GuiSprite* ScreenSprite(eng::SceneObject& parent, const char* name, float x, float y,
                             const char* spriteName) {
    auto* sprite = NMessageBoxSlots::AddChild(parent, name, x, y)->AddComponent<eng::GuiSprite>();
    sprite->SetSpriteName(spriteName);
    sprite->SetDimensions(80, 80);
    return sprite;
}

// Wires the screen's references by hand and its clicks by method name. The names are plain
// strings, so renaming a handler still compiles here and has to be followed up in this function.
void BuildDozerScreen(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneCoinDozerRootGui>();
    screen->m_SpawnMask = 1u << kCoinSpawnLayer;
    screen->m_TxAddRuby = eng::Ref<eng::GuiLabel>(ScreenLabel(root, "TxAddRuby", -500.0f, 300.0f));
    screen->m_TxAddGold = eng::Ref<eng::GuiLabel>(ScreenLabel(root, "TxAddGold", -500.0f, 250.0f));
    screen->m_TxAddBox = eng::Ref<eng::GuiLabel>(ScreenLabel(root, "TxAddBox", -500.0f, 200.0f));
    screen->m_TxNorCoin = eng::Ref<eng::GuiLabel>(ScreenLabel(root, "TxNorCoin", 500.0f, 300.0f));
    screen->m_TxStarCoin = eng::Ref<eng::GuiLabel>(ScreenLabel(root, "TxStarCoin", 500.0f, 250.0f));
    // The whole screen behind the buttons drops coins.
    eng::SceneObject* touch = NMessageBoxSlots::AddChild(root, "TouchFrame", 0.0f, 0.0f);
    auto* area = touch->AddComponent<eng::GuiWidget>();
    area->SetDimensions(1280, 720);
    // The area covers the full 1280 by 720, so it lies below the default depth to let the buttons
    // on top of it take their own clicks instead of dropping a coin.
    area->SetDepth(-1);
    area->SetCollider(true);
    touch->AddComponent<eng::GuiButton>()->onClick.emplace_back(screen, "OnClick_SpawnCoin");
    screen->m_TouchFrame = eng::Ref<eng::SceneObject>(touch);
    eng::SceneObject* rollFrame = NMessageBoxSlots::AddChild(root, "RollFrame", 0.0f, 0.0f);
    // Hidden at first, together with the spin button inside it, which matches the manager's
    // initial mode, Dozer.
    rollFrame->SetActive(false);
    screen->m_RollFrame = eng::Ref<eng::SceneObject>(rollFrame);
    auto* spin = NMessageBoxSlots::AddButton(*rollFrame, "Btn_Rolling", 0.0f, -250.0f, screen,
                                             "OnClick_Rolling", "Event_CoinDozer_Rolling");
    screen->m_SpRolling = eng::Ref<eng::GuiSprite>(spin->Owner().GetComponent<eng::GuiSprite>());
    // Both mode icons stand on the same spot, so they would cover each other if shown together.
    screen->m_SpDozerMode =
        eng::Ref<eng::GuiSprite>(ScreenSprite(root, "SpDozerMode", 450.0f, -250.0f, "icDozerMode"));
    screen->m_SpRollMode =
        eng::Ref<eng::GuiSprite>(ScreenSprite(root, "SpRollMode", 450.0f, -250.0f, "icRollMode"));
    NMessageBoxSlots::AddButton(root, "Btn_Switch", 550.0f, -250.0f, screen, "OnClick_Switch",
                                "Event_CoinDozer_Switch");
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, -300.0f, screen, "ChangeToPreSceneStage",
                                "Tag_Back");
    eng::SceneObject* scroll = NMessageBoxSlots::AddChild(root, "RollingRewardScroll", 0.0f, 300.0f);
    auto* list = scroll->AddComponent<NRollingRewardScrollGui>();
    list->mScrollView = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*scroll, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
    // The entries are 80 wide, which leaves a gap of 10 between neighbours.
    grid->SetCellWidth(90.0f);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
    list->mChildPrefab = NObjectTemplate::Find(NRollingRewardGui::kPath);
    screen->m_RollingRewardScrollGui = eng::Ref<NRollingRewardScrollGui>(list);
}

void RegisterScreenTemplates() {
    // Registered ahead of the screen, whose builder looks this template up for its reward list.
    NObjectTemplate::Register(NRollingRewardGui::kPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NRollingRewardGui");
        auto* entry = root.AddComponent<NRollingRewardGui>();
        auto* icon = root.AddComponent<eng::GuiSprite>();
        icon->SetDimensions(80, 80);
        entry->m_SpIcon = eng::Ref<eng::GuiSprite>(icon);
    });
    NObjectTemplate::Register(NCoinScoreGui::kPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NCoinScoreGui");
        auto* popup = root.AddComponent<NCoinScoreGui>();
        // A coin is scored where it falls below the front edge: the popup stands above the edge, in sight.
        popup->m_Offset = {0.0f, 0.9f, 0.0f};
        popup->m_TxCoinName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCoinName", 20.0f));
        popup->m_TxCoinCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCoinCount", -20.0f));
        // The popup fades out over a second and closes.
        auto* fade = root.AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(1.0f);
        fade->onFinished.emplace_back(popup, "OnNotify_Close");
    });
    NObjectTemplate::Register(NSceneCoinDozerRootGui::kPath, "UI", BuildDozerScreen);
}

// The board: its floor, the pusher at the back, the back wall over the pusher, the low side walls that rise for
// the wall effect, the drop area above the back half, the score trigger under the front edge and the loss
// triggers under the sides and below everything. The pusher runs under the back wall, whose face scrapes off
// the coins that landed on it, and it is long enough that no coin ever lands behind it. The pusher and the
// floor are thick enough that a coin dropped from the slot's height cannot pass through either in one physics
// step, and the floor keeps clear of the triggers, which remove whatever enters them. The stroke ends a
// quarter from the front edge, so that the coins it shoves push those ahead of them over the edge.
void BuildBoard(NCoinDozerManager& manager) {
    eng::SceneObject* board = eng::SceneObject::Create("Board");
    BoardBlock("Floor", board, {0.0f, -0.14f, 0.4f}, {0.8f, 0.28f, 1.8f});
    // The wall spans y 0.245 to 0.45 and z 0.47 to 1.3. Its lower side clears the pusher's top, at
    // 0.24, by 0.005: enough for the pusher to run freely, too little for a coin.
    BoardBlock("BackWall", board, {0.0f, 0.3475f, 0.885f}, {0.8f, 0.205f, 0.83f});
    eng::SceneObject* pusher = eng::SceneObject::Create("Pusher", board);
    // This is also the start of the stroke, since NCoinPushDozer takes its origin from the
    // object's position in Awake. At rest the pusher spans z 0.5 to 1.25.
    pusher->SetPosition({0.0f, 0.12f, 0.875f});
    AddBoardBox(*pusher, {0.78f, 0.24f, 0.75f}, false);
    pusher->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* dozer = pusher->AddComponent<NCoinPushDozer>();
    // The stroke is 0.75 long and takes the front face from z 0.5 to -0.25, with the floor ending
    // at -0.5. The rear face then stands at 0.5, still 0.03 behind the back wall's face at 0.47,
    // so no gap opens. A longer stroke needs a deeper pusher.
    dozer->m_DestinationPos = {0.0f, 0.12f, 0.125f};
    // The speed counts strokes per second, not distance: 0.5 means two seconds out and two seconds
    // back.
    dozer->m_MoveSpeed = 0.5f;
    manager.m_CoinPushDozer = eng::Ref<NCoinPushDozer>(dozer);
    for (const float side : {-1.0f, 1.0f}) {
        // The inner faces lie at x 0.4 on either side, flush with the floor's edges. At rest the
        // top is at y 0.01, half a coin's thickness, so coins can still be pushed over the sides.
        eng::SceneObject* wall = BoardBlock(side < 0.0f ? "WallLeft" : "WallRight", board,
                                            {0.42f * side, -0.04f, 0.0f}, {0.04f, 0.1f, 1.0f});
        // Kinematic, because the walls are moved by code and must not give way to the coins
        // leaning on them.
        wall->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
        // The left wall comes first in the list, the right one second.
        manager.m_WallObjList.emplace_back(wall);
    }
    eng::SceneObject* spawn = eng::SceneObject::Create("SpawnArea", board);
    spawn->SetLayer(kCoinSpawnLayer);
    // The area covers z 0.05 to 0.35, which keeps a coin of 0.09 clear of the back wall's face at
    // 0.47. The pusher's front passes beneath it, so a coin lands on the pusher or on the floor
    // depending on the moment.
    spawn->SetPosition({0.0f, 0.4f, 0.2f});
    AddBoardBox(*spawn, {0.6f, 0.05f, 0.3f}, true);
    spawn->AddComponent<NCoinSpawnArea>()->m_Collider =
        eng::Ref<eng::BoxCollider>(spawn->GetComponent<eng::BoxCollider>());
    // Begins right at the front edge, z -0.5, and is as wide as the floor. Its top, at y -0.3,
    // stays 0.02 below the floor's underside so that coins lying on the board do not touch it.
    AddBoardVolume<NCoinScore>("ScoreArea", board, {0.0f, -0.45f, -0.7f}, {0.8f, 0.3f, 0.4f}, true);
    // The side triggers begin at x 0.45, leaving 0.05 between them and the score area so that the
    // volumes do not overlap. What slips through between them ends in LossBelow.
    AddBoardVolume<NCoinDestroyer>("LossLeft", board, {-0.7f, -0.45f, 0.0f}, {0.5f, 0.3f, 1.6f}, true);
    AddBoardVolume<NCoinDestroyer>("LossRight", board, {0.7f, -0.45f, 0.0f}, {0.5f, 0.3f, 1.6f}, true);
    AddBoardVolume<NCoinDestroyer>("LossBelow", board, {0.0f, -1.5f, 0.0f}, {6.0f, 0.2f, 6.0f}, true);
    eng::SceneObject* platform = eng::SceneObject::Create("CoinPlatform", board);
    // A bare position without a collider. A coin centred at this height would clear the floor by
    // 0.005.
    platform->SetPosition({0.0f, 0.015f, -0.05f});
    manager.m_CoinPlatform = eng::Ref<eng::SceneObject>(platform);
}

void BuildSlot(NCoinDozerManager& manager) {
    eng::SceneObject* slot = eng::SceneObject::Create("Slot");
    slot->SetPosition({2.0f, 0.6f, 0.8f});
    for (int i = 0; i < kReels; ++i) {
        eng::SceneObject* reel = eng::SceneObject::Create("Reel" + std::to_string(i + 1), slot);
        // Gives x offsets of -0.5, -0.25, 0, 0.25 and 0.5 around the slot's middle.
        reel->SetLocalPosition({0.25f * static_cast<float>(i - 2), 0.0f, 0.0f});
        auto* roller = reel->AddComponent<NCoinRoller>();
        auto* tween = reel->AddComponent<eng::GuiTweenRotation>();
        // Each reel turns a quarter of a second longer than the one before it, from 1.5 to 2.5
        // seconds, so reels started together stop one after another from left to right.
        tween->SetDuration(1.5f + 0.25f * static_cast<float>(i));
        tween->SetMethod(eng::GuiTweener::Method::EaseOut);
        // Kept off so that the reels stand still until a roll enables their tweens.
        tween->SetEnabled(false);
        tween->onFinished.emplace_back(roller, "OnNotify_EndOfRolling");
        roller->m_TwRot = eng::Ref<eng::GuiTweenRotation>(tween);
        manager.m_CoinRollerList.emplace_back(roller);
    }
    eng::SceneObject* lights = eng::SceneObject::Create("CoinLights");
    for (int i = 0; i < kLights; ++i) {
        eng::SceneObject* light = eng::SceneObject::Create("CoinLight" + std::to_string(i + 1), lights);
        // Spread evenly from x -0.3 to 0.3, above the back wall.
        light->SetLocalPosition({-0.3f + 0.15f * static_cast<float>(i), 0.9f, 0.95f});
        manager.m_CoinLightList.emplace_back(light);
    }
}

void BuildDozerCamera(NCoinDozerManager& manager) {
    auto anchor = [&manager](const char* name, const eng::Vector3& at) {
        eng::SceneObject* object = eng::SceneObject::Create(name, &manager.Owner());
        object->SetPosition(at);
        return eng::Ref<eng::SceneObject>(object);
    };
    manager.m_CamDozerPos = anchor("CamDozerPos", {0.0f, 1.8f, -1.0f});
    // The middle of the drop area's upper face: 0.4 plus half of its height of 0.05.
    manager.m_CamDozerTar = anchor("CamDozerTar", {0.0f, 0.425f, 0.2f});
    manager.m_CamRollPos = anchor("CamRollPos", {2.0f, 1.0f, -0.6f});
    // Equal to the slot's position in BuildSlot; moving the slot means moving both roll anchors
    // with it.
    manager.m_CamRollTar = anchor("CamRollTar", {2.0f, 0.6f, 0.8f});
    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    // The camera starts in the dozer view, in line with the manager's initial mode, so the anchors
    // must exist before this point.
    const eng::Vector3 from = manager.m_CamDozerPos->Position();
    camera->SetPosition(from);
    camera->SetRotation(eng::Quaternion::LookRotation(manager.m_CamDozerTar->Position() - from));
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    manager.m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
}

void BuildCoinDozerScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    auto* manager = eng::SceneObject::Create("NCoinDozerManager")->AddComponent<NCoinDozerManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NSceneCoinDozerRootGui::kPath;
    // The templates are listed in the same enum order in which they were registered, one for each
    // coin kind.
    for (NCoinType type : eng::EnumValues<NCoinType>()) {
        manager->m_CoinPrefabList.push_back(NObjectTemplate::Find(CoinPath(type)));
    }
    manager->m_CoinScoreGuiPrefab = NObjectTemplate::Find(NCoinScoreGui::kPath);
    BuildBoard(*manager);
    BuildSlot(*manager);
    BuildDozerCamera(*manager);
}

}  // namespace

// Registers the templates before the scene, because building the scene looks them up by path.
void NCoinDozerManager::RegisterScene() {
    eng::Layers::Define(kCoinLayer, "Coin");
    eng::Layers::Define(kCoinSpawnLayer, "CoinSpawn");
    RegisterCoinTemplates();
    RegisterScreenTemplates();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildCoinDozerScene(); });
    // A reply can arrive after the scene has been left, so both hooks look up the live screen or
    // manager at that moment and do nothing if there is none, instead of holding a pointer.
    NSocialReplyHooks::OnCoindozerSynced.Add([] {
        if (NSceneCoinDozerRootGui* screen = NSceneCoinDozerRootGui::sm_Instance.Get()) {
            screen->UpdateGui();
        }
    });
    NSocialReplyHooks::OnCoindozerRolled.Add([](NRollingReward reward) {
        if (NCoinDozerManager* manager = sm_CoinDozerManager.Get()) {
            manager->PlayRollingReward(reward);
        }
    });
}
