/*
 * Drives the skill lock switch from a long press on a deck card's button, through the upward drag,
 * to the saved setting and the card's lock marks. Card() wires up a card by hand and Hold()
 * presses its first button long enough to open the switch. The tests then check that the stored
 * value, the switch's label and the marks agree. Settings and time scale are global state, so the
 * fixture resets them around each test.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/screen/NSkillLockGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweener.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/AiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hero 1001 on a two-button deck card in an adventure battle of base troop 1, the saved settings empty.
class SkillLockSwitchTest : public aitest::AiFixture {
protected:
    void SetUp() override {
        AiFixture::SetUp();
        // Locks saved by an earlier test would otherwise remain, and the expected 0 under a key
        // and the first label "Lock" both rest on an empty store.
        eng::Settings::Main().DeleteAll();
        NSkillLockGui::RegisterTemplates();
        eng::SceneObject::Create("Session")->AddComponent<NSession>();
        NConfigManager::SetLastDeck(1);
        StartBattle(NGameMode::Adventure);
    }
    void TearDown() override {
        // Hold() leaves the time scale at 0, which would carry over into the next test.
        eng::Time::SetTimeScale(1.0f);
        AiFixture::TearDown();
    }

    // The hero stands in deck slot `deckSlot` of base troop 1 (0: outside the troop).
    NDeckInfoGui* Card(std::uint8_t deckSlot) {
        NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
        auto hero = std::make_shared<NCardInstance>(*unit->CardInst());
        hero->BaseInfo().SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, deckSlot);
        unit->SetCardInst(hero);
        eng::SceneObject* object = eng::SceneObject::Create("DeckInfo");
        auto* card = object->AddComponent<NDeckInfoGui>();
        // The three lists run in parallel: entry i of each belongs to button i, so a press on
        // handler 0 is checked against mark 0.
        for (int i = 0; i < 2; ++i) {
            eng::SceneObject* button = eng::SceneObject::Create("Skill" + std::to_string(i + 1), object);
            eng::SceneObject::Create("Icon", button)->AddComponent<eng::GuiSprite>();
            // The icon is the button's only child at this point; creating the lock object first
            // would put that into the icon list instead.
            card->m_IconSkillList.emplace_back(button->GetChild(0));
            auto* press = button->AddComponent<NOnPressSkillGui>();
            press->m_ParentDeckInfoGui = eng::Ref<NDeckInfoGui>(card);
            card->m_OnPorcessSkillList.emplace_back(press);
            card->m_SkillLockList.emplace_back(eng::SceneObject::Create("Lock", button));
        }
        card->InitDeckInfoGui(unit);
        return card;
    }
    // Holds button 0 for a second of real time, the battle paused meanwhile.
    static NSkillLockGui* Hold(NDeckInfoGui* card) {
        // Scaled time stands still at 0, so the switch can open only if the hold is measured in
        // real time.
        eng::Time::SetTimeScale(0.0f);
        NOnPressSkillGui* press = card->m_OnPorcessSkillList[0].Get();
        press->OnPress(true);
        eng::testing::RunFrames(60);
        // The button is still down on return, so the caller can drag at once and has to release it
        // before another hold. The result is null when no switch opened.
        return press->m_SkillLockGui.Get();
    }
    static std::string Key(int deckSlot) {
        // The last number counts skills from 1, so button 0 in slot 2 is saved under a key ending
        // in "_2_1".
        return "N_SKILL_LOCK_CARDGROUP_Troop_Base_TroopsNo_1_" + std::to_string(deckSlot) + "_1";
    }
};

TEST_F(SkillLockSwitchTest, AnUpwardDragOverTheSwitchFlipsTheSavedLockOncePerSwitch) {
    NDeckInfoGui* card = Card(2);
    NOnPressSkillGui* press = card->m_OnPorcessSkillList[0].Get();
    press->OnPress(true);
    // At 60 frames to the second, 40 frames are about 0.67 s, just short of the threshold.
    eng::testing::RunFrames(40);
    EXPECT_EQ(press->m_SkillLockGui.Get(), nullptr) << "not yet held for 0.7 s";
    press->OnPress(false);

    NSkillLockGui* lock = Hold(card);
    ASSERT_NE(lock, nullptr) << "a hold in an adventure battle opens the switch";
    EXPECT_EQ(lock->m_TxLockDesc->Text(), "Lock") << "it names what a drag would do";
    // Drags add up with their sign: 12 - 4 = 8 leaves the lock alone, and 16 more makes 24, which
    // flips it. The single drag of 20 further down flips it too.
    press->OnDrag({0.0f, 12.0f});
    press->OnDrag({0.0f, -4.0f});
    EXPECT_EQ(eng::Settings::Main().GetInt(Key(2)), 0) << "8 upward in all";
    press->OnDrag({0.0f, 16.0f});
    EXPECT_EQ(eng::Settings::Main().GetInt(Key(2)), 1);
    EXPECT_EQ(lock->m_TxLockDesc->Text(), "Lock") << "it names what was just done";
    EXPECT_TRUE(lock->m_TwScale->Enabled()) << "the switch pops";
    EXPECT_TRUE(card->m_SkillLockList[0]->ActiveSelf()) << "the card's mark follows at once";
    EXPECT_FALSE(card->m_SkillLockList[1]->ActiveSelf());
    press->OnDrag({0.0f, 40.0f});
    EXPECT_EQ(eng::Settings::Main().GetInt(Key(2)), 1) << "one flip per switch";
    // Ending the press lets the next hold open a switch that may flip again; with 1 saved, that
    // one offers "Unlock".
    press->OnPress(false);

    // Unlocking names its own action, in the pack's word for "UnLock".
    NSkillLockGui* again = Hold(card);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_TxLockDesc->Text(), "Unlock");
    press->OnDrag({0.0f, 20.0f});
    EXPECT_EQ(eng::Settings::Main().GetInt(Key(2)), 0);
    EXPECT_EQ(again->m_TxLockDesc->Text(), "Unlock");
    EXPECT_FALSE(card->m_SkillLockList[0]->ActiveSelf());
}

// A hero outside the troop has no key the store takes: the switch must not pretend it flipped.
TEST_F(SkillLockSwitchTest, ASwitchWhoseLockTheStoreRefusedNeitherPopsNorRenames) {
    NDeckInfoGui* card = Card(0);
    NSkillLockGui* lock = Hold(card);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->m_TxLockDesc->Text(), "Lock");
    EXPECT_FALSE(lock->SwitchSkillLock(0.5f));
    EXPECT_FALSE(lock->m_TwScale->Enabled()) << "no pop for a lock that did not change";
    EXPECT_EQ(lock->m_TxLockDesc->Text(), "Lock");
    EXPECT_FALSE(lock->GetSkillLock());
    EXPECT_FALSE(card->m_SkillLockList[0]->ActiveSelf());
}

// The card shows the lock of each button from the saved setting, and none in a duel.
TEST_F(SkillLockSwitchTest, TheCardsMarksShowTheSavedLocksOutsideDuels) {
    NDeckInfoGui* card = Card(3);
    // The fourth argument is the skill number counted from 1, so 2 means the mark at index 1. The
    // slot, 3, has to match the one given to Card().
    NConfigManager::SetSkillLock(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 3, 2, true);
    card->UpdateSkillLockList();
    EXPECT_FALSE(card->m_SkillLockList[0]->ActiveSelf());
    EXPECT_TRUE(card->m_SkillLockList[1]->ActiveSelf());

    // In a duel no mark shows and a hold opens no switch.
    StartBattle(NGameMode::Challenge);
    // The test does not clear the lock saved above, so the mark goes dark because of the battle's
    // mode.
    card->UpdateSkillLockList();
    EXPECT_FALSE(card->m_SkillLockList[1]->ActiveSelf());
    EXPECT_EQ(Hold(card), nullptr);
}

}  // namespace
