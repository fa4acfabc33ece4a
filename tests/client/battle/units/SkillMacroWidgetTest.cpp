/*
 * Drives the widgets with which a player orders hero skills into a macro. A click on a hero card
 * picks a skill; the macro dialog then drops other cards' picks and puts the slots in placing
 * mode, and the next slot clicked stores the skill in its own record. The wait dialog edits that
 * same record in place. Cards and slots find the dialogs through the scene, not through a pointer
 * given to them, so rows, widgets and dialog must exist before a click. Widgets are put together
 * by hand here, with their parts set before their Init call.
 */
#include "client/battle/screen/NInGameSkillInfoPopup.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/units/macro/NPanelSkillMacroDlg.h"
#include "client/battle/units/macro/NPanelSkillMacroTimeDlg.h"
#include "client/battle/units/macro/NSkillMacroCardGui.h"
#include "client/battle/units/macro/NSkillMacroGui.h"
#include "client/battle/units/macro/NSkillMacroTimeControlGui.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NSuccessorData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Hero 3001 (group 30, grade 5, water) has two active skills, an ultimate and a successor skill that it
// owns once a successor; hero 3002 (group 31, grade 3) has one active skill and an ultimate; hero 3003
// (group 32) has a successor skill that is not shown, so it never owns it.
void SetMacroRows(NDataManager& data) {
    // Each skill's icon is named after its index, so a sprite name tells which skill a widget
    // shows.
    std::vector<NSkillData> skills;
    for (int id : {501, 502, 510, 520}) {
        NSkillData skill;
        skill.m_SkillIndex = id;
        skill.m_IconSpriteName = "sk" + std::to_string(id);
        skills.push_back(skill);
    }
    testsupport::SetTableRows(data.m_SkillDataLoad, data.m_SkillDataMap, skills, &NSkillData::m_SkillIndex);
    NSuccessorData shown;
    shown.m_SuccessorIndex = 9;
    shown.m_Show = true;
    shown.m_SuccessorSkill = 520;
    // The same successor skill under another index, differing only in the flag that shows it.
    NSuccessorData hidden = shown;
    hidden.m_SuccessorIndex = 8;
    hidden.m_Show = false;
    testsupport::SetTableRows(data.m_SuccessorDataLoad, data.m_SuccessorDataMap, {shown, hidden},
                              &NSuccessorData::m_SuccessorIndex);
    NCardData full;
    full.m_CardIndex = 3001;
    full.m_CardGroup = 30;
    full.m_InitGrade = 5;
    // Picks the colour checked later on the card's attribute sprite.
    full.m_Attribute = NAttribute::Water;
    full.m_IconName = "hero3001";
    full.m_ActiveSkillDataId0 = 501;
    full.m_ActiveSkillDataId1 = 502;
    full.m_UltimateSkillDataId = 510;
    full.m_SuccessorIdx = 9;
    // The second active skill and the successor are left at their defaults, which is what leaves
    // this hero's other icons without a skill.
    NCardData young;
    young.m_CardIndex = 3002;
    young.m_CardGroup = 31;
    young.m_InitGrade = 3;
    young.m_ActiveSkillDataId0 = 501;
    young.m_UltimateSkillDataId = 510;
    // Matches hero 3001 but for its group and its hidden successor row, so when it does not own
    // skill 520 the flag is the only reason.
    NCardData unseen = full;
    unseen.m_CardIndex = 3003;
    unseen.m_CardGroup = 32;
    unseen.m_SuccessorIdx = 8;
    testsupport::SetTableRows(data.m_CardDataLoad, data.m_CardDataMap, {full, young, unseen},
                              &NCardData::m_CardIndex);
}

// Plain pointers into the scene, which owns the objects. The lists run in parallel: position i
// belongs to click order i + 1, so position 2 is the ultimate and position 3 the successor skill.
struct CardParts {
    NSkillMacroCardGui* card = nullptr;
    // The parent of each icon; the card shows or hides this one.
    std::vector<eng::SceneObject*> frames;
    std::vector<eng::GuiSprite*> icons;
    std::vector<NOnPressSkillGui*> presses;
};

class SkillMacroWidgetTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The rows must be in place before Hero is called, as a hero looks its card and skills up
        // when it is made.
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        SetMacroRows(*data);
    }

    static std::shared_ptr<NCardInstance> Hero(int cardIndex, bool successor) {
        auto hero = std::make_shared<NCardInstance>(cardIndex);
        // Set before the skill records are built, because being a successor decides whether the
        // fourth one is owned.
        hero->SetSuccessorLevel(successor ? 5 : 0);
        hero->BuildSkillInstance();
        return hero;
    }

    // Puts a card together the way the widget expects it: every list has four entries in the same
    // order, and all are filled before the Init call.
    static CardParts MakeCard(const std::string& name) {
        CardParts parts;
        eng::SceneObject* root = eng::SceneObject::Create(name);
        parts.card = root->AddComponent<NSkillMacroCardGui>();
        parts.card->m_objSkillLock = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lock", root));
        parts.card->m_spAttribute = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Attribute", root)->AddComponent<eng::GuiSprite>());
        parts.card->m_spPic =
            eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("Pic", root)->AddComponent<eng::GuiSprite>());
        // One colour per element, with red at a tenth of the position, so the red value tells
        // which entry the card took.
        for (int e = 0; e < 8; ++e) {
            parts.card->m_ColorAttributeList.push_back({0.1f * static_cast<float>(e), 0.0f, 0.0f, 1.0f});
        }
        for (int i = 0; i < 4; ++i) {
            eng::SceneObject* frame = eng::SceneObject::Create("Skill" + std::to_string(i), root);
            // The icon hangs below its frame, so switching the frame off hides the picture and the
            // press area together.
            eng::SceneObject* icon = eng::SceneObject::Create("Icon", frame);
            parts.frames.push_back(frame);
            parts.icons.push_back(icon->AddComponent<eng::GuiSprite>());
            parts.presses.push_back(icon->AddComponent<NOnPressSkillGui>());
            parts.card->m_IconSkillList.emplace_back(icon);
            parts.card->m_OnPorcessSkillList.emplace_back(parts.presses.back());
            parts.card->m_SkillSelectObjList.emplace_back(
                eng::SceneObject::Create("Select" + std::to_string(i), root));
        }
        // Starts the card without a hero, which leaves the lock and the picture hidden.
        parts.card->InitDeckInfoGui(nullptr);
        return parts;
    }

    // Builds a slot that knows only its place in the macro and holds no skill yet.
    static NSkillMacroGui* MakeSlot(int order) {
        eng::SceneObject* root = eng::SceneObject::Create("Slot" + std::to_string(order));
        auto* slot = root->AddComponent<NSkillMacroGui>();
        slot->m_SpSkill =
            eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("Icon", root)->AddComponent<eng::GuiSprite>());
        slot->m_SelectObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Select", root));
        slot->m_SetObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Set", root));
        // The label sits on the wait object itself, so hiding that object also hides the text.
        eng::SceneObject* wait = eng::SceneObject::Create("Wait", root);
        slot->m_WaitTimeObj = eng::Ref<eng::SceneObject>(wait);
        slot->m_TxWaitTime = eng::Ref<eng::GuiLabel>(wait->AddComponent<eng::GuiLabel>());
        slot->InitSkillMacroGui(order, nullptr);
        return slot;
    }

    // Clicks start to work once this dialog is in the scene, so a test can first click without it.
    // It reaches only the cards and slots put in its two lists.
    NPanelSkillMacroDlg* MakeDialog(const std::vector<CardParts>& cards,
                                    const std::vector<NSkillMacroGui*>& slots) {
        auto* dialog = eng::SceneObject::Create("NPanelSkillMacroDlg")->AddComponent<NPanelSkillMacroDlg>();
        for (const CardParts& card : cards) {
            dialog->m_SkillMacroCardGuiList.emplace_back(card.card);
        }
        for (NSkillMacroGui* slot : slots) {
            dialog->m_SkillMacroGuiList.emplace_back(slot);
        }
        return dialog;
    }
};

TEST_F(SkillMacroWidgetTest, AHeroCardShowsItsSkillsTheLockAndItsSuccessorSkill) {
    struct Case {
        const char* name;
        int cardIndex;
        bool successor;
        std::vector<int> shownSkills;  // 0: the icon's frame is hidden
        bool locked;
    };
    // A grade 3 hero shows its ultimate but has it locked; the lock does not hide the icon. The
    // same hero 3001 gains its fourth icon only as a successor.
    const Case cases[] = {
        {"successor of grade 5", 3001, true, {501, 502, 510, 520}, false},
        {"not a successor", 3001, false, {501, 502, 510, 0}, false},
        {"grade 3 with one active skill", 3002, false, {501, 0, 510, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardParts parts = MakeCard(c.name);
        // Checked before the hero arrives, so the states after the update are known to come from
        // it.
        EXPECT_FALSE(parts.card->m_objSkillLock->ActiveSelf());
        EXPECT_FALSE(parts.card->m_spPic->Owner().ActiveSelf());
        parts.card->UpdateMacroCardGui(Hero(c.cardIndex, c.successor));
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(parts.frames[i]->ActiveSelf(), c.shownSkills[i] != 0);
            // A hidden icon may keep any sprite and index, so these are read only where the frame
            // shows.
            if (c.shownSkills[i] != 0) {
                EXPECT_EQ(parts.icons[i]->SpriteName(), "sk" + std::to_string(c.shownSkills[i]));
                EXPECT_EQ(parts.presses[i]->m_SkillIndex, c.shownSkills[i]);
            }
        }
        EXPECT_EQ(parts.card->m_objSkillLock->ActiveSelf(), c.locked);
        EXPECT_TRUE(parts.card->m_spPic->Owner().ActiveSelf());
    }
    CardParts water = MakeCard("water");
    water.card->UpdateMacroCardGui(Hero(3001, false));
    // Water takes the entry at position 2 of the colour list: 0.1 * 2 = 0.2.
    EXPECT_FLOAT_EQ(water.card->m_spAttribute->GetColor().r, 0.2f);
    EXPECT_EQ(water.card->m_spPic->SpriteName(), "hero3001");
}

TEST_F(SkillMacroWidgetTest, SkillIconsTakeTheirAtlasOnlyFromABundleKey) {
    MakeScreen();
    constexpr const char* kAtlas = "bundle/gui/atlas/SkillIcon.prefab";
    // A template registered under a path out of the bundles: a table naming it is refused all the same.
    constexpr const char* kOutside = "/tmp/SkillIcon.prefab";
    // Both paths have a template, so a refusal of the second can only come from where the path
    // points.
    NObjectTemplate::Register(kAtlas, "UI", [](eng::SceneObject&) {});
    NObjectTemplate::Register(kOutside, "UI", [](eng::SceneObject&) {});
    NDataManager* data = NDataManager::sm_Instance.Get();
    data->m_StringDataMap.Insert(70, std::make_shared<std::string>(kAtlas));
    data->m_StringDataMap.Insert(71, std::make_shared<std::string>(kOutside));
    // The map is filled by hand and not by a loader, so the flag that marks it as loaded has to be
    // set as well.
    data->m_StringDataLoad = true;
    struct Case {
        int key;
        bool loaded;
    };
    // Key 72 has no string at all and must give no atlas, just as the refused path does.
    const Case cases[] = {{70, true}, {71, false}, {72, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        NSkillData skill;
        skill.m_IconAtlasPath = c.key;
        const auto atlas = skill.GetSkillAtlas();
        EXPECT_EQ(atlas != nullptr, c.loaded);
        if (atlas) {
            EXPECT_EQ(atlas->path, kAtlas);
        }
    }
}

TEST_F(SkillMacroWidgetTest, ClickingASkillPicksItAndASecondClickDropsIt) {
    CardParts full = MakeCard("full");
    CardParts young = MakeCard("young");
    CardParts unseen = MakeCard("unseen");
    // Three heroes for three kinds of click: one that owns all four skills, one whose ultimate is
    // locked, and one that is a successor without a shown successor skill.
    full.card->UpdateMacroCardGui(Hero(3001, true));
    young.card->UpdateMacroCardGui(Hero(3002, false));
    unseen.card->UpdateMacroCardGui(Hero(3003, true));
    NSkillMacroGui* slot = MakeSlot(1);
    // Without the dialog a click does nothing.
    full.card->OnClick_SkillMacro2();
    EXPECT_EQ(full.card->GetSelectSkill(), 0);

    MakeDialog({full, young, unseen}, {slot});
    full.card->OnClick_SkillMacro2();
    // The pick is kept as an order counted from 1, with 0 for none; the skill's index is worked
    // out from it, here 502 for the second.
    EXPECT_EQ(full.card->GetSelectSkill(), 2);
    EXPECT_EQ(full.card->GetSelectSkillDataId(), 502);
    // The slot shows that it can take a skill while any card has a pick.
    EXPECT_TRUE(slot->m_SetObj->ActiveSelf());
    // Another hero's pick clears this one's.
    young.card->OnClick_SkillMacro1();
    EXPECT_EQ(full.card->GetSelectSkill(), 0);
    EXPECT_EQ(young.card->GetSelectSkill(), 1);
    // The same skill again takes the pick back, and the slots leave placing mode with it.
    young.card->OnClick_SkillMacro1();
    EXPECT_EQ(young.card->GetSelectSkill(), 0);
    EXPECT_FALSE(slot->m_SetObj->ActiveSelf());

    struct Refused {
        const char* name;
        NSkillMacroCardGui* card;
        int order;
    };
    // Both icons can be clicked but must not pick anything: the ultimate of a grade 3 hero is
    // locked, and hero 3003 never owns skill 520 although it is a successor.
    const Refused refused[] = {{"locked ultimate", young.card, 3},
                               {"successor skill not owned", unseen.card, 4}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        r.card->OnClick_SkillMacro(r.order);
        EXPECT_EQ(r.card->GetSelectSkill(), 0);
        EXPECT_FALSE(slot->m_SetObj->ActiveSelf());
    }
    // The same two orders work on a hero that owns both, so the refusals above come from the
    // heroes and not from the order. Going from 4 to 3 moves the pick without a click to clear it.
    full.card->OnClick_SkillMacro4();
    EXPECT_EQ(full.card->GetSelectSkillDataId(), 520);
    full.card->OnClick_SkillMacro3();
    EXPECT_EQ(full.card->GetSelectSkillDataId(), 510);

    // Letting go of a card closes the skill info.
    eng::SceneObject* popup = eng::SceneObject::Create("SkillInfo");
    popup->AddComponent<NInGameSkillInfoPopup>();
    full.card->OnPress(true);
    EXPECT_TRUE(popup->ActiveSelf());
    full.card->OnPress(false);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(SkillMacroWidgetTest, ASlotTakesThePickedSkillAndAClickOutsidePlacingEmptiesIt) {
    CardParts full = MakeCard("full");
    full.card->UpdateMacroCardGui(Hero(3001, true));
    NSkillMacroGui* first = MakeSlot(1);
    NSkillMacroGui* second = MakeSlot(2);
    NPanelSkillMacroDlg* dialog = MakeDialog({full}, {first, second});

    full.card->OnClick_SkillMacro1();
    second->OnClick_Skill();
    const NetSkillMacroInfo& placed = second->SkillMacroInfo();
    // The place comes from the slot, while the group and the skill come from the card.
    EXPECT_EQ(placed.macro_order, 2);
    EXPECT_EQ(placed.card_group, 30);
    EXPECT_EQ(placed.skill_index, 501);
    // A newly placed skill starts with a wait of 2 s.
    EXPECT_EQ(placed.macro_wait_sec, 2);
    EXPECT_TRUE(second->m_SpSkill->Owner().ActiveSelf());
    EXPECT_EQ(second->m_SpSkill->SpriteName(), "sk501");
    EXPECT_EQ(second->m_TxWaitTime->Text(), "2 sec");
    // Placing uses the pick up, and every slot leaves placing mode, also the one that was not
    // clicked.
    EXPECT_EQ(full.card->GetSelectSkill(), 0);
    EXPECT_FALSE(first->m_SetObj->ActiveSelf());
    EXPECT_TRUE(dialog->m_SkillMacroDirty);

    // An empty slot clicked outside placing mode calls nothing.
    dialog->m_SkillMacroDirty = false;
    first->OnClick_Skill();
    EXPECT_FALSE(dialog->m_SkillMacroDirty);
    // A filled one is emptied.
    second->OnClick_Skill();
    EXPECT_EQ(second->SkillMacroInfo().skill_index, 0);
    EXPECT_EQ(second->SkillMacroInfo().card_group, 0);
    EXPECT_FALSE(second->m_SpSkill->Owner().ActiveSelf());
    EXPECT_FALSE(second->m_WaitTimeObj->ActiveSelf());
    EXPECT_TRUE(dialog->m_SkillMacroDirty);
}

TEST_F(SkillMacroWidgetTest, ASlotShowsItsRecordOnlyForAKnownSkill) {
    struct Case {
        const char* name;
        bool record;
        int skill;
        int wait;
        bool shown;
        const char* label;
    };
    // An index with no row is treated like an empty slot, even though its record has a wait time
    // to show.
    const Case cases[] = {
        {"no record", false, 0, 0, false, ""},
        {"unknown skill", true, 999, 5, false, ""},
        {"known skill", true, 510, 2, true, "2 sec"},
        {"long wait", true, 502, 99, true, "99 sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NSkillMacroGui* slot = MakeSlot(1);
        NetSkillMacroInfo info;
        // Differs on purpose from the 3 passed to the slot, to show that a record's own order wins
        // over the argument.
        info.macro_order = 4;
        info.card_group = 30;
        info.skill_index = c.skill;
        // The wait is stored in one byte, so the test's int needs a cast; 99 fits.
        info.macro_wait_sec = static_cast<std::uint8_t>(c.wait);
        slot->InitSkillMacroGui(3, c.record ? &info : nullptr);
        EXPECT_EQ(slot->SkillMacroInfo().macro_order, c.record ? 4 : 3);
        EXPECT_EQ(slot->m_SpSkill->Owner().ActiveSelf(), c.shown);
        EXPECT_EQ(slot->m_WaitTimeObj->ActiveSelf(), c.shown);
        EXPECT_EQ(slot->m_TxWaitTime->Text(), c.label);
        EXPECT_FALSE(slot->m_SetObj->ActiveSelf());
    }
}

TEST_F(SkillMacroWidgetTest, TheWaitDialogEditsTheSlotsOwnRecordWithinItsLimits) {
    // The dialog is opened from a template, so this small one is registered under the path it is
    // opened by. Its label has to be set here, since the dialog writes the time into it.
    NObjectTemplate::Register(NConstants::NPanelSkillMacroTimeDlg_Path, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelSkillMacroTimeDlg>();
        dialog->m_TxSkillWaitTime = eng::Ref<eng::GuiLabel>(root.AddComponent<eng::GuiLabel>());
    });
    NSkillMacroGui* slot = MakeSlot(1);
    // No scene manager: nothing opens.
    slot->OnClick_SkillWait();
    EXPECT_EQ(NPanelSkillMacroTimeDlg::sm_Instance.Get(), nullptr);

    // Brings in what a popup needs to open; the same click that did nothing above now works.
    MakeScreen();
    NetSkillMacroInfo info;
    info.macro_order = 1;
    info.skill_index = 501;
    info.macro_wait_sec = 2;
    slot->InitSkillMacroGui(1, &info);
    slot->OnClick_SkillWait();
    NPanelSkillMacroTimeDlg* dialog = NPanelSkillMacroTimeDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    // Compares addresses: the dialog must edit the slot's record and neither a copy nor the local
    // one used to fill the slot. There is no confirm step, so each click changes the slot at once.
    EXPECT_EQ(dialog->SkillMacroInfo(), &slot->SkillMacroInfo());
    struct Step {
        void (NPanelSkillMacroTimeDlg::*click)();
        int wait;
    };
    // The steps run in order, each from the value the one before left: 2, 3, 99, 99, 98, 2, 1, 0,
    // 0. Both ends must hold. At 0 this matters most, as the wait is an unsigned byte and one more
    // step down would wrap to 255.
    const Step steps[] = {
        {&NPanelSkillMacroTimeDlg::OnClick_TimeUp, 3},  {&NPanelSkillMacroTimeDlg::OnClick_TimeMax, 99},
        {&NPanelSkillMacroTimeDlg::OnClick_TimeUp, 99}, {&NPanelSkillMacroTimeDlg::OnClick_TimeDn, 98},
        {&NPanelSkillMacroTimeDlg::OnClick_Def, 2},     {&NPanelSkillMacroTimeDlg::OnClick_TimeDn, 1},
        {&NPanelSkillMacroTimeDlg::OnClick_TimeDn, 0},  {&NPanelSkillMacroTimeDlg::OnClick_TimeDn, 0},
    };
    for (const Step& step : steps) {
        (dialog->*step.click)();
        EXPECT_EQ(slot->SkillMacroInfo().macro_wait_sec, step.wait);
        EXPECT_EQ(dialog->m_TxSkillWaitTime->Text(), std::to_string(step.wait) + " sec");
    }
}

TEST_F(SkillMacroWidgetTest, HoldingATimeButtonStepsEveryHalfSecondOfRealTime) {
    struct Case {
        const char* name;
        bool up;
        int frames;
        int wait;
    };
    // A sixteenth is exact in binary, so the frames add up without rounding and a step falls on
    // the frame expected.
    constexpr float kStep = 1.0f / 16.0f;
    // 26 frames hold 1.625 s: steps at 0.5, 1 and 1.5 s; 7 frames hold less than 0.5 s.
    const Case cases[] = {
        {"held up", true, 26, 13}, {"held down", false, 26, 7}, {"short press", true, 7, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NSkillMacroGui* slot = MakeSlot(1);
        // Far enough from 0 and 99 that no limit hides a step: three steps up give 13, three down
        // give 7. Seven frames are 0.4375 s, too short for a first step.
        slot->SkillMacroInfo().macro_wait_sec = 10;
        auto* dialog = eng::SceneObject::Create("TimeDlg")->AddComponent<NPanelSkillMacroTimeDlg>();
        // The button has no link to the dialog; it acts on the one open in the scene, which here
        // edits this slot.
        dialog->SetSkillMacroInfo(slot);
        auto* button = eng::SceneObject::Create("Button")->AddComponent<NSkillMacroTimeControlGui>();
        button->m_IsUp = c.up;
        // The game clock stands; the button runs on real time.
        eng::Time::SetTimeScale(0.0f);
        button->OnPress(true);
        eng::testing::RunFrames(c.frames, kStep);
        button->OnPress(false);
        // Another 1.25 s after letting go would make two more steps if the button still counted as
        // held.
        eng::testing::RunFrames(20, kStep);
        EXPECT_EQ(slot->SkillMacroInfo().macro_wait_sec, c.wait);
        dialog->Owner().SetActive(false);
        // Destroyed at once and not at the end of a frame, so that the next round's button finds
        // its own dialog and not this one.
        eng::World::DestroyImmediate(&dialog->Owner());
        // The scale is shared by the whole process; left at 0, it would stop the game clock for
        // tests that follow.
        eng::Time::SetTimeScale(1.0f);
    }
}

}  // namespace
