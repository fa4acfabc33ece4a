// The hero scene: its manager, the camera and its anchors, five deck models, the four formation layouts of
// five stand positions each, the detail hero's place, the slot widgets' templates and the spawn effects.
#include "client/app/NAutoDestroy.h"
#include "client/app/NCameraDragGui.h"
#include "client/app/NClientContent.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <array>
#include <string>

namespace {

constexpr int kDeckSlots = 5;
constexpr float kEffectSeconds = 1.0f;

// Stand positions of slots 1 to 5 per formation, front row first: 3-2, 2-3, 4-1, 1-4.
using Layout = std::array<eng::Vector3, kDeckSlots>;
constexpr std::array<Layout, 4> kLayouts = {{
    {{{-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}}},
    {{{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f}}},
    {{{-3.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}}},
    {{{0.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 2.0f}, {-1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 2.0f}}},
}};

void RegisterEffect(const char* path) {
    NObjectTemplate::Register(path, "Default", [](eng::SceneObject& root) {
        root.AddComponent<NAutoDestroy>()->m_LifeTime = kEffectSeconds;
    });
}

void BuildHeroScene() {
    NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroManager");
    auto* manager = object->AddComponent<NRtHeroManager>();
    manager->m_SessionPath = NClientContent::kSessionPath;
    manager->m_MainGuiPath = NRtHeroManager::kRootGuiPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    manager->m_SpawnEffPath = NRtHeroManager::kSpawnEffPath;
    manager->m_UnSpawnEffPath = NRtHeroManager::kUnSpawnEffPath;
    manager->m_PlayerHeadUpCampGuiPrefab = NObjectTemplate::Find(NPlayerHeadUpGui::kPath);
    manager->m_PlayerSelectGuiPrefab = NObjectTemplate::Find(NRtHeroManager::kPlayerSelectGuiPath);

    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0.0f, 6.0f, -12.0f});
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
    camera->AddComponent<NCameraDragGui>();
    eng::SceneObject* camPos = eng::SceneObject::Create("CamPosDetail", object);
    camPos->SetLocalPosition({0.0f, 1.6f, -8.0f});
    eng::SceneObject* camTar = eng::SceneObject::Create("CamTarDetail", object);
    camTar->SetLocalPosition({0.0f, 1.0f, 1.0f});
    manager->m_CamPosDetail = eng::Ref<eng::SceneObject>(camPos);
    manager->m_CamTarDetail = eng::Ref<eng::SceneObject>(camTar);
    manager->m_MainCamMax = {20.0f, 8.0f};
    manager->m_CamTarOffset = {0.0f, 0.2f, 0.0f};
    eng::SceneObject* detail = eng::SceneObject::Create("PlayerDetail", object);
    detail->SetLocalPosition({0.0f, 0.0f, -3.0f});
    manager->m_PlayerDetailObj = eng::Ref<eng::SceneObject>(detail);

    eng::SceneObject* deck = eng::SceneObject::Create("Deck", object);
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        eng::SceneObject* place = eng::SceneObject::Create("Hero" + std::to_string(slot + 1), deck);
        place->AddComponent<NAbilityBase>();
        place->AddComponent<eng::BoxCollider>();
        manager->m_PlayerList.emplace_back(place->AddComponent<NPlayer>());
    }
    eng::SceneObject* camps = eng::SceneObject::Create("CampGroup", object);
    manager->m_CampGroupObj = eng::Ref<eng::SceneObject>(camps);
    for (std::size_t formation = 0; formation < kLayouts.size(); ++formation) {
        eng::SceneObject* layout = eng::SceneObject::Create("Camp" + std::to_string(formation + 1), camps);
        auto* positions = layout->AddComponent<NGameObjList>();
        for (int slot = 0; slot < kDeckSlots; ++slot) {
            eng::SceneObject* stand = eng::SceneObject::Create("Slot" + std::to_string(slot + 1), layout);
            stand->SetLocalPosition(kLayouts[formation][static_cast<std::size_t>(slot)]);
            positions->m_GameObjs.emplace_back(stand);
        }
        layout->SetActive(false);
        manager->m_CampTypeList.emplace_back(layout);
    }
}

}  // namespace

void NRtHeroManager::RegisterScene() {
    // The hero root's own template takes the path when it registers one; until then the scene opens on a
    // bare root, never on a missing one.
    if (!NObjectTemplate::Find(kRootGuiPath)) {
        NObjectTemplate::Register(kRootGuiPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NSceneHeroV3RootGui>(); });
    }
    NObjectTemplate::Register(kPlayerSelectGuiPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NPlayerSelectGui>(); });
    RegisterEffect(kSpawnEffPath);
    RegisterEffect(kUnSpawnEffPath);
    eng::SceneManager::Register(std::string(kScenePath), [](eng::Scene&) { BuildHeroScene(); });
}
