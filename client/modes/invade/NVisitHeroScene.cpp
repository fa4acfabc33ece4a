// The visit hero stage's scene: its manager with the unit, the main camera and the marks it looks from and
// at, a short entry cut-scene; the root screen with the title, the hero's card, stats, equipment and skills,
// the visited player's hero list and the way back.
#include "client/app/NCameraDragGui.h"
#include "client/battle/NPlayerTouch.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/base/NClientPaths.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NHeroDetailPanels.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/items/books/NModelPreview.h"
#include "client/modes/invade/NSceneVisitHeroRootGui.h"
#include "client/modes/invade/NVisitHeroDeckInvenGui.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiTable.h"

namespace {

constexpr const char* kVisitHeroRootPath = "bundle/gui/visit/NSceneVisitHeroRootGui.prefab";
// The hero list's card: the hero screen's, whose tap shows the hero in this scene.
constexpr const char* kHeroCardPath = "bundle/gui/hero/NHeroDeckCard.prefab";
// The pause at the end of each hero's presentation.
constexpr float kIntroWaitSeconds = 0.5f;

// The visited player's heroes along the top, each pick rebuilding the list in its order.
void AddHeroList(eng::SceneObject& root, NSceneVisitHeroRootGui& screen) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "HeroList", -320.0f, 260.0f);
    auto* list = object->AddComponent<NVisitHeroDeckInvenGui>();
    eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", object);
    auto* grid = gridObject->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Horizontal);
    grid->SetCellWidth(160.0f);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
    list->mChildPrefab = NObjectTemplate::Find(kHeroCardPath);
    // The sort choice stands left below the cards, clear of them and of the hero's panels, its list dropping
    // over nothing that takes a touch.
    auto* sort =
        NMessageBoxSlots::AddChild(*object, "PopupSort", -230.0f, -90.0f)->AddComponent<eng::GuiPopupList>();
    sort->onChange.emplace_back(list, "UpdateGui");
    list->m_PopupSort = eng::Ref<eng::GuiPopupList>(sort);
    screen.m_HeroList = eng::Ref<NVisitHeroDeckInvenGui>(list);
}

void RegisterVisitHeroRoot() {
    NObjectTemplate::Register(kVisitHeroRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneVisitHeroRootGui>();
        NHeroDetailPanels::Keep(*screen, NHeroDetailPanels::Build(root));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 320.0f, screen, "OnClick_PreStage", "Tag_Back");
        screen->m_lbVisitFriend =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbVisitFriend", -380.0f, 320.0f, 300));
        AddHeroList(root, *screen);
    });
}

void BuildVisitHeroScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NVisitHeroManager");
    auto* manager = object->AddComponent<NVisitHeroManager>();
    NModelPreview::BuildStage(*manager, &NVisitHeroManager::m_DetailPlayer);
    // The scene shows the visited player's heroes only: no top menu of the player's own wealth.
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_None;
    manager->m_MainGuiPath = kVisitHeroRootPath;
    manager->m_IntroWaitTime = kIntroWaitSeconds;
    manager->m_MainCamera->Owner().AddComponent<NCameraDragGui>();
    eng::SceneObject* from = eng::SceneObject::Create("CamPosDetail", object);
    from->SetLocalPosition({0.0f, 1.6f, -6.0f});
    manager->m_CamPosDetail = eng::Ref<eng::SceneObject>(from);
    eng::SceneObject* at = eng::SceneObject::Create("CamTarDetail", object);
    at->SetLocalPosition({0.0f, 1.0f, 0.0f});
    manager->m_CamTarDetail = eng::Ref<eng::SceneObject>(at);
    manager->m_DetailPlayer->Owner().AddComponent<NPlayerTouch>();
}

}  // namespace

void NVisitHeroManager::RegisterScene() {
    RegisterVisitHeroRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildVisitHeroScene(); });
}
