/*
 * Drives three dialogs from their prefabs, nickname registration, login by user number and the
 * terms of use, and checks what each click leaves in the message boxes, the account, the
 * configuration and the session. The registration and login tests talk to an account server whose
 * reply can be set per packet, and they run its queue before looking at results. Message boxes and
 * configuration are reached through statics, so a step that expects a new box, or none, first
 * closes the old one. Dialog handlers are called directly, followed by frames wherever a box or
 * object needs time to appear or go.
 */
#include "client/data/NBadWordManager.h"
#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "client/gui/NGuiAttachment.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NYNMessageBox.h"
#include "client/net/login/NNickNameLoginDlg.h"
#include "client/net/login/NRegistManager.h"
#include "client/net/login/NSceneRegistRootGui.h"
#include "client/net/login/NUserRegistDlg.h"
#include "client/app/NUserTermsDlg.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "tests/client/net/login/AccountServerFixture.h"

namespace {

// The registration scene as the title leaves it: its manager with the dialog template, the constants
// and a forbidden-word list.
class RegistrationTest : public accounttest::AccountServerTest {
protected:
    // The nickname is cleared because the tests start from an account without one; a name left
    // here would spoil the check that a refused registration keeps it empty. The frame at the end
    // runs with the manager's session path and dialog template already assigned.
    void SetUp() override {
        AccountServerTest::SetUp();
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        eng::SceneObject::Create("BadWords")->AddComponent<NBadWordManager>()->InitBadWordList({"oops"});
        m_Regist = eng::SceneObject::Create("NRegistManager")->AddComponent<NRegistManager>();
        m_Regist->m_SessionPath = NClientContent::kSessionPath;
        m_Regist->m_UserRegistDlgPreFab = NObjectTemplate::Find(NUserRegistDlg::kPrefabPath);
        m_User->BaseInfo().nick_name.clear();
        eng::testing::RunFrames(1);
    }
    // The prolog question answered with skip: the nickname dialog opens.
    NUserRegistDlg* OpenDialog() {
        NObjectTemplate::Find(NSceneRegistRootGui::kPrefabPath)->Instantiate();
        eng::testing::RunFrames(2);
        EXPECT_TRUE(NMessageBoxYesNo::sm_Instance);
        // EXPECT_TRUE records a failure but goes on, so this branch keeps the click below from
        // going through a null instance. Callers must in turn assert that the returned dialog is
        // not null.
        if (!NMessageBoxYesNo::sm_Instance) {
            return nullptr;
        }
        NMessageBoxYesNo::sm_Instance->OnClick_Yes();
        eng::testing::RunFrames(2);
        EXPECT_FALSE(NSceneRegistRootGui::sm_Instance);
        return eng::World::Get().FindObjectOfType<NUserRegistDlg>();
    }

    NRegistManager* m_Regist = nullptr;
};

// Each name meets the rules in a fixed order: empty, characters, length, forbidden words. The
// prompt text counts as empty although it holds a space, which "a b" is refused for, so that check
// comes first. Accepted lengths run from 2 to 14 with a kana counting as two: seven kana make 14
// and pass, eight make 16 and fail. "oops12" passes the first three rules and fails on the word
// list alone.
TEST_F(RegistrationTest, NicknameRulesFirstFailureWins) {
    struct Case {
        const char* name;
        const char* error;  // null: the confirmation opens
    };
    const Case cases[] = {
        {"", "Type a nickname first."},
        {"터치해서 입력", "Type a nickname first."},
        {"a b", "That nickname holds characters that are not allowed."},
        {"Hé", "That nickname holds characters that are not allowed."},
        {"A", "That nickname is too short or too long."},
        {"abcdefghijklmno", "That nickname is too short or too long."},
        {"あいうえおかきく", "That nickname is too short or too long."},
        {"ab", nullptr},
        {"abcdefgh", nullptr},
        {"abcdefghijklmn", nullptr},
        {"あいうえおかき", nullptr},
        {"oops12", "That nickname holds words that are not allowed."},
    };
    NUserRegistDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        // Both boxes are closed before each name; otherwise the box of the previous case would
        // still be there and could satisfy or break the checks of this one.
        NOkMessageBox::CloseMessageBox();
        NYNMessageBox::CloseMessageBox();
        dialog->SetRegistID(c.name);
        dialog->OnClick_TryRegist();
        eng::testing::RunFrames(1);
        if (c.error) {
            EXPECT_EQ(OkText(), c.error) << c.name;
            EXPECT_FALSE(NYNMessageBox::sm_Instance) << c.name;
        } else {
            EXPECT_EQ(OkText(), "") << c.name;
            EXPECT_TRUE(NYNMessageBox::sm_Instance) << c.name;
        }
    }
    // The confirmation is never answered with yes here, so neither a refused nor an accepted name
    // may have reached the server.
    EXPECT_EQ(m_Server->Requests().size(), 0u);
}

// Deck 3 and stage 7 are set beforehand so that the reset is visible: after a successful
// registration they must read 1 and 0. The name is stored and the lobby becomes the target stage
// as well.
TEST_F(RegistrationTest, ConfirmedNicknameIsRegisteredAndTheLobbyFollows) {
    m_Server->SetReply("UserNickRegist", R"({"ret_code":0})");
    NConfigManager::SetLastDeck(3);
    m_User->SetLastAdvStage(7);
    NUserRegistDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetRegistID("Nova");
    dialog->OnClick_TryRegist();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NYNMessageBox::sm_Instance);
    NYNMessageBox::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_User->BaseInfo().nick_name, "Nova");
    EXPECT_EQ(m_User->LastAdvStage(), 0);
    EXPECT_EQ(NConfigManager::LastDeck(), 1);
    EXPECT_TRUE(m_Session->ExistSceneStage(NSceneStage::SceneStage_Lobby));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

TEST_F(RegistrationTest, RefusedNicknameKeepsTheDialogOpen) {
    m_Server->SetReply("UserNickRegist", R"({"ret_code":200205})");
    NUserRegistDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetRegistID("Nova");
    // Try_Regist is called directly, with no confirmation box answered. "Nova" is not on the local
    // word list, which holds "oops" alone, so the message checked below can only come from the
    // server's return code.
    dialog->Try_Regist();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(OkText(), "That nickname holds words that are not allowed.");
    EXPECT_TRUE(m_User->BaseInfo().nick_name.empty());
    EXPECT_NE(eng::World::Get().FindObjectOfType<NUserRegistDlg>(), nullptr);
    EXPECT_FALSE(m_Session->ExistSceneStage(NSceneStage::SceneStage_Lobby));
}

TEST_F(RegistrationTest, ClosingTheDialogReturnsToTheTitle) {
    NUserRegistDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_Close();
    EXPECT_TRUE(eng::testing::RunUntil(
        [this] {
            // Either sign is enough: the title scene has been loaded, or the title is still the
            // stage the session is heading for. Which one shows first depends on how far the
            // change has come.
            return m_Session->m_LastSceneName == "bundle/scene/intitle/sceneTitle" ||
                   m_Session->ToSceneStage() == NSceneStage::SceneStage_Title;
        },
        120));
}

// The dialog's attachment follows the named scene object once it has been found; a name that finds nothing
// leaves the widget alone and is not looked up again.
TEST_F(RegistrationTest, TheAttachmentFollowsItsNamedObjectOnce) {
    NUserRegistDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    eng::SceneObject* keyboard = eng::SceneObject::Create("KeyboardAnchor");
    // The missing name goes first, then the real one. Each round gets a fresh, disabled attachment
    // and a cleared m_InitAttachment, which makes the dialog look the name up again. The flag must
    // end true in both rounds, while the node and the enabled state change only when the object
    // was found.
    for (const char* name : {"NoSuchObject", "KeyboardAnchor"}) {
        SCOPED_TRACE(name);
        auto* attachment = eng::SceneObject::Create("Attachment", &dialog->Owner())->AddComponent<NGuiAttachment>();
        attachment->SetEnabled(false);
        dialog->m_GuiAttachment = eng::Ref<NGuiAttachment>(attachment);
        dialog->m_AttachmentName = name;
        dialog->m_InitAttachment = false;
        eng::testing::RunFrames(2);
        EXPECT_TRUE(dialog->m_InitAttachment);
        // The comparison goes through std::string because comparing the two char pointers would
        // compare addresses, not text.
        const bool found = std::string(name) == "KeyboardAnchor";
        EXPECT_EQ(attachment->AttachNode(), found ? keyboard : nullptr);
        EXPECT_EQ(attachment->Enabled(), found);
    }
}

// The developer builds' login by user number, as the title opens it.
class NickNameLoginTest : public accounttest::AccountServerTest {
protected:
    NNickNameLoginDlg* Open() {
        eng::SceneObject* object = NObjectTemplate::Find(NNickNameLoginDlg::kPrefabPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NNickNameLoginDlg>();
    }
    static bool IsOpen() { return eng::World::Get().FindObjectOfType<NNickNameLoginDlg>() != nullptr; }
};

// Blanks around the number and a plus sign are accepted; a minus sign is refused even for zero,
// and so is a blank between digits. 18446744073709551615 is the largest 64-bit unsigned value, and
// one more must give no number instead of wrapping round to 0.
TEST_F(NickNameLoginTest, TheTypedUserNumberIsReadStrictly) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> number;
    };
    const Case cases[] = {
        {"42", 42},
        {" +42 ", 42},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"-0", std::nullopt},
        {"4 2", std::nullopt},
        {"Nova", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NNickNameLoginDlg::ReadUserSeq(c.text), c.number) << c.text;
    }
}

// Three inputs run on one dialog. "Nova" gives no number and warns, "0" brings neither a warning
// nor a close, and "42" signs in and closes the dialog. The first box is closed in between, or the
// empty text expected for "0" could not be told from the old warning.
TEST_F(NickNameLoginTest, AnUnreadableNumberWarnsZeroWaitsAndANumberClosesTheDialog) {
    NNickNameLoginDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->m_InputNickname->SetValue("Nova");
    dialog->OnClick_Login();
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "Type a nickname to search for.");
    EXPECT_TRUE(IsOpen());
    NOkMessageBox::CloseMessageBox();
    dialog->m_InputNickname->SetValue("0");
    dialog->OnClick_Login();
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "");
    EXPECT_TRUE(IsOpen());
    dialog->m_InputNickname->SetValue("42");
    dialog->OnClick_Login();
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(eng::testing::RunUntil([] { return !IsOpen(); }, 120));
}

// A known id is stored first so that its replacement shows. The new id has the 36 characters of a
// written GUID, 32 hexadecimal digits and four hyphens, and the same text must appear in what was
// posted.
TEST_F(NickNameLoginTest, ANewAccountSignsInWithAFreshUserId) {
    NConfigManager::SetUserGuid("old-id");
    NNickNameLoginDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_NewAccount();
    ASSERT_TRUE(RunQueue());
    const std::string id = NConfigManager::UserGuid();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, "old-id");
    EXPECT_NE(Posted().find(id), std::string::npos);
    EXPECT_TRUE(eng::testing::RunUntil([] { return !IsOpen(); }, 120));
}

class TermsDialogTest : public testsupport::ClientTest {};

// The fade's start value tells whether the dialog touched it: 1.5 before consent, 0.3 once both
// toggles are on and the button has been enabled.
TEST_F(TermsDialogTest, OkFollowsBothTogglesAndATogglePressWhileEnabledKeepsTheFade) {
    MakeScreen();
    eng::SceneObject* object = NObjectTemplate::Find(NUserTermsDlg::kPrefabPath)->Instantiate();
    NUserTermsDlg* dialog = object->GetComponent<NUserTermsDlg>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(dialog->m_BtnOk && dialog->m_TermToggle1 && dialog->m_TermToggle2);
    EXPECT_FALSE(dialog->m_BtnOk->IsEnabled());
    EXPECT_FLOAT_EQ(dialog->m_TwAlphaBtnOk->From(), 1.5f);

    dialog->m_TermToggle1->Set(true);
    dialog->OnClick_TermCheck();
    EXPECT_FALSE(dialog->m_BtnOk->IsEnabled());
    // The toggle's own change runs the check.
    dialog->m_TermToggle2->Set(true);
    EXPECT_TRUE(dialog->m_BtnOk->IsEnabled());
    EXPECT_FLOAT_EQ(dialog->m_TwAlphaBtnOk->From(), 0.3f);
    // 0.9 is neither of the values the dialog sets itself, so if the next check restarted the
    // fade, this marker would be overwritten.
    dialog->m_TwAlphaBtnOk->SetFrom(0.9f);
    dialog->OnClick_TermCheck();
    EXPECT_FLOAT_EQ(dialog->m_TwAlphaBtnOk->From(), 0.9f) << "already enabled: the fade is not restarted";
    dialog->m_TermToggle1->Set(false);
    dialog->OnClick_TermCheck();
    EXPECT_FALSE(dialog->m_BtnOk->IsEnabled());

    dialog->OnClick_Ok();
    EXPECT_EQ(NConfigManager::UserTerms(), 1);
}

}  // namespace
