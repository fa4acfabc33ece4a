// The quest scene as the sample bundle lists it: the manager with its page map, the root screen with its
// page toggles and map frame, the markers' name label and the two quest dialogs.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/modes/quest/NQuestConditionDlg.h"
#include "client/modes/quest/NQuestDoneNeedGui.h"
#include "client/modes/quest/NQuestInfoGui.h"
#include "client/modes/quest/NQuestManager.h"
#include "client/modes/quest/NQuestNameGui.h"
#include "client/modes/quest/NQuestStartDlg.h"
#include "client/modes/quest/NQuestWorldFrame.h"
#include "client/modes/quest/NQuestWorldMap.h"
#include "client/modes/quest/NSceneQuestRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// These paths are the keys under which the templates are registered and later found. Registration
// and lookup share the constant, so a path can be changed in one place.
constexpr const char* kQuestRootPath = "bundle/gui/quest/NSceneQuestRootGui.prefab";
constexpr const char* kPageMapPath = "bundle/gui/quest/NQuestWorldMap_01.prefab";
constexpr const char* kStartPath = "bundle/gui/quest/NQuestStartDlg.prefab";
constexpr const char* kConditionPath = "bundle/gui/quest/NQuestConditionDlg.prefab";
constexpr const char* kNamePath = "bundle/gui/quest/NQuestNameGui.prefab";
constexpr const char* kDoneNeedPath = "bundle/gui/quest/NQuestDoneNeedGui.prefab";
constexpr const char* kHeroPath = "bundle/gui/quest/NQuestHeroGui.prefab";
// The sample's first page holds quests 1 and 2.
constexpr int kPageQuests[] = {1, 2};
constexpr int kPages = 3;
// The page toggles and the troop toggles carry different group numbers, so that the two sets stay
// apart; the zoom toggle belongs to neither and passes 0.
constexpr int kPageGroup = 43;
constexpr int kTroopGroup = 44;

void RegisterScreens() {
    NObjectTemplate::Register(kQuestRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneQuestRootGui>();
        root.AddComponent<NQuestWorldFrame>();
        for (int page = 1; page <= kPages; ++page) {
            // The toggles stand 130 apart: page 1 at x = -270, page 2 at -140 and page 3 at -10.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "TgPage" + std::to_string(page),
                                                                 -400.0f + 130.0f * page, 300.0f, kPageGroup);
            // The handler needs the page number, so it is a closure and not an operation name like
            // the zoom toggle's. The page is captured by value, giving each toggle its own number,
            // and the screen through a Ref that is checked on each change.
            toggle->onChange.emplace_back([screen = eng::Ref<NSceneQuestRootGui>(screen), page] {
                if (NSceneQuestRootGui* self = screen.Get()) {
                    self->OnToggleChange_QuestPage(page);
                }
            });
            // The order of this list matters: NQuestManager::Start switches on the front entry to
            // open the first page, so page 1 has to be added first.
            screen->m_QuestToggleList.emplace_back(toggle);
        }
        eng::GuiToggle* zoom = NMessageBoxSlots::AddToggle(root, "TgZoom", 500.0f, 300.0f, 0);
        zoom->onChange.emplace_back(screen, "OnToggleChange_ResetZoom");
        // Zooming to a marker switches this toggle off through m_TgZoom; without the reference the
        // camera would still move but the toggle would keep its state.
        screen->m_TgZoom = eng::Ref<eng::GuiToggle>(zoom);
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreStage", "Tag_Back");
    });
    NObjectTemplate::Register(kPageMapPath, "", [](eng::SceneObject& root) {
        auto* map = root.AddComponent<NQuestWorldMap>();
        // Starting at -4 with a step of 8 puts quest 1 at x = -4 and quest 2 at x = 4, evenly
        // about the middle of the map.
        float x = -4.0f;
        for (int quest : kPageQuests) {
            eng::SceneObject* object = eng::SceneObject::Create("Quest" + std::to_string(quest), &root);
            object->SetLocalPosition({x, 0.0f, 0.0f});
            x += 8.0f;
            auto* marker = object->AddComponent<NQuestInfoGui>();
            // This number is the marker's link to its quest, used for the store lookup, for the
            // table lookup and by ZoomIn, so it must be a quest id and not a position in the list.
            marker->m_QuestDataIndex = quest;
            // Both looks are children of the marker object, so they move with it, and the marker
            // shows one of them at a time.
            marker->m_OpenObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Open", object));
            marker->m_CloseObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Close", object));
            // The manager reaches markers only through this list. One left out would not be bound,
            // refreshed after a store update or found by ZoomIn.
            map->m_QuestInfoList.emplace_back(marker);
        }
        // ZoomOut needs both points and does nothing if one is missing. The camera point lies 20
        // above and 20 behind the map's root, on its middle line.
        eng::SceneObject* camera = eng::SceneObject::Create("CamPos", &root);
        camera->SetLocalPosition({0.0f, 20.0f, -20.0f});
        map->m_CamPos = eng::Ref<eng::SceneObject>(camera);
        map->m_CamTar = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CamTar", &root));
    });
    NObjectTemplate::Register(kNamePath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NQuestNameGui>()->m_QuestName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "QuestName", 0.0f));
    });
}

// The two entry templates are registered ahead of the dialogs, because the dialog builders look
// them up by path.
void RegisterDialogs() {
    NObjectTemplate::Register(kDoneNeedPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NQuestDoneNeedGui>()->m_QuestName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "QuestName", 0.0f));
    });
    NObjectTemplate::Register(kHeroPath, "UI", [](eng::SceneObject& root) {
        // Both dialogs use this template for their heroes. The condition dialog tints SpIcon red,
        // so without that reference a hero who is not placed would look like any other.
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 20.0f));
        card->SpIcon = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("SpIcon", &root)->AddComponent<eng::GuiSprite>());
    });
    NObjectTemplate::Register(kConditionPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NQuestConditionDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        dialog->m_QuestDoneNeedPrefab = NObjectTemplate::Find(kDoneNeedPath);
        dialog->m_QuestCardNeedPrefab = NObjectTemplate::Find(kHeroPath);
        // Each grid needs an object of its own: a rebuild destroys all children of the grid's
        // owner, so the frame and the buttons must not sit beneath it.
        dialog->m_GridQuest = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("GridQuest", &root)->AddComponent<eng::GuiGrid>());
        dialog->m_GridCard =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("GridCard", &root)->AddComponent<eng::GuiGrid>());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -170.0f, dialog, "OnClick_Close", "Tag_Close");
    });
    NObjectTemplate::Register(kStartPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NQuestStartDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 560);
        dialog->m_QuestPic = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("QuestPic", &root)->AddComponent<eng::GuiSprite>());
        dialog->m_QuestDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "QuestDesc", 220.0f));
        eng::SceneObject* scroll = eng::SceneObject::Create("NecessaryHeroScroll", &root);
        dialog->m_NecessaryHeroScroll = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
        // The grid is created under the scroll view's object and not under the dialog root, so the
        // hero entries belong to the scrolled content.
        dialog->m_NecessaryHeroGrid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", scroll)->AddComponent<eng::GuiGrid>());
        dialog->m_HeroPrefab = NObjectTemplate::Find(kHeroPath);
        dialog->m_StageRewardFrame = eng::Ref<NStageRewadFrame>(NStageRewadFrame::AddTo(root, -60.0f));
        // The toggles are added in troop order, so entry 0 is troop 1. Their x positions come out
        // as -180, 0 and 180.
        for (int troop = 1; troop <= 3; ++troop) {
            dialog->m_TogglesDeckSelect.emplace_back(NMessageBoxSlots::AddToggle(
                root, "TgTroop" + std::to_string(troop), -360.0f + 180.0f * troop, -170.0f, kTroopGroup));
        }
        NMessageBoxSlots::AddButton(root, "Btn_Start", 120.0f, -240.0f, dialog, "OnClick_QuestStart",
                                    "Label_Start");
        NMessageBoxSlots::AddButton(root, "Btn_Close", -120.0f, -240.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}

}  // namespace

// The templates are registered before the scene, whose builder finds them by path when it fills in
// the manager.
void NQuestManager::RegisterScene() {
    RegisterScreens();
    RegisterDialogs();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The result is used without a check, so the UI root template has to be registered before
        // this scene is built.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NQuestManager")->AddComponent<NQuestManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = kQuestRootPath;
        // The list has one map while the screen has three page toggles. OpenQuestPage(2) or
        // OpenQuestPage(3) therefore stops at its range check and page 1's map stays; a further
        // page needs its path added here in page order.
        manager->m_WorldPathList = {kPageMapPath};
        // These members are optional, and the manager tests each one before pushing it, so a
        // template that was not found means no dialog or label.
        manager->m_QuestStartDlgPrefab = NObjectTemplate::Find(kStartPath);
        manager->m_QuestConditionDlgPrefab = NObjectTemplate::Find(kConditionPath);
        manager->m_QuestNamePrefab = NObjectTemplate::Find(kNamePath);
    });
}
