// The invasion scene as the sample bundle lists it: the manager and the invasion screen with its two modes
// (the information mode's match, consecutive and mine buttons; the troop mode's hero list place); the
// mercenary dialog's templates come with it (NMercenaryScene.cpp).
#include "client/app/NClientPaths.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDeckInvenGui.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NMercenaryRankGui.h"
#include "client/modes/invade/NMercenaryRankInvenGui.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"

namespace invade_scene {
namespace {

constexpr const char* kHeroListPath = "bundle/gui/hero/NHeroDeckInvenGui.prefab";

eng::Ref<eng::GuiLabel> LabelAt(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 200));
}

// The screen: the back button and title, the information mode's buttons and the troop mode's list place.
void RegisterRoot() {
    NObjectTemplate::Register(NInvadeManager::kMainGuiPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneInvadeRootGui>();
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "ChangeToPreSceneStage",
                                    "Tag_Back");
        screen->m_lbBack = LabelAt(root, "lbBack", -420.0f, 300.0f);
        eng::SceneObject* info = eng::SceneObject::Create("InfoMode", &root);
        NMessageBoxSlots::AddButton(*info, "Btn_FindTheMatch", 420.0f, -300.0f, screen, "OnClick_FindTheMatch",
                                    "Label");
        NMessageBoxSlots::AddButton(*info, "Btn_Consecutively", 220.0f, -300.0f, screen,
                                    "OnClick_Consecutively", "Label");
        NMessageBoxSlots::AddButton(*info, "Btn_TroopMode", 20.0f, -300.0f, screen, "OnClick_TroopMode", "Label");
        NMessageBoxSlots::AddButton(*info, "Btn_Gather", -180.0f, -300.0f, screen, "OnClick_OpenGather", "Label");
        NMessageBoxSlots::AddButton(*info, "Btn_GatherEnhance", -380.0f, -300.0f, screen,
                                    "OnClick_OpenGatheringEnhance", "Label");
        eng::SceneObject* troop = eng::SceneObject::Create("TroopMode", &root);
        troop->SetActive(false);
        eng::SceneObject* listParent = NMessageBoxSlots::AddChild(*troop, "HeroListParent", 300.0f, 0.0f);
        listParent->AddComponent<eng::GuiSprite>()->SetDimensions(560, 600);
        screen->m_HeroDeckInvenGuiParent = eng::Ref<eng::SceneObject>(listParent);
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(kHeroListPath);
        screen->m_ModeGuis = {eng::Ref<eng::SceneObject>(info), eng::Ref<eng::SceneObject>(troop)};
    });
}

}  // namespace
}  // namespace invade_scene

void NInvadeManager::RegisterScene() {
    NMercenaryDlg::RegisterTemplates();
    invade_scene::RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NInvadeManager");
        auto* manager = object->AddComponent<NInvadeManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = kMainGuiPath;
    });
}
