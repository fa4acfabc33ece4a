// The member root screen's tab row: choosing tabs one after another, back and forth, keeps one tab on and
// the open tab the chosen one.
#include "client/guild/NGuildManager.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

using Menu = NSceneGuildRootGui::GuildMenu;

class GuildSceneTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        stores->AddComponent<NUserInstance>();
        m_Guild = stores->AddComponent<NGuildInven>();
        m_Guild->SetGuildSeq(9);
        NetGuildInfo info;
        info.guild_seq = 9;
        m_Guild->Push_GuildInfo(info);
    }
    NGuildInven* m_Guild = nullptr;
};

TEST_F(GuildSceneTest, ChoosingTabsBackAndForthKeepsOneTabOnAndOpensTheChosenOne) {
    if (!NObjectTemplate::Find(NSceneGuildRootGui::kPath)) {
        NSceneGuildRootGui::RegisterTemplate();
    }
    NSceneGuildRootGui::SetToggleReservation(Menu::GM_LOBBY);
    eng::SceneObject* object = NObjectTemplate::Find(NSceneGuildRootGui::kPath)->Instantiate();
    auto* root = object->GetComponent<NSceneGuildRootGui>();
    ASSERT_NE(root, nullptr);
    eng::testing::RunFrames(1);
    ASSERT_EQ(root->m_GuildToggles.size(), 7u);
    const auto toggle = [&](Menu menu) { return root->m_GuildToggles[static_cast<std::size_t>(menu)].Get(); };
    EXPECT_TRUE(toggle(Menu::GM_LOBBY)->Value());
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

}  // namespace
