/*
 * Opens the deck edit dialog on a hero and checks which guild rules stop its in and out buttons,
 * and how it shows the hero's card, name and troop buttons. Init receives the troop type and the
 * hero and works out the slot the hero stands in; a click then ends in a notice box, a queued
 * packet or neither. Guild, session action, box and packet are shared between dialogs, so each row
 * sets the first two before opening and clears the last two afterwards. The display tests build
 * the dialog from a template and run a frame before reading its widgets.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckEditDlg.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;

// A hero standing in slot 2 of the player's base troop 1, and the player's guild, led by "Lead".
class DeckEditDlgTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        NConfigManager::SetLastDeck(1);
        NCardTroopInven::Clear();
        m_Session = NSession::sm_Session();
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The player's own name, which makes a guild led by "Lead" the player's own to command and
        // one led by "Other" not.
        user->BaseInfo().nick_name = "Lead";
        m_Guilds = eng::SceneObject::Create("Guilds")->AddComponent<NGuildInven>();
        // The same instance is kept here and joined to the inventory, so the dialog can be checked
        // for showing this very card.
        m_Hero = heroes::Card(5, 1001, {{Base, T1, 2}});
        NCardTroopInven::TroopDic().TroopJoin(m_Hero);
        NSession::ClearPacket();
    }
    void TearDown() override {
        NOkMessageBox::CloseMessageBox();
        NSession::ClearPacket();
        // The session outlives the test, so an action such as castle editing would otherwise carry
        // over.
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
    // Replaces the guild as a whole for each row. The player's grade is derived from the master's
    // name, "Lead" giving Master and any other name Normal, so the two signs of leadership never
    // disagree.
    void Guild(const std::string& master, NGuildWarState war) {
        m_Guilds->m_GuildSeq = 9;
        auto guild = std::make_shared<NGuildInstance>();
        guild->BaseInfo().guild_master_nickname = master;
        m_Guilds->SetGuildGrade(master == "Lead" ? NGuildGrade::Master : NGuildGrade::Normal);
        guild->BaseInfo().guild_war_state = war;
        // Handed over last, once the name and the war state are filled in.
        m_Guilds->SetMyGuildInst(guild);
    }
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    // Adds the dialog to a bare object without a template, so it has no labels, buttons or card.
    // Init and the clicks must work without them.
    NHeroDeckEditDlg* Open() {
        auto* dlg = eng::SceneObject::Create("Edit")->AddComponent<NHeroDeckEditDlg>();
        dlg->Init(Base, m_Hero);
        return dlg;
    }
    NSession* m_Session = nullptr;
    NGuildInven* m_Guilds = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
};

TEST_F(DeckEditDlgTest, TakingOutIsRefusedAtWarWhateverTheActionAndPuttingInOnlyWhileEditingTheCastle) {
    struct Case {
        const char* name;
        std::string master;
        NGuildWarState war;
        NSessionAction action;
        bool out;  // take out, else put in
        std::string box;
        bool sent;
    };
    using A = NSessionAction;
    const NGuildWarState war = NGuildWarState::War, peace = NGuildWarState::None;
    // A row that puts the hero in never expects a packet, so the box alone tells a refusal from a
    // permitted click. War stops taking out even with no session action, but it stops putting in
    // only in the row with a castle action: the same war gives no box under SessionAction_None and
    // a refusal under SessionAction_GuildWatch.
    const Case cases[] = {
        {"out at war", "Lead", war, A::SessionAction_None, true, "Not during a guild war.", false},
        {"out in peace", "Lead", peace, A::SessionAction_None, true, "", true},
        {"out of the castle, not master", "Other", peace, A::SessionAction_GuildCastleEdit, true,
         "Only the guild master can do that.", false},
        {"in at war outside the castle", "Lead", war, A::SessionAction_None, false, "", false},
        {"in at war while watching", "Lead", war, A::SessionAction_GuildWatch, false,
         "Not during a guild war.", false},
        {"in, not master, editing the castle", "Other", peace, A::SessionAction_GuildCastleEdit, false,
         "Only the guild master can do that.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Guild(c.master, c.war);
        m_Session->SetSessionAction(c.action);
        NHeroDeckEditDlg* dlg = Open();
        // Init reads this from the hero's own position in base troop 1.
        EXPECT_EQ(dlg->m_DeckSlot, 2);
        if (c.out) {
            dlg->OnClick_DeckOut();
        } else {
            dlg->OnClick_DeckIn();
        }
        EXPECT_EQ(OkText(), c.box);
        EXPECT_EQ(NSession::IsWait2S(), c.sent);
        // Both are cleared per row; a refusal text or packet left over would be taken for the next
        // row's result.
        NOkMessageBox::CloseMessageBox();
        NSession::ClearPacket();
        eng::testing::RunFrames(1);
    }
}

// The dialog as its template makes it: the hero's card is made from the card template under the info base
// when the dialog is created, shows the hero Init is given, and lends the name label its name before the
// dialog's first frame. Without the base or the template there is no card, and the rest still works.
TEST_F(DeckEditDlgTest, ShowsTheHerosCardAndItsNameWhereTheTemplateGivesBoth) {
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NCardData> rows(1);
    rows[0].m_CardIndex = 1001;
    rows[0].m_CardNameNsId = "Hero_Name";
    rows[0].m_bShow = true;
    // The fixture's m_Hero has the same number and index but was made before these rows existed,
    // which is why this test makes its own hero.
    heroes::SetCardRows(*data, std::move(rows));
    // Made after the rows, so that it has its row.
    const std::shared_ptr<NCardInstance> hero = heroes::Card(5, 1001, {{Base, T1, 2}});
    // Registered ahead of the dialog's template, which looks this one up by its path.
    NObjectTemplate::Register("test/DeckEditCard", "UI", [](eng::SceneObject& root) {
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("TxName", &root)->AddComponent<eng::GuiLabel>());
    });
    struct Case {
        const char* name;
        bool base;
        bool prefab;
    };
    const Case cases[] = {{"base and card template", true, true},
                          {"no info base", false, true},
                          {"no card template", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is registered anew in each row with a different builder. The row is
        // captured by value, so the stored builder does not depend on the loop's reference.
        NObjectTemplate::Register("test/DeckEditDlg", "UI", [c](eng::SceneObject& root) {
            auto* dlg = root.AddComponent<NHeroDeckEditDlg>();
            dlg->m_HeroName = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Name", &root)->AddComponent<eng::GuiLabel>());
            if (c.base) {
                dlg->m_wgInfoBase = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("InfoBase", &root));
            }
            if (c.prefab) {
                dlg->m_objInfoPrefab = NObjectTemplate::Find("test/DeckEditCard");
            }
        });
        eng::SceneObject* object = NObjectTemplate::Find("test/DeckEditDlg")->Instantiate();
        auto* dlg = object->GetComponent<NHeroDeckEditDlg>();
        // Init comes before the first frame, as it does when the dialog is opened in play, and the
        // name has to be in place once that one frame has run.
        dlg->Init(Base, hero);
        eng::testing::RunFrames(1);
        EXPECT_EQ(dlg->m_DeckSlot, 2);
        NUpdateCardInstInfo* card = dlg->m_CardInstInfo.Get();
        if (!c.base || !c.prefab) {
            EXPECT_EQ(card, nullptr);
            // The name is borrowed from the card's label, so without a card it stays empty, while
            // the slot is still found.
            EXPECT_EQ(dlg->m_HeroName->Text(), "");
        } else {
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->Owner().Parent(), dlg->m_wgInfoBase.Get());
            EXPECT_EQ(card->Card_Inst(), hero);
            // Checked before the comparison, which two empty labels would also pass.
            EXPECT_FALSE(card->TxName->Text().empty());
            EXPECT_EQ(dlg->m_HeroName->Text(), card->TxName->Text());
        }
        // Destroy takes effect with a frame, so one is run to have the dialog gone before the next
        // row builds another.
        eng::World::Destroy(object);
        eng::testing::RunFrames(1);
    }
}

// The hero screen's own deck edit dialog: the card under its base, the name, and the troop buttons by whether
// the hero stands in the troop (a hero in it is moved, not put in).
TEST_F(DeckEditDlgTest, TheHeroScreensDialogCarriesItsCardNameAndTroopButtons) {
    // Uses the template registered for the hero screen and not one built here, so a change to that
    // layout shows up in this test. The lookup may find nothing, hence the assertion before it is
    // used.
    const std::optional<NObjectTemplate> dialogTemplate = NObjectTemplate::Find(NSceneHeroV3RootGui::kDeckEditDlgPath);
    ASSERT_TRUE(dialogTemplate);
    eng::SceneObject* object = dialogTemplate->Instantiate();
    auto* dlg = object->GetComponent<NHeroDeckEditDlg>();
    ASSERT_NE(dlg, nullptr);
    dlg->Init(Base, m_Hero);
    eng::testing::RunFrames(1);
    ASSERT_NE(dlg->m_CardInstInfo.Get(), nullptr);
    EXPECT_EQ(dlg->m_CardInstInfo->Owner().Parent(), dlg->m_wgInfoBase.Get());
    EXPECT_EQ(dlg->m_CardInstInfo->Card_Inst(), m_Hero);
    // All four references must be bound by the template; the checks below would otherwise go
    // through an empty one.
    ASSERT_TRUE(dlg->m_BtnDeckIn && dlg->m_BtnDeckMove && dlg->m_BtnDeckOut && dlg->m_HeroName);
    // The hero already stands in slot 2 of base troop 1, so the button for putting in is hidden
    // and the one for moving is shown.
    EXPECT_FALSE(dlg->m_BtnDeckIn->Owner().ActiveSelf());
    EXPECT_TRUE(dlg->m_BtnDeckMove->Owner().ActiveSelf());
    EXPECT_TRUE(object->FindChild("Btn_Reader"));
    eng::World::Destroy(object);
    eng::testing::RunFrames(1);
}

}  // namespace
