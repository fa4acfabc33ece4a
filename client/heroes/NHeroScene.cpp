// The hero scene as the sample bundle lists it: the display manager with the stand positions of each
// formation and the camera over them, the root screen with its mode title, buttons, hero list and deck panel,
// the detail info pane with its troop-in button and the troop-in marker.
#include "client/app/NClientContent.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/scene3d/Camera.h"

#include <string>

namespace {

constexpr const char* kRootPath = "bundle/gui/hero/NSceneHeroV3RootGui.prefab";
constexpr const char* kInfoPath = "bundle/gui/hero/NHeroDetailInfoGui.prefab";
constexpr const char* kListPath = "bundle/gui/hero/NHeroDeckInvenGui.prefab";
constexpr const char* kCardPath = "bundle/gui/hero/NHeroDeckCard.prefab";
constexpr const char* kMarkerPath = "bundle/gui/hero/NHeroTroopInGui.prefab";
constexpr int kTroopGroup = 45;
constexpr int kFormations = 4;
constexpr int kSlots = 5;

eng::SceneObject* Child(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

void RegisterCards() {
    NObjectTemplate::Register(kCardPath, "UI", [](eng::SceneObject& root) {
        root.SetName("Card");
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 0.0f));
    });
    NObjectTemplate::Register(kListPath, "UI", [](eng::SceneObject& root) {
        auto* list = root.AddComponent<NHeroDeckInvenGui>();
        list->mGrid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", &root)->AddComponent<eng::GuiGrid>());
        list->mChildPrefab = NObjectTemplate::Find(kCardPath);
    });
    NObjectTemplate::Register(kMarkerPath, "UI", [](eng::SceneObject& root) {
        root.SetName("TroopIn");
        auto* marker = root.AddComponent<NHeroTroopInGui>();
        marker->m_AttachX = true;
        marker->m_AttachY = true;
        NMessageBoxSlots::AddButton(root, "Btn_TroopIn", 0.0f, 0.0f, marker, "OnClick_TroopIn",
                                    "Label_TroopIn");
    });
    NObjectTemplate::Register(kInfoPath, "UI", [](eng::SceneObject& root) {
        auto* pane = root.AddComponent<NHeroDetailInfoGui>();
        pane->m_DetailInfoContent = eng::Ref<eng::SceneObject>(Child(root, "Content", 0.0f, 0.0f));
        pane->m_TxLock =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*pane->m_DetailInfoContent, "TxLock", 60.0f));
        NMessageBoxSlots::AddButton(*pane->m_DetailInfoContent, "Btn_TroopIn", 0.0f, -60.0f, pane,
                                    "OnClick_TroopIn", "Label_TroopIn");
    });
}

// The deck panel: a toggle per troop number and a card per slot of the shown troop.
NHeroDeckInfoGui* AddDeckPanel(eng::SceneObject& root) {
    eng::SceneObject* object = Child(root, "NHeroDeckInfoGui", 0.0f, -220.0f);
    auto* deck = object->AddComponent<NHeroDeckInfoGui>();
    eng::SceneObject* cards = Child(*object, "Cards", 0.0f, 0.0f);
    for (int slot = 1; slot <= kSlots; ++slot) {
        eng::SceneObject* card = NGuiBase::AddChild(cards, *NObjectTemplate::Find(kCardPath), false);
        card->SetName("Slot" + std::to_string(slot));
        card->SetLocalPosition({-400.0f + 160.0f * slot, 0.0f, 0.0f});
    }
    deck->m_CampDeckList = {eng::Ref<eng::SceneObject>(cards)};
    for (int troop = 1; troop <= 3; ++troop) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*object, "TgTroop" + std::to_string(troop),
                                                             -260.0f + 130.0f * troop, 80.0f, kTroopGroup);
        toggle->onChange.emplace_back([deck = eng::Ref<NHeroDeckInfoGui>(deck), troop] {
            if (NHeroDeckInfoGui* self = deck.Get()) {
                self->OnChange_TroopNo(troop);
            }
        });
        deck->m_PartySelectBtnGroup.emplace_back(toggle);
    }
    deck->m_HeroTroopInGuiPath = kMarkerPath;
    return deck;
}

void RegisterRoot() {
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneHeroV3RootGui>();
        screen->m_txModeName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "ModeName", 300.0f));
        screen->m_HeroCampType =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "CampType", 260.0f));
        screen->m_HeroCampLevel =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "CampLevel", 230.0f));
        screen->m_HeroDeckInfoGui = eng::Ref<NHeroDeckInfoGui>(AddDeckPanel(root));
        screen->m_DetailModeCollider =
            eng::Ref<eng::SceneObject>(Child(root, "DetailModeCollider", 0.0f, 0.0f));
        screen->m_HeroDetailInfoParent = eng::Ref<eng::SceneObject>(Child(root, "DetailInfo", 380.0f, 0.0f));
        screen->m_HeroDetailMenuParent = eng::Ref<eng::SceneObject>(Child(root, "DetailMenu", -380.0f, 0.0f));
        screen->m_HeroDetailAbilityParent =
            eng::Ref<eng::SceneObject>(Child(root, "DetailAbility", 380.0f, 0.0f));
        screen->m_HeroDeckInvenParent = eng::Ref<eng::SceneObject>(Child(root, "HeroInven", 480.0f, 0.0f));
        screen->m_wgtHeroInvenOn = eng::Ref<eng::SceneObject>(Child(root, "HeroInvenOn", 480.0f, 0.0f));
        screen->m_wgtHeroInvenOff = eng::Ref<eng::SceneObject>(Child(root, "HeroInvenOff", 760.0f, 0.0f));
        screen->m_HeroDetailInfoGuiPrefab = NObjectTemplate::Find(kInfoPath);
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(kListPath);
        eng::GuiToggle* list = NMessageBoxSlots::AddToggle(root, "TgHeroInven", 560.0f, 300.0f, 0);
        list->onChange.emplace_back(screen, "OnChange_HeroInven");
        screen->m_TgHeroInven = eng::Ref<eng::GuiToggle>(list);
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "ChangeToLobby", "Tag_Back");
        screen->m_BattleTest = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_BattleView", -560.0f, -300.0f, screen,
                                         "OnClick_GameView_troop", "Label_BattleView")
                 ->Owner());
        screen->m_SkillMacro = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_SkillMacro", -400.0f, -300.0f, screen,
                                         "OnClick_SkillMacro", "Label_SkillMacro")
                 ->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_AutoTroop", -240.0f, -300.0f, screen, "OnClick_AutoTroop",
                                    "Label_AutoTroop");
        screen->m_OpenForum = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Forum", 240.0f, -300.0f, screen, "OnClick_OpenForum",
                                         "Label_Forum")
                 ->Owner());
        screen->m_Costume = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Costume", 400.0f, -300.0f, screen, "OnClick_Costume",
                                         "Label_Costume")
                 ->Owner());
        screen->m_btnPreHero = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_PreHero", -300.0f, 0.0f, screen, "OnClick_PrepHero", "Label_Pre"));
        screen->m_btnNextHero = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_NextHero", 300.0f, 0.0f, screen, "OnClick_NextHero", "Label_Next"));
        NMessageBoxSlots::AddButton(root, "Btn_Lock", 240.0f, 300.0f, screen, "OnClick_HeroLock",
                                    "Label_Common_Lock");
    });
}

}  // namespace

void NHeroManager::RegisterScene() {
    RegisterCards();
    RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NHeroManager");
        auto* manager = object->AddComponent<NRtHeroManager>();
        manager->m_SessionPath = NClientContent::kSessionPath;
        manager->m_MainGuiPath = kRootPath;
        // The troop stands in a row in front of the camera; each formation uses the same five stands.
        eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->SetLocalPosition({0.0f, 2.0f, -12.0f});
        auto* eye = camera->AddComponent<eng::Camera>();
        eye->SetDepth(-1.0f);
        eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
        manager->m_CampObjList.resize(kFormations);
        for (int formation = 1; formation <= kFormations; ++formation) {
            eng::SceneObject* group = eng::SceneObject::Create("Camp" + std::to_string(formation), object);
            for (int slot = 1; slot <= kSlots; ++slot) {
                eng::SceneObject* stand = eng::SceneObject::Create("Stand" + std::to_string(slot), group);
                stand->SetLocalPosition({-6.0f + 2.0f * slot, 0.0f, 0.0f});
                manager->m_CampObjList[static_cast<std::size_t>(formation - 1)].emplace_back(stand);
            }
        }
    });
}
