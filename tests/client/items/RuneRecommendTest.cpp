// The rune screen's combine and conversion roads (no request carries either) and its panels; the item
// recommendation dialog's rows.
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemRecommandData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/heroes/detail/NRecommandItemObject.h"
#include "client/items/screens/NRuneCombine.h"
#include "client/items/screens/NRuneManager.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Lies outside 971 to 976, the indexes SetUp gives to the equipment rows.
constexpr std::uint32_t kRecommendRuneRow = 960;

// Holds one rune row and six equipment rows; each test builds the screen objects it needs on top
// of them and wires them by hand.
class RuneRecommendTest : public testsupport::ClientTest {
protected:
    NDataManager* m_Data = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        NItemData rune = testsupport::ItemRow(kRecommendRuneRow, NItemType::RuneAd, NItemUseType::Permanent);
        // Runes made by Rune() share this row and so its grade, which means that a refusal to
        // combine four of them comes from their number and not from mixed grades.
        rune.m_ItemGrade = 3;
        std::vector<NItemData> rows{rune};
        const NItemType kinds[] = {NItemType::Weapon, NItemType::Armor, NItemType::Gloves,
                                   NItemType::Shose,  NItemType::Ring,  NItemType::Necklace};
        // Pairs index and kind by position: 971 is the weapon, 972 the armor, 973 the gloves, 974
        // the Shose, 975 the ring and 976 the necklace. The recommendation test names these
        // indexes directly, so the order of kinds must not change on its own.
        for (int i = 0; i < 6; ++i) {
            rows.push_back(testsupport::ItemRow(971 + i, kinds[i], NItemUseType::Permanent));
        }
        testsupport::SetItemRows(*m_Data, rows);
    }
    // Each call makes a new instance of the same table row, so runes differ in their sequence
    // number alone. The row index is also written into the base info, beside the row the instance
    // was built from.
    std::shared_ptr<NItemInstance> Rune(std::uint64_t seq) {
        auto item =
            std::make_shared<NItemInstance>(m_Data->FindItemData(static_cast<int>(kRecommendRuneRow)));
        item->BaseInfo().item_seq = seq;
        item->BaseInfo().item_index = kRecommendRuneRow;
        return item;
    }
    static std::string Content(const eng::Ref<eng::SceneObject>& box) {
        eng::SceneObject* object = box ? box->FindChild("spContentText") : nullptr;
        eng::GuiLabel* label = object ? object->GetComponent<eng::GuiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
};

// Four runes are too few; five ask; the yes tells the player no combination is carried and keeps the
// runes; the conversion likewise with one rune. The prices read 0.
TEST_F(RuneRecommendTest, CombineAndConversionAskThenSayTheyAreNotThere) {
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Rune);
    // The manager keeps the chosen runes and the root starts the combination or conversion. Runes
    // are added to the manager alone, so what the combine panel shows has to reach it from there.
    auto* manager = eng::SceneObject::Create("Runes")->AddComponent<NRuneManager>();
    auto* root = eng::SceneObject::Create("RuneRoot")->AddComponent<NSceneRuneRootGui>();
    eng::SceneObject* combineObject = eng::SceneObject::Create("Combine");
    auto* combine = combineObject->AddComponent<NRuneCombine>();
    combine->m_TxNeedPrice = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("Price", combineObject)->AddComponent<eng::GuiLabel>());
    // One slot for each of the five runes a combination takes. After four runes the slot at index
    // 4 must still be empty.
    for (int i = 0; i < 5; ++i) {
        combine->runeMaterials.emplace_back(
            eng::SceneObject::Create("Mat", combineObject)->AddComponent<NUpdateItemInfo>());
    }
    root->m_Combine = eng::Ref<NRuneCombine>(combine);
    // The tab is selected after m_Combine is set, so that the root already has its panel at that
    // point.
    root->SetSelectToggle(NSceneRuneRootGui::kCombineTab);
    eng::testing::RunFrames(1);

    // Slots fill in the order of adding: sequence numbers 1 to 4 go to indexes 0 to 3, hence
    // number 4 in slot 3 below.
    for (std::uint64_t seq = 1; seq <= 4; ++seq) {
        manager->AddMatItem(Rune(seq));
    }
    ASSERT_TRUE(combine->runeMaterials[3]->Item_Inst());
    EXPECT_EQ(combine->runeMaterials[3]->Item_Inst()->ItemSeq(), 4u) << "the panel shows the choice";
    EXPECT_FALSE(combine->runeMaterials[4]->Item_Inst());
    EXPECT_EQ(combine->m_TxNeedPrice->Text(), "0");
    // With four runes the click must end in the plain message that five of one grade are needed,
    // without reaching the question.
    root->OnClick_TryRuneCombine();
    EXPECT_EQ(Content(NOkMessageBox::sm_OkMessageBox), NUtil::Localize("같은등급룬5개필요"));
    // Content reads the box through a static pointer, so each box is closed before the next step;
    // otherwise a later check could read the text of an earlier box.
    NOkMessageBox::CloseMessageBox();

    // The fifth rune makes the set complete, and the same click now asks in the yes/no box instead
    // of refusing.
    manager->AddMatItem(Rune(5));
    root->OnClick_TryRuneCombine();
    EXPECT_EQ(Content(NYNMessageBox::sm_YNMessageBox), NUtil::Localize("Message_Rune_Ask_Combine"));
    // Stops the test here if no question is open, as the next line calls through the pointer.
    ASSERT_TRUE(NYNMessageBox::sm_Instance);
    NYNMessageBox::sm_Instance->OnClick_Yes();
    EXPECT_EQ(Content(NOkMessageBox::sm_OkMessageBox), NUtil::Localize("Message_Common_ComingSoon"));
    // The root notes the sequence numbers in the order the runes were added, and they are still
    // there after the yes.
    EXPECT_EQ(root->m_CombineSeqs, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(manager->GetMaterialItemCount(), 5) << "the runes stay chosen";
    NOkMessageBox::CloseMessageBox();

    // Drops the five runes so that the conversion starts with none chosen, which must give the
    // message to select a rune.
    manager->ClearMatItem();
    root->OnClick_TryRuneConversion();
    EXPECT_EQ(Content(NOkMessageBox::sm_OkMessageBox), NUtil::Localize("변환할룬선택메세지"));
    NOkMessageBox::CloseMessageBox();
    // Number 9 was not among the runes used for combining, so the check on m_ConversionRune cannot
    // be met by one left over from above.
    manager->AddMatItem(Rune(9));
    root->OnClick_TryRuneConversion();
    EXPECT_EQ(Content(NYNMessageBox::sm_YNMessageBox), NUtil::Localize("룬변환진행여부"));
    NYNMessageBox::sm_Instance->OnClick_Yes();
    EXPECT_EQ(Content(NOkMessageBox::sm_OkMessageBox), NUtil::Localize("Message_Common_ComingSoon"));
    ASSERT_TRUE(root->m_ConversionRune);
    EXPECT_EQ(root->m_ConversionRune->ItemSeq(), 9u);
    EXPECT_EQ(manager->GetMaterialItemCount(), 1);
    // The price lookup accepts a null rune and gives 0 for it.
    EXPECT_EQ(NRuneManager::GetRuneConversionNeedPrice(nullptr), 0);
}

// Rows within the hero's list are filled and shown, rows beyond it hidden; a ring and a necklace go to
// slots 5 and 4; a key without its entry stops the filling.
TEST_F(RuneRecommendTest, TheRecommendationRowsFollowTheHerosKeys) {
    // Set 1 holds a weapon, a ring and a necklace; set 2 holds an armor alone. No set has key 99,
    // which the second half of the test uses.
    std::vector<NItemRecommandData> sets(2);
    sets[0].m_ItemRecommandIndex = 1;
    sets[0].m_ItemData = std::vector<int>{971, 975, 976};
    sets[1].m_ItemRecommandIndex = 2;
    sets[1].m_ItemData = std::vector<int>{972};
    testsupport::SetTableRows(m_Data->m_ItemRecommandDataLoad, m_Data->m_ItemRecommandDataMap,
                              std::move(sets), &NItemRecommandData::m_ItemRecommandIndex);
    std::vector<NCardData> cards(1);
    cards[0].m_CardIndex = 5;
    // Three keys against the five rows built below: rows 0 to 2 take sets 1, 2 and 2, and rows 3
    // and 4 lie past the end and are hidden. A key may appear twice.
    cards[0].m_ItemRecommandIndex = {1, 2, 2};
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    auto* dialog = eng::SceneObject::Create("Recommend")->AddComponent<NRecommandItemDlg>();
    for (int k = 0; k < 5; ++k) {
        eng::SceneObject* rowObject =
            eng::SceneObject::Create(("Row" + std::to_string(k)).c_str(), &dialog->Owner());
        auto* row = rowObject->AddComponent<NRecommandItemObject>();
        // Gives the row its position in the hero's key list, which is how it knows which key to
        // take.
        row->SetRecommandIndex(k);
        // Fills every slot the row type declares, since the checks below read slots up to index 5.
        for (auto& slot : row->m_ItemInfos) {
            slot = eng::Ref<NUpdateItemInfo>(
                eng::SceneObject::Create("Slot", rowObject)->AddComponent<NUpdateItemInfo>());
        }
        dialog->m_RecommandItemObj.emplace_back(row);
    }
    dialog->m_CardInst = std::make_shared<NCardInstance>(m_Data->FindCardData(5));
    dialog->UpdateGui();
    std::vector<bool> shown;
    for (const auto& row : dialog->m_RecommandItemObj) {
        shown.push_back(row->Owner().ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    const NRecommandItemObject& first = *dialog->m_RecommandItemObj[0];
    // The slot follows the item's type and not its place in the set: 975 is listed second but goes
    // to slot 5, and 976 is listed third but goes to slot 4.
    ASSERT_TRUE(first.m_ItemInfos[0]->Item_Data());
    EXPECT_EQ(first.m_ItemInfos[0]->Item_Data()->m_ItemIndex, 971);
    ASSERT_TRUE(first.m_ItemInfos[5]->Item_Data()) << "the ring shows last";
    EXPECT_EQ(first.m_ItemInfos[5]->Item_Data()->m_ItemIndex, 975);
    ASSERT_TRUE(first.m_ItemInfos[4]->Item_Data());
    EXPECT_EQ(first.m_ItemInfos[4]->Item_Data()->m_ItemIndex, 976);

    // A key without its entry: the row and those after it keep what they showed.
    std::vector<NCardData> other(1);
    other[0].m_CardIndex = 6;
    // Row 0 takes set 2, row 1 meets the missing key 99 and the filling stops there, so row 2
    // never gets to key 1 although that set exists.
    other[0].m_ItemRecommandIndex = {2, 99, 1};
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(other),
                              &NCardData::m_CardIndex);
    dialog->m_CardInst = std::make_shared<NCardInstance>(m_Data->FindCardData(6));
    dialog->UpdateGui();
    // Slot 1 is where the armor goes. Row 0 showed set 1 before, which has no armor, so finding
    // 972 here proves that the row was filled anew.
    ASSERT_TRUE(dialog->m_RecommandItemObj[0]->m_ItemInfos[1]->Item_Data());
    EXPECT_EQ(dialog->m_RecommandItemObj[0]->m_ItemInfos[1]->Item_Data()->m_ItemIndex, 972);
    // Row 2 last showed set 2, which puts nothing in slot 0. Had it taken key 1, the weapon 971
    // would be there.
    EXPECT_FALSE(dialog->m_RecommandItemObj[2]->m_ItemInfos[0]->Item_Data())
        << "the row after the missing key keeps its earlier set instead of taking key 1's";
}

}  // namespace
