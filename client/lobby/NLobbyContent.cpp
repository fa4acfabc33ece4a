#include "client/lobby/NLobbyContent.h"

#include "client/app/NLobbyLoading.h"
#include "client/app/NMainCamera.h"
#include "client/app/NSoundClips.h"
#include "client/base/NClientPaths.h"
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/NPlayerTouch.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NLobbyPickManager.h"
#include "client/lobby/NPanelGrowStrongGui.h"
#include "client/lobby/NPanelInvadeNotifyPopup.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NPlayerDetailShortCutGui.h"
#include "client/lobby/NQuickMenuDlg.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/modes/daily/NPanelEnterGameUseFreeTicketGui.h"
#include "client/modes/invade/NSceneLobbyInvadeRootGui.h"
#include "client/modes/invade/NSceneVisitRootGui.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NPanelCheckRubbyDlg.h"
#include "client/social/NLobbyNotifyManagerGui.h"
#include "client/social/chat/NChatWindowGui.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <string>

namespace {

constexpr int kLobbyLevels = 5;
constexpr int kHeroSlots = 5;
constexpr const char* kLobbyLoadingPath = "Resources/Scenes/sceneLobbyLoading";

// One lobby scene: the GUI and its manager, five hero places in a shallow arc with a camera place each, and
// the markers where fire burns after an invasion. The five levels differ in their scenery only.
void BuildLobby(int level) {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NRtLobbyManager");
    auto* manager = object->AddComponent<NRtLobbyManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NSceneLobbyRootGui::kPath;
    manager->m_LobbyVisitRootGuiPath = NSceneVisitRootGui::kPath;
    manager->m_LobbyInvadeRootGuiPath = NSceneLobbyInvadeRootGui::kPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
    manager->m_BgmList.clear();
    if (auto music = eng::AudioClip::Find(NSoundClips::kLobbyMusic)) {
        manager->m_BgmList.push_back(std::move(music));
    }
    if (auto ambience = eng::AudioClip::Find(NSoundClips::kLobbyAmbience)) {
        manager->m_AmbList.push_back(std::move(ambience));
    }
    eng::SceneObject* scenery = eng::SceneObject::Create("LobbyLv" + std::to_string(level));
    manager->m_SpawnObjList.emplace();
    for (int slot = 0; slot < kHeroSlots; ++slot) {
        const float x = -4.0f + 2.0f * static_cast<float>(slot);
        const float z = slot == 2 ? 0.0f : (slot == 1 || slot == 3 ? 0.5f : 1.0f);
        eng::SceneObject* place = eng::SceneObject::Create("Hero" + std::to_string(slot + 1), scenery);
        place->SetLocalPosition({x, 0.0f, z});
        place->AddComponent<NAbilityBase>();
        // The touch box of a standing hero's body, which the lobby's picker casts its ray at (as the hero
        // screen's deck does): without it no lobby hero takes a touch, to greet or to be turned.
        auto* body = place->AddComponent<eng::BoxCollider>();
        body->SetSize({1.0f, 2.0f, 1.0f});
        body->SetCenter({0.0f, 1.1f, 0.0f});
        auto* unit = place->AddComponent<NPlayer>();
        // A tap on the hero hands it to the lobby (its shortcut label); the lobby's picker alone turns it.
        place->AddComponent<NPlayerTouch>()->m_DragMoveAcc = 0.0f;
        manager->m_SpawnObjList->emplace_back(unit);
        eng::SceneObject* camera = eng::SceneObject::Create("CamPos" + std::to_string(slot + 1), scenery);
        camera->SetLocalPosition({x, 1.5f, z - 4.0f});
        manager->m_DeckCamPosList.emplace_back(camera);
    }
    // The lobby's camera over the heroes and its picker: a drag turns a hero, a tap makes it greet.
    eng::SceneObject* eye = eng::SceneObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    eye->SetLocalPosition({0.0f, 2.6f, -10.0f});
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->SetDepth(-1.0f);
    camera->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    manager->m_MainCamera = eng::Ref<NMainCamera>(eye->AddComponent<NMainCamera>());
    auto* picker = eng::SceneObject::Create("NLobbyPickManager")->AddComponent<NLobbyPickManager>();
    picker->m_PickCamera = eng::Ref<eng::Camera>(camera);
    picker->m_ColliderLayers = 1u << static_cast<unsigned>(eng::Layers::Default);
    eng::SceneObject* burn = eng::SceneObject::Create("InvadeBurn", scenery);
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject::Create("Burn" + std::to_string(i + 1), burn)
            ->SetLocalPosition({-3.0f + 3.0f * static_cast<float>(i), 0.0f, 3.0f});
    }
    manager->m_InvadeBurnGroup = eng::Ref<eng::SceneObject>(burn);
}

}  // namespace

std::string NLobbyContent::LobbyScenePath(int level) {
    return "bundle/scene/inlobby/sceneLobbyLv" + std::to_string(level);
}

void NLobbyContent::Register() {
    NPanelTopMenu::RegisterTemplate();
    NQuickMenuDlg::RegisterTemplate();
    NPanelGrowStrongGui::RegisterTemplate();
    // The fires over a lobby whose base was invaded: an effect, nothing on the screen of its own.
    NObjectTemplate::Register(NRtLobbyManager::kInvadeBurnPath, "",
                              [](eng::SceneObject& root) { root.SetName("fx_bg_lobbylv1"); });
    NSceneLobbyRootGui::RegisterTemplate();
    NBattleSelectDlgGui::RegisterTemplate();
    NPlayerHeadUpGui::RegisterTemplate();
    NPlayerDetailShortCutGui::RegisterTemplate();
    NPanelInvadeNotifyPopup::RegisterTemplate();
    NPanelEnterGameUseFreeTicketGui::RegisterTemplate();
    NPanelCheckRubbyDlg::RegisterTemplate();
    NLobbyNotifyManagerGui::RegisterTemplate();
    NChatWindowGui::RegisterTemplate();
    // The loading scene on the way into the lobby, built in like the other loading scenes.
    eng::SceneManager::Register(kLobbyLoadingPath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* loading = eng::SceneObject::Create("NLobbyLoading")->AddComponent<NLobbyLoading>();
        loading->m_SessionPath = NClientPaths::kSessionPath;
        loading->m_MainGuiPath = NSceneLoadingRootGui::kPath;
    });
    for (int level = 1; level <= kLobbyLevels; ++level) {
        eng::SceneManager::Register(LobbyScenePath(level), [level](eng::Scene&) { BuildLobby(level); });
    }
}
