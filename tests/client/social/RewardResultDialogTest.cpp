// The rewards-received dialog's delivery message: by post, held back for full storage (both on two lines),
// and always the touch to close last.
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The dialog is put together by hand: a bare object with the component, and one label hung on it,
// because that label is what UpdateMessage is checked through.
TEST(RewardResultDialogTest, TheMessageSaysHowTheRewardsWereDelivered) {
    eng::testing::ResetEngine();
    eng::SceneObject* root = eng::SceneObject::Create("NAchieveRewardResultDlgPrefab");
    auto* dialog = root->AddComponent<NAchieveRewardResultDlg>();
    dialog->m_TxMessage = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("TxMessage", root)->AddComponent<eng::GuiLabel>());
    // The expected lines come from the same localisation keys, so the check holds in whatever
    // language the table gives.
    const std::string post = NUtil::Localize("Message_Achievement_Get_DirectPost");
    const std::string full = NUtil::Localize("Message_Goods_FullErr_MailAll");
    const std::string touch = NUtil::Localize("Touch_Screen");
    struct Case {
        bool isExceeding;
        bool isRewardPost;
        std::string message;
    };
    // All four combinations of the two flags are covered. With both set, the post line comes
    // before the full-storage line.
    const Case cases[] = {
        {false, false, touch},
        {false, true, post + "\n" + touch},
        {true, false, full + "\n" + touch},
        {true, true, post + "\n" + full + "\n" + touch},
    };
    // One dialog serves every case in turn, so UpdateMessage has to replace the previous text;
    // appending would fail from the second case on.
    for (const Case& c : cases) {
        dialog->UpdateMessage(c.isExceeding, c.isRewardPost);
        // The streamed flags name the failing case: "10" means exceeding without a reward post.
        EXPECT_EQ(dialog->m_TxMessage->Text(), c.message) << c.isExceeding << c.isRewardPost;
    }
    eng::testing::ResetEngine();
}

}  // namespace
