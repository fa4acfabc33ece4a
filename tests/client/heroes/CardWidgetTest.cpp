// The hero card widget: what it shows of a hero or a bare row, the owner's flags and the screen around it,
// a period hero's time and cover, and the road-trial bars and daily restore.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NTowerData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragDropItem.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using S = NSceneStage;
using heroes::troops::Base;
using heroes::troops::T1;

// Indices of the two rows that SetUp loads. Tests pass them to FindCardData for a bare row, or to
// Owned for a hero of that row.
constexpr int kWarrior = 1001;
constexpr int kCore = 1002;

// Noon by default, so a test that names only a day stays well away from midnight. The result of
// FromParts is dereferenced without a check, so the parts must form a real date.
eng::DateTime At(int year, int month, int day, int hour = 12) {
    return *eng::DateTime::FromParts(year, month, day, hour, 0, 0);
}

// A card with every element the tests read, on a session at a fixed clock, with two hero rows: 1001 a
// grade-3 fire warrior of class S, 1002 a grade-2 water core.
class CardWidgetTest : public testsupport::ClientTest {
protected:
    // The order matters: the clock is fixed before anything reads the time, and the rows are
    // loaded before the card is made. The collection is reached through static calls, so it is
    // emptied here and again in TearDown to keep heroes from passing between tests.
    void SetUp() override {
        ClientTest::SetUp();
        SetNow(At(2026, 3, 1));
        MakeScreen();
        NCardTroopInven::Clear();
        m_Session = NSession::sm_Session();
        // Server time starts at the same instant as the clock. Advance later moves only the clock
        // and does not set this again.
        m_Session->SetServerTimeNow(m_Now);
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> rows(2);
        rows[0].m_CardIndex = kWarrior;
        rows[0].m_CardNameNsId = "Hero_Name";
        rows[0].m_IconName = "icon_1001";
        rows[0].m_InitGrade = 3;
        rows[0].m_JobType = NJobType::Warrior;
        rows[0].m_Attribute = NAttribute::Fire;
        rows[0].m_CardClass = NCardClass::S;
        rows[0].m_bShow = true;
        // This row sets neither an icon nor a class. The core test relies on the absent class to
        // see the class object hidden.
        rows[1].m_CardIndex = kCore;
        rows[1].m_CardNameNsId = "Core_Name";
        rows[1].m_InitGrade = 2;
        rows[1].m_JobType = NJobType::Core;
        rows[1].m_Attribute = NAttribute::Water;
        rows[1].m_bShow = true;
        heroes::SetCardRows(*m_Data, std::move(rows));
        m_Card = MakeCard();
    }
    // The session comes from a static accessor, so the action set by the guild castle test is put
    // back here. The clock callback captures this fixture and must be replaced before the fixture
    // is destroyed; that happens last, after the base teardown.
    void TearDown() override {
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        NCardTroopInven::Clear();
        ClientTest::TearDown();
        eng::DateTime::SetClock({});
    }
    // The callback reads m_Now through the fixture at every call, so time stands still between
    // calls to SetNow or Advance, however many frames a test runs.
    void SetNow(eng::DateTime now) {
        m_Now = now;
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
    }
    void Advance(double seconds) { SetNow(m_Now.Add(eng::TimeSpan::FromSeconds(seconds))); }

    // Makes a child object under the card, adds the component and returns a reference to it. The
    // name only labels the object; what binds the element to the widget is the assignment to a
    // field in MakeCard.
    template <class T>
    static eng::Ref<T> Element(NUpdateCardInstInfo& card, const char* name) {
        return eng::Ref<T>(eng::SceneObject::Create(name, &card.Owner())->AddComponent<T>());
    }
    // The counterpart of Element for fields that refer to a plain object, such as the class panel
    // or the covers, where only being active or not matters.
    static eng::Ref<eng::SceneObject> Object(NUpdateCardInstInfo& card, const char* name) {
        return eng::Ref<eng::SceneObject>(eng::SceneObject::Create(name, &card.Owner()));
    }
    // Builds the widget by hand, filling its references one by one. A field not assigned here
    // stays unset, so a test that needs another element, such as the enhance bar, has to add it
    // itself before giving the card a hero.
    static NUpdateCardInstInfo* MakeCard() {
        auto* card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
        using L = eng::GuiLabel;
        using P = eng::GuiSprite;
        card->SpIcon = Element<P>(*card, "SpIcon");
        card->TxName = Element<L>(*card, "TxName");
        card->m_TxFullName = Element<L>(*card, "FullName");
        card->TxLevel = Element<L>(*card, "TxLevel");
        card->TxMaxLevel = Element<L>(*card, "TxMaxLevel");
        card->m_lbCount = Element<L>(*card, "Count");
        card->TxEnchant = Element<L>(*card, "TxEnchant");
        card->TxTeam = Element<L>(*card, "TxTeam");
        card->spTeamMark = Element<P>(*card, "TeamMark");
        card->SpJob = Element<P>(*card, "SpJob");
        card->m_spJobSmall = Element<P>(*card, "JobSmall");
        card->m_spJobMark = Element<P>(*card, "JobMark");
        card->SpAttributeFlag = Element<P>(*card, "Flag");
        card->SpAttributeIcon = Element<P>(*card, "Elemental");
        card->SpLeader = Element<P>(*card, "SpLeader");
        card->SpCardLock = Element<P>(*card, "SpCardLock");
        card->m_SliderExp = Element<eng::GuiProgressBar>(*card, "Exp");
        card->m_txExpPercent = Element<L>(*card, "ExpPercent");
        card->m_CardClassObj = Object(*card, "Class");
        card->m_txCardClass = Element<L>(*card, "ClassText");
        card->m_lbGrade = Element<L>(*card, "Grade");
        card->GrGrad = Element<eng::GuiGrid>(*card, "GrGrad");
        // Six stars are made so that a lower grade has some to hide: with grade 3 three stay
        // active and three do not. They must be children of the grid's object, because StarsShown
        // counts there.
        for (int i = 0; i < 6; ++i) {
            eng::SceneObject::Create("Star", &card->GrGrad->Owner());
        }
        card->m_PeriodCover = Object(*card, "PeriodCover");
        card->m_lbPeriodTime = Element<L>(*card, "PeriodTime");
        card->m_spNotExistCard = Element<P>(*card, "NotExist");
        card->m_DisableObj = Object(*card, "Disable");
        card->m_HpBar = Element<P>(*card, "Hp");
        card->m_ManaBar = Element<P>(*card, "Mana");
        return card;
    }
    // A hero of the player's collection.
    std::shared_ptr<NCardInstance> Owned(std::uint64_t seq, int index,
                                         std::vector<NetCardTroopInfo> troops = {}) {
        auto hero = heroes::Card(seq, static_cast<std::uint32_t>(index), std::move(troops));
        // Joining the collection is what makes the hero the player's own. A hero made with
        // heroes::Card alone is reported by IsMyCard as someone else's. Tests that loop raise seq
        // so that each case gets a separate hero.
        NCardTroopInven::TroopDic().TroopJoin(hero);
        return hero;
    }
    // A null object counts as not shown, so a false result can mean either a hidden element or one
    // that was never assigned.
    static bool Shown(const eng::SceneObject* object) { return object && object->ActiveSelf(); }
    template <class T>
    static bool Shown(const eng::Ref<T>& ref) {
        return ref.Get() && ref->Owner().ActiveSelf();
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& ref) { return Shown(ref.Get()); }
    // Counts the active children of the grid, not the children it has, which number six whatever
    // the grade.
    int StarsShown() const {
        int shown = 0;
        for (int i = 0; i < m_Card->GrGrad->Owner().ChildCount(); ++i) {
            shown += m_Card->GrGrad->Owner().GetChild(i)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    eng::DateTime m_Now;
    // These raw pointers are only borrowed; the fixture deletes none of them.
    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NUpdateCardInstInfo* m_Card = nullptr;
};

// ---- data and display ----

TEST_F(CardWidgetTest, AHeroShowsItsOwnValuesWhereABareRowOfTheSameHeroLeavesThemCleared) {
    testsupport::TestTerms terms({{"Hero_Name", "Aria"}, {"SendingDeck", "In deck"}, {"LevelMax", "MAX"}});
    // The troop entry places the hero in a deck, which is where the assignment text and the team
    // mark below come from.
    auto hero = Owned(7, kWarrior, {{Base, T1, 2}});
    hero->SetIsLock(true);
    m_Card->SetCard_Inst(hero);
    EXPECT_TRUE(m_Card->IsMyCard());
    EXPECT_EQ(m_Card->TxLevel->Text(), "Lv.1");
    EXPECT_EQ(m_Card->TxMaxLevel->Text(), eng::TextFormat::Format("/{0}", hero->MaxLevel()));
    EXPECT_EQ(m_Card->TxTeam->Text(), "In deck");
    EXPECT_TRUE(Shown(m_Card->spTeamMark));
    EXPECT_TRUE(Shown(m_Card->SpCardLock));
    // A fresh hero has no experience yet, so the bar's text starts at zero percent.
    EXPECT_EQ(m_Card->m_txExpPercent->Text(), "0%");

    // The same widget reused for the bare row: the hero is cleared first, as the screens do.
    m_Card->SetCard_Inst(nullptr);
    // The tests run a frame after SetCard_Data before they read any element, whereas after
    // SetCard_Inst they read the elements at once.
    m_Card->SetCard_Data(m_Data->FindCardData(kWarrior));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Card->Card_Data()->m_CardIndex, kWarrior);
    EXPECT_EQ(m_Card->TxLevel->Text(), "");
    EXPECT_EQ(m_Card->TxMaxLevel->Text(), "");
    EXPECT_EQ(m_Card->TxTeam->Text(), "");
    EXPECT_FALSE(Shown(m_Card->spTeamMark));
    EXPECT_FALSE(Shown(m_Card->SpCardLock));
    EXPECT_FALSE(Shown(m_Card->TxEnchant));
    // What the row itself gives is shown either way.
    EXPECT_EQ(m_Card->TxName->Text(), "Aria");
    // The leading space is expected: the row sets only m_CardNameNsId, and the full-name label
    // still puts a space in front of it.
    EXPECT_EQ(m_Card->m_TxFullName->Text(), " Aria");
    EXPECT_EQ(m_Card->SpIcon->SpriteName(), "icon_1001");
    EXPECT_EQ(m_Card->SpJob->SpriteName(), "JobType_Warrior");
    EXPECT_EQ(m_Card->SpAttributeFlag->SpriteName(), "flag_fire");
    EXPECT_EQ(m_Card->SpAttributeIcon->SpriteName(), "elemental_Fire");
    // The star count and the grade label both come from the row's m_InitGrade of 3.
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(m_Card->m_lbGrade->Text(), "X 3");
    EXPECT_TRUE(Shown(m_Card->m_CardClassObj));
    EXPECT_EQ(m_Card->m_txCardClass->Text(), "S");
}

TEST_F(CardWidgetTest, SettingARowOnACardThatHoldsAHeroRedrawsTheHero) {
    m_Card->SetCard_Inst(Owned(7, kWarrior));
    // The hero wins over a row set later: the row for 1002 neither replaces the card's data nor
    // changes its job icon. That is why a card to be reused for a bare row needs
    // SetCard_Inst(nullptr) first.
    m_Card->SetCard_Data(m_Data->FindCardData(kCore));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Card->Card_Data()->m_CardIndex, kWarrior);
    EXPECT_EQ(m_Card->SpJob->SpriteName(), "JobType_Warrior");
}

TEST_F(CardWidgetTest, ACoreHeroShowsTheMageIconButItsOwnSmallIconAndMark) {
    m_Card->SetCard_Inst(Owned(8, kCore));
    EXPECT_EQ(m_Card->SpJob->SpriteName(), "JobType_Mage");
    EXPECT_EQ(m_Card->m_spJobSmall->SpriteName(), "JobType_Core_Simple");
    EXPECT_EQ(m_Card->m_spJobMark->SpriteName(), "icon_job_Core");
    // Row 1002 names no class, so the whole class object is hidden rather than shown with an empty
    // text.
    EXPECT_FALSE(Shown(m_Card->m_CardClassObj));
}

TEST_F(CardWidgetTest, TheAssignmentTextTakesTheLastMatchAndTheInvadeScreenIgnoresGuildWork) {
    testsupport::TestTerms terms({{"SendingDeck", "deck"}, {"SendingTraining", "training"}});
    // The hero matches twice, once through its deck entry and once through the training flag set
    // next. The training text is written later and replaces the deck text.
    auto hero = Owned(7, kWarrior, {{Base, T1, 1}});
    hero->SetIsSendTraining(true);
    m_Card->SetCard_Inst(hero);
    EXPECT_EQ(m_Card->TxTeam->Text(), "training");
    // On this stage training is skipped, so the deck match is the last one left. The change of
    // stage is followed by an explicit redraw, since the text is worked out while drawing.
    m_Session->SetCurrentStage(S::SceneStage_Invade);
    m_Card->UpdateByCardInst();
    EXPECT_EQ(m_Card->TxTeam->Text(), "deck");
}

TEST_F(CardWidgetTest, SuccessorLevelWinsOverEnhanceLevelInItsOwnColour) {
    auto hero = Owned(7, kWarrior);
    // Both levels are set so that they compete: 2 is shown although 7 is higher, so the choice
    // goes by kind and not by size.
    hero->SetSuccessorLevel(2);
    hero->SetEnchance(7);
    m_Card->SetCard_Inst(hero);
    EXPECT_TRUE(Shown(m_Card->TxEnchant));
    EXPECT_EQ(m_Card->TxEnchant->Text(), "+2");
    EXPECT_EQ(m_Card->TxEnchant->GetColor(), m_Card->m_SuccessorColor);
    // Zero means there is no successor level, and the label falls back to the enhance level and
    // its colour.
    hero->SetSuccessorLevel(0);
    m_Card->UpdateByCardInst();
    EXPECT_EQ(m_Card->TxEnchant->Text(), "+7");
    EXPECT_EQ(m_Card->TxEnchant->GetColor(), m_Card->m_EnchantColor);
}

TEST_F(CardWidgetTest, TheEnhanceBarIsFullAtTheTopLevelAndTheExperienceBarAtTheLevelCap) {
    testsupport::TestTerms terms({{"LevelMax", "MAX"}});
    // MakeCard leaves this bar out, so it is attached here, before the hero is set and the card
    // drawn.
    m_Card->m_SliderEnhance = Element<eng::GuiProgressBar>(*m_Card, "Enhance");
    auto hero = Owned(7, kWarrior);
    hero->SetEnchance(5);
    // With no points a plain ratio would give an empty bar; the full bar expected below can only
    // come from the level.
    hero->SetEnhancePoint(0);
    // Far more experience than the level cap needs, so the text switches from a percentage to the
    // LevelMax term and the bar stays at 1.
    hero->BaseInfo().card_exp = 100000000;
    m_Card->SetCard_Inst(hero);
    EXPECT_FLOAT_EQ(m_Card->m_SliderEnhance->Value(), 1.0f) << "enhance level 5 whatever the points";
    EXPECT_EQ(m_Card->m_txExpPercent->Text(), "MAX");
    EXPECT_FLOAT_EQ(m_Card->m_SliderExp->Value(), 1.0f);
    hero->SetEnchance(0);
    hero->BaseInfo().card_exp = 0;
    m_Card->UpdateByCardInst();
    EXPECT_FLOAT_EQ(m_Card->m_SliderEnhance->Value(), 0.0f);
    EXPECT_EQ(m_Card->m_txExpPercent->Text(), "0%") << "a level-1 hero measures from no experience";
}

// ---- the owner's flags ----

TEST_F(CardWidgetTest, TheOwnersFlagsDecideCountLeaderAndShownAttribute) {
    // SetUp makes no user, so the test adds one. Its MasterCardInst is what the card compares with
    // its hero to decide on the leader mark.
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    auto hero = Owned(7, kWarrior);
    user->MasterCardInst = hero;
    m_Card->SetCardCnt(3);
    m_Card->SetCard_Inst(hero);
    EXPECT_FALSE(Shown(m_Card->m_lbCount)) << "the count shows only when the owner asks";
    EXPECT_TRUE(m_Card->m_Leader);
    EXPECT_TRUE(Shown(m_Card->SpLeader));

    // The same card given the bare row shows no leader.
    m_Card->SetCard_Inst(nullptr);
    m_Card->SetCard_Data(m_Data->FindCardData(kWarrior));
    eng::testing::RunFrames(1);
    EXPECT_FALSE(Shown(m_Card->SpLeader));
    // The hero has to be back on the card before the flags change, because the UpdateByCardInst
    // below redraws from it.
    m_Card->SetCard_Inst(hero);

    // These are plain fields, and setting them draws nothing by itself; they take effect at the
    // UpdateByCardInst below.
    m_Card->m_bShwoCardCnt = true;
    m_Card->m_bShowLeader = false;
    // The override beats the hero's own attribute: the row says Fire, yet both the flag sprite and
    // GetAttribute answer Dark.
    m_Card->SetOverrideAttribute(NAttribute::Dark);
    m_Card->UpdateByCardInst();
    EXPECT_TRUE(Shown(m_Card->m_lbCount));
    EXPECT_EQ(m_Card->m_lbCount->Text(), "+3");
    EXPECT_FALSE(Shown(m_Card->SpLeader));
    EXPECT_FALSE(m_Card->m_Leader) << "a card that may not show the leader reports no leader";
    EXPECT_EQ(m_Card->SpAttributeFlag->SpriteName(), "flag_dark");
    EXPECT_EQ(m_Card->GetAttribute(), NAttribute::Dark);

    // A card that already lists single heroes keeps that through refreshes; the taps read it.
    m_Card->m_bFromCardSelector = true;
    m_Card->UpdateByCardInst();
    EXPECT_TRUE(m_Card->m_bFromCardSelector);
}

TEST_F(CardWidgetTest, AnAttributeOfNoneNamesItsSpritesButHidesThem) {
    // Both the override and the row are set to None, so neither source can supply another
    // attribute.
    m_Card->SetOverrideAttribute(NAttribute::None);
    // The data manager's row is copied before it is changed, so the loaded table keeps its Fire
    // attribute.
    NCardData row = *m_Data->FindCardData(kWarrior);
    row.m_Attribute = NAttribute::None;
    m_Card->SetCard_Data(std::make_shared<const NCardData>(row));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Card->SpAttributeFlag->SpriteName(), "flag_none");
    EXPECT_EQ(m_Card->SpAttributeIcon->SpriteName(), "elemental_None");
    EXPECT_FALSE(Shown(m_Card->SpAttributeFlag));
    EXPECT_FALSE(Shown(m_Card->SpAttributeIcon));
}

// ---- the context ----

TEST_F(CardWidgetTest, TheBooksHideUnreleasedHeroesFromOrdinaryAccountsByTheServersAccountType) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    NCardData row = *m_Data->FindCardData(kWarrior);
    row.m_bShow = false;
    const auto unreleased = std::make_shared<const NCardData>(row);
    struct Case {
        UserTypeCode type;
        NSceneStage stage;
        const char* sprite;
    };
    // The silhouette needs three things at once: an unreleased row, the books stage, and a Normal
    // or Guest account. The last case changes only the stage against the first and gets the real
    // icon back.
    const Case cases[] = {
        {UserTypeCode::Normal, S::SceneStage_Books, "spSilhouetteMan"},
        {UserTypeCode::Guest, S::SceneStage_Books, "spSilhouetteMan"},
        {UserTypeCode::QA, S::SceneStage_Books, "icon_1001"},
        {UserTypeCode::GM, S::SceneStage_Books, "icon_1001"},
        {UserTypeCode::Bot, S::SceneStage_Books, "icon_1001"},
        {UserTypeCode::Normal, S::SceneStage_Hero, "icon_1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.type)) + " " + std::string(eng::EnumName(c.stage)));
        user->m_UserType = c.type;
        m_Session->SetCurrentStage(c.stage);
        // The same row is set again for every case, and the frame after it redraws the icon under
        // the new account type and stage.
        m_Card->SetCard_Data(unreleased);
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Card->SpIcon->SpriteName(), c.sprite);
    }
}

TEST_F(CardWidgetTest, DeckScreensCoverFallenAndWrongAttributeHeroes) {
    auto* towers = eng::SceneObject::Create("Towers")->AddComponent<NInfiniteInven>();
    NTowerData fire;
    fire.m_Attribute = NAttribute::Fire;
    // The tower's attribute is Fire while the hero from row 1002 is Water, which gives the
    // mismatch that covers the card.
    towers->SetTowerData(fire);
    towers->IsAngelTower = false;
    auto water = Owned(8, kCore);
    m_Session->SetCurrentStage(S::SceneStage_InfinityDeck);
    m_Card->SetCard_Inst(water);
    EXPECT_TRUE(Shown(m_Card->m_DisableObj)) << "a water hero in a fire tower";
    towers->IsAngelTower = true;
    m_Card->UpdateByCardInst();
    EXPECT_FALSE(Shown(m_Card->m_DisableObj)) << "nobody is covered in the angel tower";

    auto fallen = Owned(9, kWarrior);
    fallen->BaseInfo().road_trial_hp_rate = 0;
    // The rate is a percentage and the bar takes a fraction, so 50 becomes a fill of 0.5.
    fallen->BaseInfo().road_trial_mp_rate = 50;
    // The stage is set before the hero because SetCard_Inst draws at once, and the bars and covers
    // depend on the stage.
    m_Session->SetCurrentStage(S::SceneStage_RoadTrialDeck);
    m_Card->SetCard_Inst(fallen);
    EXPECT_TRUE(Shown(m_Card->m_spNotExistCard)) << "an owned hero with no HP left counts as not owned";
    EXPECT_TRUE(Shown(m_Card->m_HpBar));
    EXPECT_TRUE(Shown(m_Card->m_DisableObj)) << "a fallen hero is covered";
    EXPECT_FLOAT_EQ(m_Card->m_ManaBar->FillAmount(), 0.5f);
}

TEST_F(CardWidgetTest, CardsAreDraggedOnlyOnTheDeckEditingStages) {
    struct Case {
        NSceneStage stage;
        bool dragged;
    };
    const Case cases[] = {{S::SceneStage_Hero, true},
                          {S::SceneStage_ArenaDeck, true},
                          {S::SceneStage_RoadTrialDeck, true},
                          {S::SceneStage_Challenge, false},
                          {S::SceneStage_Lobby, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.stage));
        m_Session->SetCurrentStage(c.stage);
        // Each stage gets a fresh card, with the drag item added before InitCardInfo, since that
        // call decides whether the item is enabled. None of the elements from MakeCard are
        // attached, so InitCardInfo has to cope with unset references.
        auto* card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
        auto* drag = card->Owner().AddComponent<eng::GuiDragDropItem>();
        card->InitCardInfo();
        EXPECT_EQ(drag->Enabled(), c.dragged);
    }
}

// The guild castle names a member's hero "owner's hero" in the words and order of the player's language.
TEST_F(CardWidgetTest, AGuildMembersHeroIsNamedThroughTheLanguagesOwnFormat) {
    testsupport::TestTerms terms({{"Hero_Name", "Aria"}, {"Format_OwnerCardName", "{1} of {0}"}});
    auto* guilds = eng::SceneObject::Create("Guilds")->AddComponent<NGuildInven>();
    auto guild = std::make_shared<NGuildInstance>();
    NetGuildMemberInfo member;
    // The member's number and the record's user_seq below must be equal, as that is how the card
    // finds the owner's nickname.
    member.user_seq = 44;
    member.user_nickname = "Lead";
    guild->m_MemberList.push_back(member);
    guilds->SetMyGuildInst(guild);
    // The hero is built from a network record so that it carries its owner's number. It is not
    // joined to the player's collection.
    NetCardInfo record = heroes::Record(70, kWarrior);
    record.user_seq = 44;
    auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
    m_Card->SetCard_Inst(hero);
    EXPECT_EQ(m_Card->TxName->Text(), "Aria") << "outside the castle the name stands alone";
    m_Session->SetSessionAction(NSessionAction::SessionAction_GuildCastleEdit);
    m_Card->UpdateByCardInst();
    // In the format, {0} is the owner and {1} the hero, so "{1} of {0}" puts the hero first.
    EXPECT_EQ(m_Card->TxName->Text(), "Aria of Lead");
}

// ---- period heroes ----

struct PeriodCase {
    const char* name;
    double secondsLeft;  // at the frame that counts down
    // The label expected at that frame; an empty text stands for less than one whole second.
    const char* text;
};

TEST_F(CardWidgetTest, APeriodHeroCountsDownByItsLargestUnit) {
    testsupport::TestTerms terms({{"Fomat_Time_D_H", "{0}d {1}h"},
                                  {"Fomat_Time_H_M", "{0}h {1}m"},
                                  {"Fomat_Time_M_S", "{0}m {1}s"},
                                  {"Fomat_Time_S", "{0}s"}});
    // The two largest units are shown and the rest is cut off, not rounded. 273659 seconds give
    // "3d 4h" and lose the 59 seconds; 429.5 seconds give "7m 9s". Half a second has no whole
    // second left and gives an empty text.
    const PeriodCase cases[] = {
        {"days", 3 * 86400.0 + 4 * 3600.0 + 59, "3d 4h"},
        {"hours", 2 * 3600.0 + 5 * 60.0 + 1, "2h 5m"},
        {"minutes", 7 * 60.0 + 9.5, "7m 9s"},
        {"seconds", 59.0, "59s"},
        {"last second", 0.5, ""},
    };
    // The card's first frame redraws it from scratch; the countdown is what follows.
    eng::testing::RunFrames(1);
    std::uint64_t seq = 100;
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto hero = Owned(++seq, kWarrior);
        // The extra 0.25 seconds are used up by the Advance below, so the frame sees exactly
        // secondsLeft. For "seconds" the expiry lies 59.25 ahead and 59 remain when the label is
        // drawn.
        hero->SetPeriodTime(NItemExpireType::PeriodEnable,
                            m_Now.Add(eng::TimeSpan::FromSeconds(c.secondsLeft + 0.25)));
        m_Card->SetCard_Inst(hero);
        EXPECT_TRUE(m_Card->m_bPeriod);
        Advance(0.25);
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Card->m_lbPeriodTime->Text(), c.text);
        EXPECT_TRUE(Shown(m_Card->m_lbPeriodTime)) << "a running period shows its label";
        EXPECT_FALSE(Shown(m_Card->m_PeriodCover));
        EXPECT_FALSE(m_Card->IsExpire());
    }
}

TEST_F(CardWidgetTest, APeriodThatReachesZeroCoversTheCardAndEndsTheHerosPeriod) {
    struct Case {
        NItemExpireType running;
        NItemExpireType ended;
    };
    const Case cases[] = {{NItemExpireType::PeriodEnable, NItemExpireType::PeriodDisable},
                          {NItemExpireType::AttendenceEnable, NItemExpireType::AttendenceDisable}};
    std::uint64_t seq = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.running));
        auto hero = Owned(++seq, kWarrior);
        // The expiry is 0.5 seconds away. The first Advance leaves 0.25, which is still running
        // but under a whole second; the second goes 0.25 past the end. It is counted from m_Now,
        // which earlier cases have already moved on.
        hero->SetPeriodTime(c.running, m_Now.Add(eng::TimeSpan::FromSeconds(0.5)));
        m_Card->SetCard_Inst(hero);
        Advance(0.25);
        eng::testing::RunFrames(1);
        EXPECT_TRUE(m_Card->m_bPeriod);
        EXPECT_TRUE(Shown(m_Card->m_lbPeriodTime)) << "the last second shows an empty label";
        EXPECT_EQ(m_Card->m_lbPeriodTime->Text(), "");
        EXPECT_FALSE(m_Card->IsExpire());
        Advance(0.5);
        eng::testing::RunFrames(1);
        EXPECT_FALSE(m_Card->m_bPeriod);
        EXPECT_TRUE(m_Card->IsExpire());
        EXPECT_FALSE(Shown(m_Card->m_lbPeriodTime));
        // The card writes the end of the period into the hero itself, and each running type has
        // its own ended type.
        EXPECT_EQ(hero->BaseInfo().expire_type, c.ended);
    }
}

TEST_F(CardWidgetTest, AHeroWithoutARunningPeriodShowsNeitherCoverNorLabelUntilItsPeriodIsExtended) {
    testsupport::TestTerms terms({{"Fomat_Time_H_M", "{0}h {1}m"}});
    auto hero = Owned(7, kWarrior);
    // This type is neither running nor ended, so two frames must pass without the card treating
    // the hero as expired.
    hero->BaseInfo().expire_type = NItemExpireType::AttendenceNotUse;
    m_Card->SetCard_Inst(hero);
    eng::testing::RunFrames(2);
    EXPECT_FALSE(Shown(m_Card->m_PeriodCover));
    EXPECT_FALSE(Shown(m_Card->m_lbPeriodTime));
    // The period request's reply moves the expiry and evaluates the card again; the resting card counts down.
    hero->SetPeriodTime(NItemExpireType::PeriodEnable,
                        m_Now.Add(eng::TimeSpan::FromSeconds(3 * 3600.0 + 60)));
    // The hero on the card is the same object, so InitPeriod is enough to pick up the new expiry
    // without setting the hero again.
    m_Card->InitPeriod();
    Advance(1);
    eng::testing::RunFrames(1);
    // The expiry was 10860 seconds away and one has passed. The 10859 left are three hours and 59
    // seconds, so the minutes are cut to 0.
    EXPECT_EQ(m_Card->m_lbPeriodTime->Text(), "3h 0m");
}

// ---- road trial ----

class RoadTrialCardTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        m_Store = eng::SceneObject::Create("RoadTrial")->AddComponent<NRoadTrialInven>();
        // The info starts out without a value, and every test that sets the enter date through it
        // needs it to exist.
        m_Store->RoadTrialInfo.emplace();
    }
    // HP is already full and only mana is low, so the mana rate alone tells whether a restore took
    // place.
    std::shared_ptr<NCardInstance> Wounded(std::uint64_t seq) {
        auto hero = Owned(seq, kWarrior);
        hero->BaseInfo().road_trial_hp_rate = 100;
        hero->BaseInfo().road_trial_mp_rate = 40;
        return hero;
    }
    NRoadTrialInven* m_Store = nullptr;
};

TEST_F(RoadTrialCardTest, ANewRoadTrialDayRestoresTheOwnHeroOutsideBattle) {
    m_Store->RoadTrialInfo->roadTrialEnterDate = At(2026, 3, 1);
    auto hero = Wounded(7);
    // 28 February 2026 is day 59 and the store's 1 March is day 60, so a restore is due from the
    // start. The field holds 16 bits, hence the cast.
    hero->BaseInfo().road_trial_enter_day = static_cast<std::uint16_t>(At(2026, 2, 28).DayOfYear());
    m_Session->SetCurrentStage(S::SceneStage_Game);
    m_Card->SetCard_Inst(hero);
    eng::testing::RunFrames(2);
    EXPECT_EQ(hero->BaseInfo().road_trial_mp_rate, 40) << "no restore during a battle";
    // Only the stage changes here, with no call to UpdateByCardInst: the frame itself makes the
    // check, so a restore held back by a battle happens once the battle is left.
    m_Session->SetCurrentStage(S::SceneStage_RoadTrialDeck);
    eng::testing::RunFrames(1);
    EXPECT_EQ(hero->BaseInfo().road_trial_hp_rate, 100);
    EXPECT_EQ(hero->BaseInfo().road_trial_mp_rate, 100);
    EXPECT_EQ(hero->BaseInfo().road_trial_enter_day, At(2026, 3, 1).DayOfYear());
    EXPECT_FLOAT_EQ(m_Card->m_ManaBar->FillAmount(), 1.0f) << "the restore redraws the bars";
}

TEST_F(RoadTrialCardTest, AnotherPlayersHeroIsNeverRestored) {
    m_Store->RoadTrialInfo->roadTrialEnterDate = At(2026, 3, 1);
    // Not joined to the collection, so the card does not count it as the player's own, even though
    // its mana is low.
    auto stranger = heroes::Card(70, kWarrior);
    stranger->BaseInfo().road_trial_mp_rate = 40;
    m_Card->SetCard_Inst(stranger);
    eng::testing::RunFrames(2);
    EXPECT_FALSE(m_Card->IsMyCard());
    EXPECT_EQ(stranger->BaseInfo().road_trial_mp_rate, 40);
}

// The same day of the year a year later is a new road-trial day.
TEST_F(RoadTrialCardTest, TheRestoreComparesDatesSoTheSameDayAYearLaterRestoresAgain) {
    struct Case {
        eng::DateTime restored;
        eng::DateTime current;
        bool restoresAgain;
    };
    // 1 March is day 60 in both years and 31 December day 365, so a bare day number could not tell
    // them apart. In the last case only the hour differs, 8 against 20, and the day counts as the
    // same.
    const Case cases[] = {
        {At(2025, 3, 1), At(2026, 3, 1), true},
        {At(2025, 12, 31), At(2026, 12, 31), true},
        {At(2026, 3, 1, 8), At(2026, 3, 1, 20), false},
    };
    std::uint64_t seq = 300;
    for (const Case& c : cases) {
        // Year and day are packed into one number for the trace: 1 March 2026 reads 2026060.
        SCOPED_TRACE(c.current.Year() * 1000 + c.current.DayOfYear());
        auto hero = Wounded(++seq);
        // The day compared is the store's enter date, not the fixture's clock, which stays at 1
        // March 2026 throughout.
        m_Store->RoadTrialInfo->roadTrialEnterDate = c.restored;
        m_Card->SetCard_Inst(hero);
        eng::testing::RunFrames(1);
        // This first restore makes the hero carry the date. Without it the second half would prove
        // nothing, so a failure stops the test here.
        ASSERT_EQ(hero->BaseInfo().road_trial_mp_rate, 100);
        // Mana is lowered again so that a second restore can be seen.
        hero->BaseInfo().road_trial_mp_rate = 40;
        m_Store->RoadTrialInfo->roadTrialEnterDate = c.current;
        m_Card->UpdateByCardInst();
        eng::testing::RunFrames(1);
        EXPECT_EQ(hero->BaseInfo().road_trial_mp_rate, c.restoresAgain ? 100 : 40);
    }
}

TEST_F(RoadTrialCardTest, AServerRecordOfAnotherDayForgetsTheDateTheClientNoted) {
    NCardInfo record;
    record.SetRoadTrialEntered(At(2025, 3, 1));
    NetCardInfo fromServer;
    // Day 61 differs from the day 60 just noted for 1 March 2025, so DeepCopy drops the full date
    // and only the day number remains. 2 March 2026 is also day 61 and therefore matches.
    fromServer.road_trial_enter_day = 61;
    record.DeepCopy(fromServer);
    EXPECT_FALSE(record.road_trial_enter_date);
    EXPECT_TRUE(record.IsRoadTrialEnteredOn(At(2026, 3, 2))) << "by the server's day alone";
    fromServer.road_trial_enter_day = static_cast<std::uint16_t>(At(2025, 3, 1).DayOfYear());
    // The earlier copy dropped the date, so it is noted again before a record of the same day, 60,
    // is copied over it.
    record.SetRoadTrialEntered(At(2025, 3, 1));
    record.DeepCopy(fromServer);
    EXPECT_TRUE(record.road_trial_enter_date) << "the same day keeps the year the client knows";
    // 1 March 2026 is day 60 as well, but the kept date says 2025, and where a full date is known
    // the year counts too.
    EXPECT_FALSE(record.IsRoadTrialEnteredOn(At(2026, 3, 1)));
}

}  // namespace
