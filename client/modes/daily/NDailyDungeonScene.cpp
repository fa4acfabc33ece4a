// The daily dungeon scene as the sample bundle lists it: the manager with the start dialog's template; the
// root screen with a slot per weekday dungeon (Monday first), the four difficulty toggles, a boss card per
// difficulty, the chosen difficulty's reward card and item, the start and back buttons; the start dialog with
// the troop toggles, the enemy and reward frames, the entry price and the start button; the reward panel of a
// daily battle.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/adventure/NStageMonsterFrame.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/modes/daily/NDailyChagePresentGui.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/daily/NDailyObjectGui.h"
#include "client/modes/daily/NPanelDailyRewardGui.h"
#include "client/modes/daily/NSceneDailyDungeonRootGui.h"
#include "client/modes/daily/NStartDailyGameDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

#include <string>

namespace {

// Both the slot row and the cover's list of places are built with this count and the same x
// formula, -540 + 180 * day, so place i of the cover lies at the x of slot i. Changing the spacing
// in one loop means changing it in the other.
constexpr int kWeekdays = 7;
// The two toggle rows use different group numbers so that choosing a difficulty and choosing a
// troop remain independent choices.
constexpr int kDifficultyGroup = 41;
constexpr int kTroopGroup = 42;
// These are operation names sent as text, so they must match the receiving operations letter for
// letter. The index is the difficulty, Easy first, as in kDifficultyCaptions. Each name must also
// keep its 14-character "OnClick_Select" prefix, because RegisterRoot cuts exactly that much off
// to name the toggle's object.
constexpr const char* kDifficultyOps[] = {"OnClick_SelectEasy", "OnClick_SelectNormal", "OnClick_SelectEpic",
                                          "OnClick_SelectHell"};
// Index 0 belongs to troop 1: the start dialog's loop takes the operation and the caption at the
// same index, so the two arrays must stay in the same order and of the same length.
constexpr const char* kTroopOps[] = {"OnChange_Troop1", "OnChange_Troop2", "OnChange_Troop3",
                                     "OnChange_Troop4"};
constexpr const char* kTroopCaptions[] = {"Label_Troop_1", "Label_Troop_2", "Label_Troop_3", "Label_Troop_4"};

// One name serves as both the object's name and its sprite's name. The mark starts hidden, and the
// returned object is what the slot keeps in order to show or hide it later.
eng::SceneObject* Mark(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* mark = eng::SceneObject::Create(name, &parent);
    mark->AddComponent<eng::GuiSprite>()->SetSpriteName(name);
    mark->SetActive(false);
    return mark;
}

// A hero card that shows what it is given: the portrait and the name.
NUpdateCardInstInfo* CardWidgets(eng::SceneObject& object) {
    // The widget component goes on the object itself and the picture and label on children.
    // NPanelDailyRewardGui::AddSlot relies on this, since it looks for the component on the root
    // of the slot it has just created.
    auto* card = object.AddComponent<NUpdateCardInstInfo>();
    card->SpIcon = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("SpIcon", &object)->AddComponent<eng::GuiSprite>());
    card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "TxName", -55.0f));
    return card;
}

// An item slot that shows what it is given: the icon, the name and the count.
NUpdateItemInfo* ItemWidgets(eng::SceneObject& object) {
    // As with the hero card, the component must sit on the given object for the reward panel to
    // find it there. The count label stands 30 units above the name label.
    auto* item = object.AddComponent<NUpdateItemInfo>();
    item->SpIcon = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("SpIcon", &object)->AddComponent<eng::GuiSprite>());
    item->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "TxName", -55.0f));
    item->TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "TxCount", -25.0f));
    return item;
}

// Only the card's own object is positioned; the portrait and the name are its children and move
// with it.
NUpdateCardInstInfo* Card(eng::SceneObject& parent, const std::string& name, float x, float y) {
    eng::SceneObject* card = eng::SceneObject::Create(name, &parent);
    card->SetLocalPosition({x, y, 0.0f});
    return CardWidgets(*card);
}

// The difficulty toggles' captions, Easy first (the start dialog names Epic "Hard" as well).
constexpr const char* kDifficultyCaptions[] = {"Label_Difficulty_Easy_Color", "Label_Difficulty_Normal_Color",
                                               "Label_Difficulty_Hard_Color", "Label_Difficulty_Hell_Color"};

// Registers a builder without building anything: the code inside runs when the template is
// instantiated. It captures nothing and uses only constants and its root argument, so each
// instance gets its own widgets and callbacks.
void RegisterRoot() {
    NObjectTemplate::Register(NDailyDungeonManager::kMainGuiPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneDailyDungeonRootGui>();
        eng::SceneObject* slots = eng::SceneObject::Create("DailyList", &root);
        // Day 0 becomes "Daily1" at x = -540 and day 6 becomes "Daily7" at x = 540. The order in
        // which slots enter m_DailyObjectList matters, because code that pairs slots with table
        // rows, such as NDailyObjectGui::ShowTableRows, does so by index alone.
        for (int day = 0; day < kWeekdays; ++day) {
            eng::SceneObject* object = eng::SceneObject::Create("Daily" + std::to_string(day + 1), slots);
            object->SetLocalPosition({-540.0f + 180.0f * day, 160.0f, 0.0f});
            auto* slot = object->AddComponent<NDailyObjectGui>();
            slot->m_txDailyName =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "txDailyName", -70.0f));
            eng::SceneObject* portrait = eng::SceneObject::Create("spDaily", object);
            slot->m_spDaily = eng::Ref<eng::GuiSprite>(portrait->AddComponent<eng::GuiSprite>());
            // Both marks begin hidden, so a new slot looks neither locked nor chosen until
            // LockDaily, UnLockDaily or UnLockDailySelect is called on it.
            slot->m_Lock = eng::Ref<eng::SceneObject>(Mark(*object, "Lock"));
            slot->m_spSelect = eng::Ref<eng::SceneObject>(Mark(*object, "spSelect"));
            // The button reaches the slot through the operation name, which has to stay listed in
            // NDailyObjectGui's ENG_OPERATIONS.
            NMessageBoxSlots::AddButton(*object, "Btn_Select", 0.0f, 0.0f, slot, "SelectDaily", "Label");
            screen->m_DailyObjectList.emplace_back(slot);
        }
        for (int difficulty = 0; difficulty < 4; ++difficulty) {
            // Adding 14 skips "OnClick_Select", so "OnClick_SelectEasy" gives "Easy" and the
            // object is called "TgEasy".
            eng::GuiToggle* toggle =
                NMessageBoxSlots::AddToggle(root, std::string("Tg") + (kDifficultyOps[difficulty] + 14),
                                            -300.0f + 200.0f * difficulty, -20.0f, kDifficultyGroup,
                                            kDifficultyCaptions[difficulty]);
            const eng::Ref<NSceneDailyDungeonRootGui> self(screen);
            const char* op = kDifficultyOps[difficulty];
            // The screen and the toggle are captured as references that are looked up again on
            // each change, so a callback arriving after either is gone does nothing. The Value
            // test lets only a toggle that is now on send its operation; one being switched off
            // stays silent. The captured op points to a string literal, which outlives the
            // callback.
            toggle->onChange.emplace_back([self, toggle = eng::Ref<eng::GuiToggle>(toggle), op] {
                NSceneDailyDungeonRootGui* live = self.Get();
                eng::GuiToggle* on = toggle.Get();
                if (live && on && on->Value()) {
                    live->Owner().SendMessage(op);
                }
            });
            screen->m_TogglesDifficultySelect.emplace_back(toggle);
            // The card shares its x with the toggle of the same difficulty and is added in the
            // same pass, so index i of both lists means the same difficulty. Difficulty 2, for
            // example, gives "BossMonster3" at x = 100.
            screen->m_BossMonster.emplace_back(Card(root, "BossMonster" + std::to_string(difficulty + 1),
                                                    -300.0f + 200.0f * difficulty, -120.0f));
        }
        // The hero card and the item hang under one container and are placed relative to it: the
        // card ends up at x = 420 - 80 = 340 and the item at 420. Moving the container moves both.
        eng::SceneObject* reward = eng::SceneObject::Create("RewardInfo", &root);
        reward->SetLocalPosition({420.0f, -220.0f, 0.0f});
        screen->m_RewardCard = eng::Ref<NUpdateCardInstInfo>(Card(*reward, "RewardCard", -80.0f, 0.0f));
        screen->m_RewardItem = eng::Ref<NUpdateItemInfo>(
            ItemWidgets(*eng::SceneObject::Create("RewardItem", reward)));
        // The chapter-change cover: a full-screen layer whose fade ends each cover and uncover, one place a
        // weekday (Monday first).
        eng::SceneObject* cover = eng::SceneObject::Create("ChapterChange", &root);
        cover->AddComponent<eng::GuiSprite>()->SetDimensions(1280, 720);
        auto* present = cover->AddComponent<NDailyChagePresentGui>();
        auto* fade = cover->AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(0.3f);
        // Both tweens start disabled, which leaves it to the presenter to run them through the
        // references stored here.
        fade->SetEnabled(false);
        // Only the fade reports its end; the slide has no finish callback. The two durations are
        // equal, so a slide made longer than the fade would still be moving when
        // OnNotify_EndOfVisible is called.
        fade->onFinished.push_back(eng::GuiCallback(present, "OnNotify_EndOfVisible"));
        present->m_TwAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
        auto* slide = cover->AddComponent<eng::GuiTweenPosition>();
        slide->SetDuration(0.3f);
        slide->SetEnabled(false);
        present->m_TwPos = eng::Ref<eng::GuiTweenPosition>(slide);
        for (int day = 0; day < kWeekdays; ++day) {
            // The places follow the slots' x at height 0, so index 2, Wednesday, gives x = -540 +
            // 360 = -180.
            present->m_ToPosList.push_back({-540.0f + 180.0f * static_cast<float>(day), 0.0f});
        }
        screen->m_WorldChapterChangePresentGu = eng::Ref<NDailyChagePresentGui>(present);
        NMessageBoxSlots::AddButton(root, "Btn_Start", 420.0f, -300.0f, screen, "OpenGameStartDlg", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_ToLobby", "Tag_Back");
        // The chapter button: the cover closes and opens again on the chosen dungeon's weekday.
        eng::GuiButton* chapter = NMessageBoxSlots::AddButton(
            root, "Btn_WorldChapter", 420.0f, 300.0f, screen, "", "Label", "Label_DailyDungeon_ToChosen");
        // OnClick_WorldChapter takes an argument, so this button uses a function that passes 0
        // instead of an operation name. The empty name went to AddButton, and clearing the list
        // first leaves the function below as the button's sole click handler.
        chapter->onClick.clear();
        chapter->onClick.emplace_back([ref = eng::Ref<NSceneDailyDungeonRootGui>(screen)] {
            if (NSceneDailyDungeonRootGui* self = ref.Get()) {
                self->OnClick_WorldChapter(0);
            }
        });
    });
}

// Each widget is created under the root and its reference stored directly in the dialog's field,
// so object names can change without breaking these links. A field left unassigned here would
// simply hold an empty reference.
void RegisterStartDialog() {
    NObjectTemplate::Register(NStartDailyGameDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NStartDailyGameDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        // The two helpers capture the root by reference, which is fine because they are used only
        // while the builder runs. The toggle callbacks further down outlive it and therefore
        // capture by value.
        const auto label = [&](const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, name, y));
        };
        const auto sprite = [&](const char* name) {
            return eng::Ref<eng::GuiSprite>(
                eng::SceneObject::Create(name, &root)->AddComponent<eng::GuiSprite>());
        };
        dialog->m_StageName = label("StageName", 290.0f);
        dialog->m_StageMonsterFrame =
            eng::Ref<NStageMonsterFrame>(NStageMonsterFrame::AddTo(root, "StageMonsterFrame", 190.0f, 800.0f));
        dialog->m_StageReward = eng::Ref<NStageRewadFrame>(NStageRewadFrame::AddTo(root, 60.0f, "StageReward"));
        // The four toggles are centred on the dialog: troop 0 is "TgDeck1" at x = -225 and troop 3
        // is "TgDeck4" at x = 225.
        for (int troop = 0; troop < 4; ++troop) {
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
                root, "TgDeck" + std::to_string(troop + 1), -225.0f + 150.0f * troop, -40.0f, kTroopGroup,
                kTroopCaptions[troop]);
            const eng::Ref<NStartDailyGameDlg> self(dialog);
            const char* op = kTroopOps[troop];
            // Follows the same rule as the difficulty toggles: the dialog and the toggle must both
            // still exist, and the toggle must be on, before the troop operation is sent.
            toggle->onChange.emplace_back([self, toggle = eng::Ref<eng::GuiToggle>(toggle), op] {
                NStartDailyGameDlg* live = self.Get();
                eng::GuiToggle* on = toggle.Get();
                if (live && on && on->Value()) {
                    live->Owner().SendMessage(op);
                }
            });
            // The list keeps the troop order, so index i stands for troop i + 1 and for
            // kTroopOps[i].
            dialog->m_TogglesDeckSelect.emplace_back(toggle);
        }
        dialog->m_lbCampName = label("lbCampName", -100.0f);
        dialog->m_lbMyDeckTroopPower = label("lbMyDeckTroopPower", -140.0f);
        dialog->m_lbDeckTotalPower = label("lbDeckTotalPower", -170.0f);
        dialog->m_spPowerArrow = sprite("spPowerArrow");
        dialog->m_spRuby = sprite("spRuby");
        dialog->m_spDaily = sprite("spDaily");
        dialog->m_lbWealCnt = label("lbWealCnt", -220.0f);
        // The skill order and hero detail buttons, as the stage start dialog has them.
        dialog->m_SkillMacro = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "BtnSkillMacro", -60.0f, -270.0f, dialog, "OnClick_SkillMacro",
                                         "Label", "Label_SkillMacro")
                 ->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_ChangeHeroDetail", -340.0f, -200.0f, dialog,
                                    "OnClick_ChangeHeroDetail", "Label", "Label_HeroDetail");
        eng::GuiButton* start = NMessageBoxSlots::AddButton(root, "Btn_Start", 300.0f, -270.0f, dialog,
                                                            "OnClick_StartDailyDungeon", "Label");
        // Takes the label that AddButton placed inside the start button, so the dialog can reword
        // the button's caption. A second label added under this button could make the search
        // return the wrong one.
        dialog->m_EnterLabel =
            eng::Ref<eng::GuiLabel>(start->Owner().GetComponentInChildren<eng::GuiLabel>());
        NMessageBoxSlots::AddButton(root, "Btn_ChangeHero", -300.0f, -270.0f, dialog, "OnClick_ChangeHero",
                                    "Label", "Label_ChangeHero");
    });
}

// These paths act as keys: RegisterRewardSlots registers under them and the panel's builder looks
// the templates up again, so both sides must use the same constants.
constexpr const char* kRewardItemPath = "bundle/gui/daily/DailyRewardItemSlot.prefab";
constexpr const char* kRewardCardPath = "bundle/gui/daily/DailyRewardCardSlot.prefab";
constexpr const char* kRewardHideCardPath = "bundle/gui/daily/DailyRewardHideCardSlot.prefab";
constexpr const char* kFirstClearSignPath = "bundle/gui/daily/DailyFirstClearSign.prefab";

// The reward list's slots: an item (or currency) slot, a hero slot, a hidden-hero slot and the first-clear
// sign.
void RegisterRewardSlots() {
    // The background sprite and the item widget share the root object, with the icon and labels as
    // children. The same slot draws both items and currencies, since AddSlot wraps a currency in
    // an item record.
    NObjectTemplate::Register(kRewardItemPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(90, 90);
        ItemWidgets(root);
    });
    NObjectTemplate::Register(kRewardCardPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(90, 90);
        CardWidgets(root);
    });
    // Unlike the open hero slot, this one has no card widget, so there is nowhere to put the
    // hero's data, and AddSlot passes none.
    NObjectTemplate::Register(kRewardHideCardPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetSpriteName("card_hidden");
    });
    // Not a list entry of its own: AddSlot hangs it under the entry of a first-clear reward.
    NObjectTemplate::Register(kFirstClearSignPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetSpriteName("first_clear");
    });
}

void RegisterRewardPanel() {
    // The slot templates have to be registered before a panel is built, because the builder below
    // looks them up at that moment and keeps whatever it finds.
    RegisterRewardSlots();
    NObjectTemplate::Register(NPanelDailyRewardGui::kDailyPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelDailyRewardGui>();
        // The base class builds the shared part of the panel, and only the slot templates are
        // added here. AddSlot checks each one before using it: without a slot template its entries
        // are left out, while without the sign a first-clear entry still appears, just unmarked.
        NPanelRewardGui::BuildPanel(root, *panel);
        panel->m_RewardItemPrefab = NObjectTemplate::Find(kRewardItemPath);
        panel->m_RewardCardPrefab = NObjectTemplate::Find(kRewardCardPath);
        panel->m_RewardHideCardPrefab = NObjectTemplate::Find(kRewardHideCardPath);
        panel->m_FirstClearSign = NObjectTemplate::Find(kFirstClearSignPath);
    });
}

}  // namespace

// Registration only fills the template and scene tables. The scene's builder looks up the start
// dialog when it runs, so that template must be in place by then; registering the templates first
// guarantees it.
void NDailyDungeonManager::RegisterScene() {
    RegisterRoot();
    RegisterStartDialog();
    RegisterRewardPanel();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The UI root is created before the manager, so it already exists when the manager is
        // added. Its template must have been registered before this scene is built, as the
        // lookup's result is used at once.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NDailyDungeonManager");
        auto* manager = object->AddComponent<NDailyDungeonManager>();
        // These fields are filled in after AddComponent has returned, so nothing the manager does
        // while it is being added can depend on them.
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = kMainGuiPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
        manager->m_StartDailyGamePrefab = NObjectTemplate::Find(NStartDailyGameDlg::kPath);
    });
}
