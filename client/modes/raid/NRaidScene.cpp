// The raid scene as the sample bundle lists it: the manager; the root screen with the raid troop's icons, the
// back, deck and attack buttons, the boss list with its two tabs, and the information panel with its detail
// and ranking menus (the detail's labels, marks, slider and its reward, reward table and shop buttons); and
// the raid battle's field with the raid battle screen (the raid's time left, the damage score and a placed
// boss gauge).
#include "client/base/NClientPaths.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidDeckManager.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/modes/raid/NRaidInfoGui.h"
#include "client/modes/raid/NRaidManager.h"
#include "client/modes/raid/NRaidRankGui.h"
#include "client/modes/raid/NSceneRaidGameRootGui.h"
#include "client/modes/raid/NSceneRaidRootGui.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/modes/raid/NUpdateRaidRankInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

constexpr const char* kRaidBattleScenePath = "bundle/scene/raid/sceneRaid1";
constexpr const char* kTroopIconPath = "bundle/gui/hero/pfHeroCardInfoGuiSmall";
// The number of icons the root screen gets for the raid troop. The screen matches them to deck
// slots counted from 1, so five icons serve slots 1 to 5.
constexpr int kTroopSlots = 5;

// Makes a sprite child that starts hidden, for states that are switched on later. The name serves
// both as the object's name and as the sprite's name, so renaming a mark also changes the picture
// it asks for.
eng::SceneObject* Mark(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* mark = eng::SceneObject::Create(name, &parent);
    mark->AddComponent<eng::GuiSprite>()->SetSpriteName(name);
    mark->SetActive(false);
    return mark;
}

// Wraps a new label in the reference type the component fields hold; the caller chooses only its
// parent, name and height.
eng::Ref<eng::GuiLabel> Label(eng::SceneObject& parent, const char* name, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(parent, name, y));
}

// Builds the detail menu below the information panel and wires each part into the fields of
// NRaidDetailInfo. The object is returned so that the caller can enter it in the panel's list of
// menus.
eng::SceneObject* BuildDetail(eng::SceneObject& info) {
    eng::SceneObject* object = eng::SceneObject::Create("RaidDetail", &info);
    auto* detail = object->AddComponent<NRaidDetailInfo>();
    detail->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(
        eng::SceneObject::Create("BossCard", object)->AddComponent<NUpdateCardInstInfo>());
    // The text labels form one column in steps of 30, from 200 down to -70, with the slider's
    // object made between them. A new label has to fit this spacing or move the ones below it.
    detail->m_lbName = Label(*object, "lbName", 200.0f);
    detail->m_lbLevel = Label(*object, "lbLevel", 170.0f);
    detail->m_lbHpMin = Label(*object, "lbHpMin", 140.0f);
    detail->m_lbHpMax = Label(*object, "lbHpMax", 110.0f);
    eng::SceneObject* slider = eng::SceneObject::Create("slBossHp", object);
    slider->AddComponent<eng::GuiSprite>()->SetDimensions(300, 16);
    detail->m_slBossHp = eng::Ref<eng::GuiSlider>(slider->AddComponent<eng::GuiSlider>());
    detail->m_lbDifficult = Label(*object, "lbDifficult", 80.0f);
    detail->m_lbEnterCondition = Label(*object, "lbEnterCondition", 50.0f);
    detail->m_lbTimeText = Label(*object, "lbTimeText", 20.0f);
    detail->m_lbTime = Label(*object, "lbTime", -10.0f);
    detail->m_lbUserRank = Label(*object, "lbUserRank", -40.0f);
    detail->m_lbUserScore = Label(*object, "lbUserScore", -70.0f);
    detail->m_spAttribute = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("spAttribute", object)->AddComponent<eng::GuiSprite>());
    // The new mark is held as a sprite, the end and ready marks as objects. Mark adds a sprite to
    // whatever it makes, so the lookup here finds one.
    detail->m_spNew = eng::Ref<eng::GuiSprite>(Mark(*object, "spNew")->GetComponent<eng::GuiSprite>());
    detail->m_spEnd = eng::Ref<eng::SceneObject>(Mark(*object, "spEnd"));
    detail->m_spReady = eng::Ref<eng::SceneObject>(Mark(*object, "spReady"));
    // The number of icons comes from the boss row's class, which keeps the detail and the list
    // rows in step. Object names count from 1, so index 0 becomes AttIcon1, and unlike the marks
    // above these icons are not hidden here.
    for (int mark = 0; mark < NUpdateRaidBossInfo::kAttackMarks; ++mark) {
        eng::SceneObject* icon = eng::SceneObject::Create("AttIcon" + std::to_string(mark + 1), object);
        icon->AddComponent<eng::GuiSprite>()->SetSpriteName("raid_attack");
        detail->m_spAttIcon.emplace_back(icon);
    }
    // Only this button is kept in a field, so the detail component can reach it later; the two
    // after it are just wired to their handlers.
    detail->m_btnReward = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        *object, "Btn_Reward", -160.0f, -120.0f, detail, "OnClick_Reward", "Label"));
    // The handler's name is looked up as text and is spelled with a small c here and for the shop
    // button, unlike OnClick_Reward. The spelling has to follow the methods of NRaidDetailInfo
    // exactly.
    NMessageBoxSlots::AddButton(*object, "Btn_RewardView", 0.0f, -120.0f, detail, "Onclick_RewardView",
                                "Label", "Label_Raid_RewardView");
    NMessageBoxSlots::AddButton(*object, "Btn_ToShop", 160.0f, -120.0f, detail, "Onclick_ToShop", "Label",
                                "Label_Shop");
    return object;
}

// One boss row: the boss's picture, level, hit points with their bar, time left, difficulty, attribute, the
// free-attack marks and the new, selection, end and ready marks; a tap selects it.
void RegisterBossRow() {
    // The boss list finds this template through the same kRowPath constant, so the path is written
    // in one place only.
    NObjectTemplate::Register(NRaidBossInvenGui::kRowPath, "UI", [](eng::SceneObject& root) {
        auto* back = root.AddComponent<eng::GuiSprite>();
        back->SetDimensions(520, 110);
        auto* row = root.AddComponent<NUpdateRaidBossInfo>();
        // The row component itself is the target of the tap, so each row reports its own boss and
        // the list needs no index.
        NMessageBoxSlots::AddButton(root, "Btn_Select", 0.0f, 0.0f, row, "OnClick_BossSelect", "Label");
        row->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(
            NMessageBoxSlots::AddChild(root, "BossCard", -200.0f, 0.0f)->AddComponent<NUpdateCardInstInfo>());
        // Shortens the label calls below. It captures the root by reference, which holds because
        // it is used only while this builder runs.
        const auto label = [&root](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 200));
        };
        row->m_lbLevel = label("lbLevel", -60.0f, 35.0f);
        row->m_TxDifficult = label("TxDifficult", 120.0f, 35.0f);
        row->m_lbHp = label("lbHp", -60.0f, 5.0f);
        // The bar is one object with two components: the sprite gives it its size of 240 by 12,
        // and the progress bar is what the row keeps in order to set the hit points.
        eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "sliderHp", 60.0f, -15.0f);
        bar->AddComponent<eng::GuiSprite>()->SetDimensions(240, 12);
        row->m_sliderHp = eng::Ref<eng::GuiProgressBar>(bar->AddComponent<eng::GuiProgressBar>());
        row->m_lbTime = label("lbTime", -60.0f, -40.0f);
        row->m_lbEndTime = label("lbEndTime", 120.0f, -40.0f);
        row->m_Attribute = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "spAttribute", -140.0f, 35.0f)->AddComponent<eng::GuiSprite>());
        // All four marks are made through Mark and so start hidden; a fresh row shows no state
        // until the row component switches one on.
        row->m_spNew = eng::Ref<eng::SceneObject>(Mark(root, "spNew"));
        row->m_objSelect = eng::Ref<eng::SceneObject>(Mark(root, "objSelect"));
        row->m_objEnd = eng::Ref<eng::SceneObject>(Mark(root, "objEnd"));
        row->m_objReady = eng::Ref<eng::SceneObject>(Mark(root, "objReady"));
        // Icons run to the right in steps of 30 from x 180: index 0 is spAttack1 at 180, index 1
        // is spAttack2 at 210. m_spAttack keeps the same order, so its position tells which attack
        // an icon stands for.
        for (int mark = 0; mark < NUpdateRaidBossInfo::kAttackMarks; ++mark) {
            eng::SceneObject* icon = NMessageBoxSlots::AddChild(root, "spAttack" + std::to_string(mark + 1),
                                                                180.0f + 30.0f * mark, 5.0f);
            icon->AddComponent<eng::GuiSprite>()->SetSpriteName("raid_attack");
            row->m_spAttack.emplace_back(icon);
        }
    });
}

// One ranking row: the ranked player's hero, rank, level, name, guild and share, and the visit button.
void RegisterRankRow() {
    // The ranking grid finds this template through NRaidRankGui::kRowPath, as BuildRank does
    // below.
    NObjectTemplate::Register(NRaidRankGui::kRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(520, 70);
        auto* row = root.AddComponent<NUpdateRaidRankInfo>();
        row->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(
            NMessageBoxSlots::AddChild(root, "CardInfo", -220.0f, 0.0f)->AddComponent<NUpdateCardInstInfo>());
        const auto label = [&root](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 180));
        };
        // Rank over level, and name over guild, stand as pairs 15 above and below the row's
        // middle, with the score alone on the middle line.
        row->m_lbRank = label("lbRank", -150.0f, 15.0f);
        row->m_lbLevel = label("lbLevel", -150.0f, -15.0f);
        row->m_lbUserName = label("lbUserName", 20.0f, 15.0f);
        row->m_lbGuild = label("lbGuild", 20.0f, -15.0f);
        row->m_lbScore = label("lbScore", 160.0f, 0.0f);
        // The tap goes to this row's own component, so the visit concerns the player that the row
        // was filled with.
        NMessageBoxSlots::AddButton(root, "Btn_Visit", 230.0f, 0.0f, row, "OnClick_Visit", "Label");
    });
}

// The ranking panel: the notice of an empty ranking and the scrolled grid of ranking rows.
eng::SceneObject* BuildRank(eng::SceneObject& info) {
    // Parts are added to the panel from the outside in: the notice, the scroll view, then the grid
    // as a child of the view, so that the rows put into the grid belong to the scrolled content.
    eng::SceneObject* object = eng::SceneObject::Create("RaidRank", &info);
    auto* rank = object->AddComponent<NRaidRankGui>();
    rank->m_lbNotice = Label(*object, "lbNotice", 0.0f);
    // The notice starts hidden and its whole object is switched off, not only its text, so a
    // ranking that has not been filled yet does not claim to be empty.
    rank->m_lbNotice->Owner().SetActive(false);
    eng::SceneObject* view = NMessageBoxSlots::AddChild(*object, "Scroll", 0.0f, 0.0f);
    rank->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 200.0f)->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    // The cell is taller than the row's sprite: 76 against 70 leaves a gap of 6 between
    // neighbours. Changing the height of the row template calls for a change here too.
    grid->SetCellHeight(76.0f);
    rank->mGrid = eng::Ref<eng::GuiGrid>(grid);
    // The result of the lookup is stored in the panel, so the row template has to be registered
    // before this builder runs; RegisterScene sees to that order.
    rank->mChildPrefab = NObjectTemplate::Find(NRaidRankGui::kRowPath);
    return object;
}

// The boss list: its two tab toggles with their captions, the reward mark, the selected raid's attacks and
// the scrolled grid of boss rows.
void BuildBossList(eng::SceneObject& root, eng::GuiButton* start) {
    // The start button lies on the root screen, yet the list also holds it as m_btnAttak. That is
    // why it is passed in and has to exist before the list is built.
    eng::SceneObject* listObject = eng::SceneObject::Create("RaidBossList", &root);
    listObject->SetLocalPosition({-300.0f, 60.0f, 0.0f});
    auto* list = listObject->AddComponent<NRaidBossInvenGui>();
    list->m_btnAttak = eng::Ref<eng::GuiButton>(start);
    static constexpr const char* kSorts[] = {"OnChange_SortProgress", "OnChange_SortEnd"};
    for (int tab = 0; tab < 2; ++tab) {
        // Tab 0 stands at x -120 and tab 1 at x 120. The handler is taken from kSorts by the same
        // index, and m_ToggleSort is filled in that order, so progress comes first and ended raids
        // second.
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*listObject, "TgSort" + std::to_string(tab + 1),
                                                             -120.0f + 240.0f * tab, 260.0f, 52);
        toggle->onChange.emplace_back(list, kSorts[tab]);
        list->m_ToggleSort.emplace_back(toggle);
        // The caption is a child of the toggle's object and so moves with it. The first tab's
        // caption goes into m_lbRaid and the second's into m_lbEndRaid; both are lists, so each
        // gets one entry here.
        eng::GuiLabel* caption =
            NMessageBoxSlots::AddLabelAt(toggle->Owner(), tab == 0 ? "lbRaid" : "lbEndRaid", 0.0f, 0.0f, 220);
        (tab == 0 ? list->m_lbRaid : list->m_lbEndRaid).emplace_back(caption);
    }
    // Starts hidden like every mark, until the list has a reward to point out.
    list->m_objRewardCheck = eng::Ref<eng::SceneObject>(Mark(*listObject, "objRewardCheck"));
    list->m_lbAttackCount = eng::Ref<eng::GuiLabel>(
        NMessageBoxSlots::AddLabelAt(*listObject, "lbAttackCount", 0.0f, -330.0f, 200));
    eng::SceneObject* view = NMessageBoxSlots::AddChild(*listObject, "Scroll", 0.0f, 0.0f);
    list->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 180.0f)->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    // The boss row's sprite is 110 high, so cells of 120 leave a gap of 10.
    grid->SetCellHeight(120.0f);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
    list->mChildPrefab = NObjectTemplate::Find(NRaidBossInvenGui::kRowPath);
}

void RegisterRoot() {
    // Builds the whole root screen: troop icons, buttons, boss list and information panel. The
    // manager's scene names the same kMainGuiPath, which ties this template to the manager.
    NObjectTemplate::Register(NRaidManager::kMainGuiPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneRaidRootGui>();
        eng::SceneObject* troop = eng::SceneObject::Create("RaidTroop", &root);
        troop->SetLocalPosition({-400.0f, -260.0f, 0.0f});
        screen->m_objIcon = eng::Ref<eng::SceneObject>(troop);
        // One template is copied into every slot entry. If it is not found the list stays empty,
        // and the screen then makes no troop icons at all.
        if (std::optional<NObjectTemplate> icon = NObjectTemplate::Find(kTroopIconPath)) {
            screen->m_wgtIcon.assign(kTroopSlots, *icon);
        }
        // May hold nothing when the dialog's template is not registered; the screen checks for
        // that before it opens the dialog.
        screen->m_StartGameReadyDlgPrefab = NObjectTemplate::Find(NPanelGameReadyGui::kPath);
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Deck", 200.0f, -300.0f, screen, "OnClick_ChangeRaidDeck",
                                    "Label");
        // Kept in a variable, unlike the two buttons before it, because the boss list below needs
        // it.
        eng::GuiButton* start = NMessageBoxSlots::AddButton(root, "Btn_Start", 420.0f, -300.0f, screen,
                                                            "OnClick_StartRaidGame", "Label");

        BuildBossList(root, start);

        eng::SceneObject* info = eng::SceneObject::Create("RaidInfo", &root);
        // Mirrors the boss list, which stands at x -300 and the same height.
        info->SetLocalPosition({300.0f, 60.0f, 0.0f});
        auto* panel = info->AddComponent<NRaidInfoGui>();
        static constexpr const char* kMenus[] = {"OnChange_MenuDetail", "OnChange_MenuRank"};
        static constexpr const char* kMenuTerms[] = {"Label_Detail", "Label_Raid_Rank"};
        // Below the top menu's bar, which takes the touches over the screen's top edge.
        for (int menu = 0; menu < 2; ++menu) {
            eng::GuiToggle* toggle =
                NMessageBoxSlots::AddToggle(*info, "TgRaidTab" + std::to_string(menu + 1), -80.0f + 160.0f * menu,
                                            220.0f, 51, kMenuTerms[menu]);
            // Toggles and handlers share the index: 0 is the detail at x -80, 1 the ranking at x
            // 80.
            toggle->onChange.emplace_back(panel, kMenus[menu]);
            panel->m_tgRaidTab.emplace_back(toggle);
        }
        panel->m_lbNotice = Label(*info, "lbNotice", 0.0f);
        // Detail first, ranking second, the same order as the two toggles above. Swapping these
        // lines would put the menus out of step with their tabs.
        panel->m_objInfoList.emplace_back(BuildDetail(*info));
        panel->m_objInfoList.emplace_back(BuildRank(*info));
    });
}

void RegisterBattleScreen() {
    NObjectTemplate::Register(NSceneRaidGameRootGui::kRaidPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneRaidGameRootGui>();
        // The base class fills in the parts that all battle screens share; what follows adds only
        // what the raid has on top.
        NSceneGameRootGui::BuildScreen(root, *screen);
        eng::SceneObject* gauge = eng::SceneObject::Create("RaidBossVitalGauge", &root);
        gauge->SetLocalPosition({0.0f, 250.0f, 0.0f});
        auto* vital = gauge->AddComponent<NDeckInfoGui>();
        NSceneGameRootGui::BuildBossGauge(*gauge, *vital);
        // The component is an NDeckInfoGui, but the screen holds it as the more general
        // NVitalGauge, through which CreateBossVitalGauge attaches the boss.
        screen->m_RaidBossVitalGauge = eng::Ref<NVitalGauge>(vital);
        screen->m_TxRaidScore = Label(root, "TxRaidScore", 220.0f);
    });
}

}  // namespace

// The two row templates are registered before the root, whose builders look them up by path.
// Scenes are registered last, since they name the templates by path as well.
void NRaidManager::RegisterScene() {
    NRaidDeckManager::RegisterScene();
    RegisterBossRow();
    RegisterRankRow();
    RegisterRoot();
    RegisterBattleScreen();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The result is used without a check, so the UI root template must be registered by the
        // time this scene is loaded. It is placed before the manager is created.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NRaidManager");
        auto* manager = object->AddComponent<NRaidManager>();
        // The paths are plain fields set right after the component is added; the manager learns
        // from them which session and which main screen belong to this scene.
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = kMainGuiPath;
    });
    // The raid's battle field carries the raid's own battle screen.
    eng::SceneManager::Register(kRaidBattleScenePath, [](eng::Scene&) {
        NBattleContent::BuildField({NSceneRaidGameRootGui::kRaidPath, {}});
    });
}
