// The member root screen's tab row: choosing tabs one after another, back and forth, keeps one tab on and
// the open tab the chosen one; the castle tab hides while the castle is locked and wants its own top menu.
#include "client/content/NClientContent.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

using Menu = NSceneGuildRootGui::GuildMenu;

// Opens the guild root screen over a bare set of stores and presses its tabs directly, with no
// server behind it. SetUp puts the data, user and guild stores on one object, and OpenRoot then
// instantiates the screen's template on the lobby tab. The tests read the result from the screen's
// toggles and tabs and from the guild manager's top menu. Stores, and any content lock, have to be
// in place before OpenRoot, because the state right after opening is checked too.
class GuildSceneTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        m_Data = stores->AddComponent<NDataManager>();
        stores->AddComponent<NUserInstance>();
        m_Guild = stores->AddComponent<NGuildInven>();
        // The same number goes into the store as the own guild and into the record pushed below,
        // so that record is the player's own guild.
        m_Guild->SetGuildSeq(9);
        NetGuildInfo info;
        info.guild_seq = 9;
        m_Guild->Push_GuildInfo(info);
    }
    NSceneGuildRootGui* OpenRoot() {
        // The second test opens the screen twice, so the template is registered only when it is
        // not found.
        if (!NObjectTemplate::Find(NSceneGuildRootGui::kPath)) {
            NSceneGuildRootGui::RegisterTemplate();
        }
        // The reservation is static and set before Instantiate, so that each screen starts on the
        // lobby whatever was chosen before.
        NSceneGuildRootGui::SetToggleReservation(Menu::GM_LOBBY);
        eng::SceneObject* object = NObjectTemplate::Find(NSceneGuildRootGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NSceneGuildRootGui>();
    }
    NDataManager* m_Data = nullptr;
    NGuildInven* m_Guild = nullptr;
};

TEST_F(GuildSceneTest, ChoosingTabsBackAndForthKeepsOneTabOnAndOpensTheChosenOne) {
    NSceneGuildRootGui* root = OpenRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_GuildToggles.size(), 7u);
    const auto toggle = [&](Menu menu) { return root->m_GuildToggles[static_cast<std::size_t>(menu)].Get(); };
    EXPECT_TRUE(toggle(Menu::GM_LOBBY)->Value());
    // The order returns to the lobby and to the member tab after leaving them, so a tab that opens
    // only once would show.
    for (Menu chosen : {Menu::GM_MEMBER, Menu::GM_LOBBY, Menu::GM_RANK, Menu::GM_MEMBER}) {
        toggle(chosen)->OnClick();
        EXPECT_EQ(root->m_MenuIndex, chosen) << static_cast<int>(chosen);
        int on = 0;
        for (const auto& t : root->m_GuildToggles) {
            on += t.Get() && t.Get()->Value() ? 1 : 0;
        }
        EXPECT_EQ(on, 1) << "the tab turned off does not open itself again";
        EXPECT_TRUE(toggle(chosen)->Value());
    }
}

TEST_F(GuildSceneTest, TheCastleTabHidesWhileLockedAndShowsItsOwnTopMenu) {
    auto* manager = eng::SceneObject::Create("GuildManager")->AddComponent<NGuildManager>();
    manager->m_SessionPath = NClientContent::kSessionPath;
    for (const bool locked : {false, true}) {
        // Each pass gets a fresh policy, and the lock is added before the screen opens.
        m_Data->m_PolicyData = std::make_shared<NPolicyData>();
        if (locked) {
            m_Data->m_PolicyData->m_LockContent.push_back(
                {NPlatform::Android, NPolicyLockContent::Guild_Catle});
        }
        NSceneGuildRootGui* root = OpenRoot();
        ASSERT_NE(root, nullptr);
        const auto tab = [&](Menu menu) { return root->m_GuildTabs[static_cast<std::size_t>(menu)].Get(); };
        EXPECT_EQ(tab(Menu::GM_CASTLE)->ActiveSelf(), !locked);
        EXPECT_TRUE(tab(Menu::GM_MEMBER)->ActiveSelf());
        EXPECT_EQ(manager->m_TopMenu, NManagerBase::NTopMenu::TopMenu_GuildGold_GF_G_R__C);
        if (!locked) {
            // The castle's menu must also be given back: going on to the rank tab brings the
            // common one again.
            root->OnToggle_Castle();
            EXPECT_EQ(manager->m_TopMenu, NManagerBase::NTopMenu::TopMenu_GuildGold_Seal_G_R__C);
            root->OnToggle_Rank();
            EXPECT_EQ(manager->m_TopMenu, NManagerBase::NTopMenu::TopMenu_GuildGold_GF_G_R__C);
        }
        eng::World::Destroy(&root->Owner());
        eng::testing::RunFrames(1);
    }
}

}  // namespace
