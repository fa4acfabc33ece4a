// The invasion scene as the sample bundle lists it: the manager and the invasion screen with its two modes
// (the information mode's match, consecutive and mine buttons; the troop mode's hero list place); the
// mercenary dialog's templates come with it (NMercenaryScene.cpp).
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/invade/NInvadeBattlePanels.h"
#include "client/modes/invade/NInvadeDefenceToolObjGui.h"
#include "client/modes/invade/NInvadeHistoryListGui.h"
#include "client/modes/invade/NInvadeInfoGui.h"
#include "client/modes/invade/NInvadeLogGui.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NInvadeObjectBaseGui.h"
#include "client/modes/invade/NInvadeSceneParts.h"
#include "client/modes/invade/NInvadeTroopGui.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDeckInvenGui.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NMercenaryRankGui.h"
#include "client/modes/invade/NMercenaryRankInvenGui.h"
#include "client/modes/invade/NPanelInvadeDefenceEnchantDlg.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "client/modes/invade/NPanelInvadeGatheEnhanceDlg.h"
#include "client/modes/invade/NPanelInvadeGatherDlg.h"
#include "client/modes/invade/NPanelInvadeRewardGui.h"
#include "client/modes/invade/NPanelInvadeStartDlg.h"
#include "client/modes/invade/NPanelInvadeTroopDlg.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/modes/invade/NSceneLobbyInvadeRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace invade_scene {
namespace {

// The hero list's path is looked up while the screen is built; the marker's path is handed to the
// screen as plain text.
constexpr const char* kHeroListPath = "bundle/gui/hero/NHeroDeckInvenGui.prefab";
constexpr const char* kTroopInMarkerPath = "bundle/gui/hero/NHeroTroopInGui.prefab";

using invade_parts::Mark;
using invade_parts::ScrolledGrid;

eng::Ref<eng::GuiLabel> LabelAt(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 200));
}

// The screen: the back button and title, the information mode's buttons and the troop mode's list place.
void RegisterRoot() {
    // Builds the whole screen under one root. The screen component is added first, because the
    // buttons below name it as their target and the widgets made later are stored in its fields.
    // The two modes are sibling objects, so one can be shown while the other is hidden.
    NObjectTemplate::Register(NInvadeManager::kMainGuiPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneInvadeRootGui>();
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "ChangeToPreSceneStage",
                                    "Tag_Back");
        screen->m_lbBack = LabelAt(root, "lbBack", -420.0f, 300.0f);
        eng::SceneObject* info = eng::SceneObject::Create("InfoMode", &root);
        // The five mode buttons run from right to left in steps of 200, from x 420 down to -380.
        // Each handler is given by name, so renaming an operation of the screen means changing its
        // string here too.
        NMessageBoxSlots::AddButton(*info, "Btn_FindTheMatch", 420.0f, -300.0f, screen, "OnClick_FindTheMatch",
                                    "Label", "Label_Invade_FindNext");
        NMessageBoxSlots::AddButton(*info, "Btn_Consecutively", 220.0f, -300.0f, screen,
                                    "OnClick_Consecutively", "Label", "Label_Invade_Consecutively");
        NMessageBoxSlots::AddButton(*info, "Btn_TroopMode", 20.0f, -300.0f, screen, "OnClick_TroopMode",
                                    "Label", "Label_Invade_Manager");
        NMessageBoxSlots::AddButton(*info, "Btn_Gather", -180.0f, -300.0f, screen, "OnClick_OpenGather",
                                    "Label", "Label_Gather");
        NMessageBoxSlots::AddButton(*info, "Btn_GatherEnhance", -380.0f, -300.0f, screen,
                                    "OnClick_OpenGatheringEnhance", "Label", "Label_Invade_Mine_Study");
        {
            // The base and the mine.
            eng::SceneObject* panel = NMessageBoxSlots::AddChild(*info, "NInvadeInfoGui", -300.0f, 100.0f);
            // The labels are children of the panel, so their positions are relative to it and the
            // whole block moves with the panel's one position.
            auto* infoGui = panel->AddComponent<NInvadeInfoGui>();
            infoGui->m_lbState = LabelAt(*panel, "lbState", 0.0f, 150.0f);
            infoGui->m_lbStateTime = LabelAt(*panel, "lbStateTime", 0.0f, 120.0f);
            infoGui->m_lbGatherLevel = LabelAt(*panel, "lbGatherLevel", 0.0f, 80.0f);
            infoGui->m_lbGoldOreCount = LabelAt(*panel, "lbGoldOreCount", 0.0f, 50.0f);
            infoGui->m_lbTotalGatherGoldOreCount = LabelAt(*panel, "lbTotalGatherGoldOreCount", 0.0f, 20.0f);
            infoGui->m_lbMiningCount = LabelAt(*panel, "lbMiningCount", 0.0f, -10.0f);
            infoGui->m_lbMiningCountPerHour = LabelAt(*panel, "lbMiningCountPerHour", 0.0f, -40.0f);
            infoGui->m_lbNextGatheringTime = LabelAt(*panel, "lbNextGatheringTime", 0.0f, -70.0f);
            infoGui->m_StateColors = {eng::Color::White(), eng::Color::Red(), eng::Color::Green()};
            screen->m_InvadeInfoGui = eng::Ref<NInvadeInfoGui>(infoGui);
        }
        {
            // The history of invasions made and suffered.
            eng::GuiScrollView* view = nullptr;
            // ScrolledGrid returns the grid and sets view as it goes, so view is null until this
            // call is done. The list component sits on the view's object, with the grid as a child
            // below it.
            eng::GuiGrid* grid = ScrolledGrid(*info, "HistoryList", 300.0f, 94.0f, view);
            auto* history = view->Owner().AddComponent<NInvadeHistoryListGui>();
            history->m_Scroll = eng::Ref<eng::GuiScrollView>(view);
            history->m_Grid = eng::Ref<eng::GuiGrid>(grid);
            history->m_Child = NObjectTemplate::Find(NInvadeHistoryListGui::kRowPath);
            // The marker hangs under the information mode and not in the scrolled view, so it is
            // no part of the list's content. Mark leaves it hidden.
            history->m_NotExistRecord = eng::Ref<eng::SceneObject>(Mark(*info, "objNotExistRecord"));
        }
        {
            // The battle log and the ranking beside the history; both show no rows until something fills
            // their lists.
            eng::GuiScrollView* view = nullptr;
            // The log's rows are 90 high, so a cell height of 94 leaves a gap of 4 between them.
            eng::GuiGrid* grid = ScrolledGrid(*info, "LogList", 560.0f, 94.0f, view);
            auto* log = view->Owner().AddComponent<NInvadeLogGui>();
            log->mScrollView = eng::Ref<eng::GuiScrollView>(view);
            log->mGrid = eng::Ref<eng::GuiGrid>(grid);
            // The lookup uses the path that NInvadeObjectBaseGui::RegisterTemplate registers, so
            // both go through the same constant.
            log->mChildPrefab = NObjectTemplate::Find(NInvadeObjectBaseGui::kPath);
            // The grid and view variables are reused for the ranking. The log must have taken its
            // references by now, or it would be bound to the ranking's widgets.
            grid = ScrolledGrid(*info, "RankList", 560.0f, 74.0f, view);
            auto* rank = view->Owner().AddComponent<NInvadeRankGui>();
            rank->mScrollView = eng::Ref<eng::GuiScrollView>(view);
            rank->mGrid = eng::Ref<eng::GuiGrid>(grid);
            rank->mChildPrefab = NObjectTemplate::Find(NInvadeRankObjGui::kPath);
            // The icon, label and toggle share y 260 under the view's object, 60 above the grid,
            // which ScrolledGrid puts at 200.
            rank->mRankingIcon = eng::Ref<eng::GuiSprite>(
                NMessageBoxSlots::AddChild(view->Owner(), "spRankingIcon", -200.0f, 260.0f)->AddComponent<eng::GuiSprite>());
            rank->mRakingLabel = LabelAt(view->Owner(), "lbRanking", 0.0f, 260.0f);
            // The ranking is laid out but never filled, so its choice toggle offers nothing: it stays hidden.
            eng::GuiToggle* choice = NMessageBoxSlots::AddToggle(view->Owner(), "TgRanking", 200.0f, 260.0f, 0);
            choice->Owner().SetActive(false);
            rank->mLastSelectToggle = eng::Ref<eng::GuiToggle>(choice);
        }
        eng::SceneObject* troop = eng::SceneObject::Create("TroopMode", &root);
        // The information mode is left active, so the screen opens with that mode showing and this
        // one hidden.
        troop->SetActive(false);
        eng::SceneObject* listParent = NMessageBoxSlots::AddChild(*troop, "HeroListParent", 300.0f, 0.0f);
        listParent->AddComponent<eng::GuiSprite>()->SetDimensions(560, 600);
        // The hero list is not created here: the screen receives the place and the template
        // separately and holds both.
        screen->m_HeroDeckInvenGuiParent = eng::Ref<eng::SceneObject>(listParent);
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(kHeroListPath);
        // The three invasion troops: three hero places and two tool places each, with the slot markers' path.
        for (int t = 0; t < 3; ++t) {
            // The places stand 200 apart from top to bottom: t = 0, 1 and 2 give y 200, 0 and
            // -200, and the names end in 1, 2 and 3.
            eng::SceneObject* place = NMessageBoxSlots::AddChild(*troop, "NInvadeTroopGui" + std::to_string(t + 1),
                                                                 -300.0f, 200.0f - 200.0f * static_cast<float>(t));
            auto* widget = place->AddComponent<NInvadeTroopGui>();
            widget->m_TxFormation = LabelAt(*place, "TxFormation", -200.0f, 60.0f);
            // Positions 1 to 5 land at x -100, 0, 100, 200 and 300. The anchors must be appended
            // in this order, since UpdateInvadeTroopGui takes the anchor at index position - 1;
            // the last two hold the defence tools.
            for (int position = 1; position <= 5; ++position) {
                widget->m_DeckParentList.emplace_back(NMessageBoxSlots::AddChild(
                    *place, "Deck" + std::to_string(position), -200.0f + 100.0f * static_cast<float>(position), 0.0f));
            }
            // Both buttons target this troop's widget and not the screen, so a press opens the
            // dialog for the troop number that widget last drew.
            NMessageBoxSlots::AddButton(*place, "Btn_DefenceTool", 360.0f, 0.0f, widget,
                                        "OnClick_DefenceTool", "Label", "Label_DefenceTool");
            NMessageBoxSlots::AddButton(*place, "Btn_Formation", -200.0f, -60.0f, widget, "OnClick_Formation",
                                        "Label", "Label_Formation");
            widget->m_CardPrefab = NObjectTemplate::Find(NInvadeTroopGui::kCardPath);
            // Tools and heroes share one template. This copies the field set just above, so that
            // assignment has to come first; a separate tool template would need to carry
            // NUpdateCardInstInfo as well, or its positions stay empty.
            widget->m_DefenceToolPrefab = widget->m_CardPrefab;
            // The list follows the loop, so index 0 is the widget named with 1.
            screen->m_InvadeTroopGuiList.emplace_back(widget);
        }
        screen->m_HeroTroopInGuiPath = kTroopInMarkerPath;
        // Index 0 is the information mode and index 1 the troop mode. Keep this order, as nothing
        // else in the list tells the two apart.
        screen->m_ModeGuis = {eng::Ref<eng::SceneObject>(info), eng::Ref<eng::SceneObject>(troop)};
    });
}

}  // namespace
}  // namespace invade_scene

// Registers the templates first and the scene last. The history, log and ranking rows go in ahead
// of the root, whose builder looks them up by path; keeping that order means the lookups do not
// depend on when the builder runs. A new row template used by the screen belongs above
// RegisterRoot too.
void NInvadeManager::RegisterScene() {
    NMercenaryDlg::RegisterTemplates();
    NInvadeHistoryListGui::RegisterTemplates();
    NInvadeObjectBaseGui::RegisterTemplate();
    NInvadeRankObjGui::RegisterTemplate();
    invade_scene::RegisterRoot();
    NPanelInvadeGatherDlg::RegisterTemplate();
    NPanelInvadeGatheEnhanceDlg::RegisterTemplate();
    NPanelInvadeDefenceToolDlg::RegisterTemplate();
    NPanelInvadeDefenceEnchantDlg::RegisterTemplates();
    NPanelInvadeStartDlg::RegisterTemplate();
    NPanelInvadeRewardGui::RegisterTemplate();
    NSceneLobbyInvadeRootGui::RegisterTemplate();
    NPanelInvadeIntroGui::RegisterTemplate();
    NPanelInvadeClearGui::RegisterTemplate();
    NPanelInvadeOver::RegisterTemplate();
    NPanelInvadeTroopDlg::RegisterTemplate();
    NInvadeDefenceToolObjGui::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The UI root comes before the manager. Its template must be registered by the time the
        // scene is built, because the lookup's result is used directly.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NInvadeManager");
        auto* manager = object->AddComponent<NInvadeManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        // This is the constant RegisterRoot registers the screen under, which ties the manager to
        // the screen built above.
        manager->m_MainGuiPath = kMainGuiPath;
    });
}
