// The guild gold send and tax dialogs: the amount's steps and typed text (separators read through, a step
// down stopping at 0, never above the guild's gold), the send button's range, and the tax slider's whole
// per cent rounded down; the tax at a glance shows the gold without separators.
#include "client/guild/economy/NGuildDepositDlgGui.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/guild/economy/NPanelGuildTexDlg.h"
#include "client/guild/economy/NPanelGuildTexHelpDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Sets up a player who is master of guild 7, with a guild instance made directly and no war or
// castle around it. A test puts gold or a tax ratio into that instance, opens a dialog with Open
// and reads its fields and labels. The guild's values are set before the dialog opens, so it
// starts from them.
class GuildGoldTaxScreensTest : public testsupport::FrameTest {
public:
    void SetUp() override {
        FrameTest::SetUp();
        // Open looks a dialog up by its path and uses the result unchecked, so the templates have
        // to be registered before the first call.
        NPanelGuildGoldSendDlg::RegisterTemplate();
        NPanelGuildTexDlg::RegisterTemplate();
        NPanelGuildTexHelpDlg::RegisterTemplate();
        eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_Guild = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
        m_Guild->SetGuildSeq(7);
        m_Guild->SetGuildGrade(NGuildGrade::Master);
        m_Guild->SetMyGuildInst(std::make_shared<NGuildInstance>());
        eng::testing::RunFrames(1);
        ASSERT_NE(m_Guild->MyGuildInst(), nullptr);
    }
    template <class T>
    T* Open(const char* path) {
        eng::SceneObject* object = NObjectTemplate::Find(path)->Instantiate();
        // The frame lets the new dialog start up before the test touches it or reads its labels.
        eng::testing::RunFrames(1);
        return object->GetComponent<T>();
    }

    NGuildInven* m_Guild = nullptr;
};

TEST_F(GuildGoldTaxScreensTest, TheAmountStaysWithinZeroAndTheGuildsGold) {
    using Dlg = NPanelGuildGoldSendDlg;
    struct Case {
        const char* what;
        std::uint64_t guildGold;
        std::function<void(Dlg&)> act;
        std::uint64_t amount;
        const char* shown;
        // Says whether the send button is enabled. In these cases it is live from 1,000 to 30,000
        // and off at 0, 900 and 60,000; since 30,000 is also that guild's whole gold, sending
        // everything is not what turns it off.
        bool live;
    };
    const auto typed = [](const char* text) { return [text](Dlg& d) { d.m_GoldInput->SetValue(text); }; };
    const Case cases[] = {
        {"a step", 60000, [](Dlg& d) { d.OnClick_AddSendGold(1000); }, 1000, "1,000", true},
        {"a step down from 500 stops at 0", 60000,
         [](Dlg& d) {
             d.OnClick_AddSendGold(500);
             // The amount is unsigned, so 500 - 1,000 would wrap round to a huge number if the
             // step were not stopped at 0.
             d.OnClick_AddSendGold(-1000);
         },
         0, "0", false},
        {"steps past 50,000 stay there", 60000,
         [](Dlg& d) {
             for (int i = 0; i < 6; ++i) {
                 d.OnClick_AddSendGold(10000);
             }
         },
         60000, "60,000", false},
        {"0 clears", 60000,
         [](Dlg& d) {
             d.OnClick_AddSendGold(3000);
             d.OnClick_AddSendGold(0);
         },
         0, "0", false},
        {"typed with a separator", 60000, typed("1,000"), 1000, "1,000", true},
        {"typed plain", 60000, typed("25000"), 25000, "25,000", true},
        {"typed past the purse shows the purse", 30000, typed("45,000"), 30000, "30,000", true},
        {"a purse below 1,000", 900, typed("5000"), 900, "900", false},
        {"not a number changes nothing", 60000,
         [](Dlg& d) {
             d.OnClick_AddSendGold(2000);
             // Text that is no number stays in the field while the amount keeps its last value, so
             // field and amount may differ: "12a" is shown and 2,000 would be sent.
             d.m_GoldInput->SetValue("12a");
         },
         2000, "12a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Guild->MyGuildInst()->SetGold(c.guildGold);
        auto* dialog = Open<Dlg>(Dlg::kPath);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_SendGold, 0u);
        c.act(*dialog);
        EXPECT_EQ(dialog->m_SendGold, c.amount);
        EXPECT_EQ(dialog->m_GoldInput->Value(), c.shown);
        EXPECT_EQ(dialog->m_btnSendGold->IsEnabled(), c.live);
        eng::World::Destroy(&dialog->Owner());
        // Destroy takes effect with the frames, so one is run to have this dialog gone before the
        // next case opens its own.
        eng::testing::RunFrames(1);
    }
}

TEST_F(GuildGoldTaxScreensTest, TheTypedLabelReadsThroughSeparators) {
    m_Guild->MyGuildInst()->SetGold(100000);
    auto* dialog = Open<NPanelGuildGoldSendDlg>(NPanelGuildGoldSendDlg::kPath);
    eng::SceneObject* object = eng::SceneObject::Create("Typed");
    auto* label = object->AddComponent<eng::GuiLabel>();
    // The cases share one dialog and their order counts: the empty text and "1.5" leave the 12,345
    // of the first case standing. An empty label is rewritten to "0" even so. The guild's 100,000
    // is above all the amounts, so its limit plays no part.
    const struct {
        const char* text;
        const char* after;
        std::uint64_t amount;
    } cases[] = {{"12,345", "12,345", 12345}, {"", "0", 12345}, {"1.5", "1.5", 12345}, {"7000", "7,000", 7000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        label->SetText(c.text);
        dialog->OnInput_SendGold(*label);
        EXPECT_EQ(label->Text(), c.after);
        EXPECT_EQ(dialog->m_SendGold, c.amount);
    }
}

TEST_F(GuildGoldTaxScreensTest, TheTaxSliderRoundsDownAndEveryRatioReadsBack) {
    const struct {
        // The slider covers 0 to 50 per cent: 0.999 * 50 = 49.95 gives 49 and 0.019 * 50 = 0.95
        // gives 0. Values outside 0 to 1 are held at the ends, so 1.5 gives 50.
        float value;
        int ratio;
    } cases[] = {{0.0f, 0}, {0.999f, 49}, {1.0f, 50}, {0.6f, 30}, {0.019f, 0}, {1.5f, 50}, {-0.2f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(NPanelGuildTexDlg::RatioOf(c.value), c.ratio) << c.value;
    }
    // The dialog draws the slider from the guild's ratio; applying it unchanged must read the same ratio.
    for (int ratio = 0; ratio <= 50; ++ratio) {
        EXPECT_EQ(NPanelGuildTexDlg::RatioOf(static_cast<float>(ratio) / 50.0f), ratio);
    }
    m_Guild->MyGuildInst()->BaseInfo().guild_taxratio = 17;
    auto* tax = Open<NPanelGuildTexDlg>(NPanelGuildTexDlg::kPath);
    EXPECT_EQ(tax->m_txTexCurrent->Text(), "17%");
    // The new ratio starts at the current one, so a player who changes nothing keeps 17%.
    EXPECT_EQ(tax->m_txTexChange->Text(), "17%");
}

TEST_F(GuildGoldTaxScreensTest, TheTaxAtAGlanceShowsTheGoldWithoutSeparators) {
    m_Guild->MyGuildInst()->SetGold(1234567);
    m_Guild->MyGuildInst()->BaseInfo().guild_taxratio = 12;
    auto* help = Open<NPanelGuildTexHelpDlg>(NPanelGuildTexHelpDlg::kPath);
    // Unlike the send dialog, which shows 1,000 as "1,000", this one prints the plain digits.
    EXPECT_EQ(help->m_GuildGold->Text(), "1234567");
    EXPECT_EQ(help->m_GuildTex->Text(), "12%");
}

}  // namespace
