// The potential stage against the stand-in: the awakening and enhancing modes with their limits, the preview
// of level, points and capped gold, the request and an answer equal to the preview, the presentation of items
// before heroes, and the presentation flag that lasts until the result dialog is closed.
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/screens/NPanelMatInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSlider.h"
#include "tests/client/heroes/HeroRaiseFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace hr = testsupport::heroraise;
using testsupport::PotentialItemRecord;
using testsupport::RaiseHeroRecord;

// Items: two of grade 6 bound to the target's group (6000 points each for a grade-5 owner), one of grade 5
// bound (5000), unbound ones of grades 5 and 4 (25, 16) and a bound one of grade 4 (200).
constexpr std::uint64_t kPotentialScreenBound6 = 601;
constexpr std::uint64_t kPotentialScreenBound6b = 602;
constexpr std::uint64_t kPotentialScreenBound5 = 603;
constexpr std::uint64_t kPotentialScreenLoose5 = 604;
constexpr std::uint64_t kPotentialScreenLoose4 = 605;
constexpr std::uint64_t kPotentialScreenBound4 = 606;
// Heroes of the potential material group, of the owner's grade (5000 points each), and one of no use.
constexpr std::uint64_t kPotentialScreenMatHero = 81;
constexpr std::uint64_t kPotentialScreenMatHeroB = 82;
constexpr std::uint64_t kPotentialScreenStranger = 83;

class PotentialScreenTest : public heroraisetest::HeroRaiseTest {
public:
    void SetUp() override {
        HeroRaiseTest::SetUp();
        NCardPotentialManager::sm_LastSelectPotentialPoint = 0;
        FileTarget(5000);
        FileItems({PotentialItemRecord(kPotentialScreenBound6, 6, 1),
                   PotentialItemRecord(kPotentialScreenBound6b, 6, 1),
                   PotentialItemRecord(kPotentialScreenBound5, 5, 1, 3),
                   PotentialItemRecord(kPotentialScreenLoose5, 5, 0),
                   PotentialItemRecord(kPotentialScreenLoose4, 4, 0),
                   PotentialItemRecord(kPotentialScreenBound4, 4, 1)});
    }
    // The grade-5 target at level 30, transcended 2 (3 levels of 5000 points), with those points.
    void FileTarget(std::uint32_t points) {
        NetCardInfo target = RaiseHeroRecord(kTarget, hr::kTarget5, 30, 2);
        target.potential_point = points;
        FileHeroes({target, RaiseHeroRecord(kPotentialScreenMatHero, hr::kPotentialMat5, 1),
                    RaiseHeroRecord(kPotentialScreenMatHeroB, hr::kPotentialMat5, 1),
                    RaiseHeroRecord(kPotentialScreenStranger, hr::kStranger4, 1)});
    }
    // The stage and its root with two mode groups, every label, a bar, the material list and twelve slots of
    // an item and a hero widget each; both have started once this returns.
    void OpenStage() {
        m_Stage = Open<NCardPotentialManager>("Stage");
        m_Root = Open<NSceneCardPotentialRootGui>("Root");
        m_Root->m_AwakeModeObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Awake"));
        m_Root->m_EnhanceModeObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Enhance"));
        m_Root->m_lbSelectCount = Label("lbCount");
        m_Root->m_Enhance = Label("lbEnhance");
        m_Root->m_EnhanceTo = Label("lbEnhanceTo");
        m_Root->m_EnhancePresent = Label("lbEnhancePresent");
        m_Root->m_EnhancePersent = Label("lbPersent");
        m_Root->m_CardEnchantPoint = {Label("lbPoint")};
        m_Root->m_NeedAwakeGold = Label("lbAwakeGold");
        m_Root->m_NeedEnhanceGold = Label("lbEnhanceGold");
        m_Root->m_EnhanceSlider = {eng::Ref<eng::GuiSlider>(Open<eng::GuiSlider>("slEnhance"))};
        auto* list = Open<NPanelMatInvenGui>("MatInven");
        list->m_Grid = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("Grid", &list->Owner())->AddComponent<eng::GuiGrid>());
        m_Root->m_ItemInven = eng::Ref<NPanelMatInvenGui>(list);
        for (int i = 0; i < 12; ++i) {
            eng::SceneObject* slot = eng::SceneObject::Create("MatSlot");
            eng::SceneObject::Create("Item", slot)->AddComponent<NUpdateItemInfo>();
            eng::SceneObject::Create("Card", slot)->AddComponent<NUpdateCardInstInfo>();
            m_Root->m_SelectMatInfo.emplace_back(slot);
        }
        eng::testing::RunFrames(1);
    }
    // A tap on an item slot of the material list showing that item.
    void TapItem(std::uint64_t seq) {
        auto* slot = Open<NUpdateItemInfo>("ItemCard");
        slot->SetItem_Inst(NItemInven::Instance().FindItemInst(seq));
        for (const auto& chosen : m_Session->m_SelectItemInstList) {
            if (chosen && chosen->ItemSeq() == seq) {
                slot->SetSelected(true);
            }
        }
        slot->OnClick_ItemDetail();
    }
    std::vector<std::uint64_t> ChosenItems() const {
        std::vector<std::uint64_t> seqs;
        for (const auto& item : m_Session->m_SelectItemInstList) {
            seqs.push_back(item->ItemSeq());
        }
        return seqs;
    }
    // Frames until the presentation is over (at most four seconds).
    void RunPresentation() {
        ASSERT_TRUE(
            RunPaced([this] { return m_Stage->Step() == NHeroDirectionManager::EnhanceStep::None; }, 400));
    }

    NCardPotentialManager* m_Stage = nullptr;
    NSceneCardPotentialRootGui* m_Root = nullptr;
};

// Materials worth more than the room below the cap preview the capped level, and the gold counts only the
// room: 10025 points on a hero at 5000 of 15000 cost 10000 x 250.
TEST_F(PotentialScreenTest, TheEnhancingPreviewIsCappedAndTheAnswerEqualsIt) {
    OpenStage();
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_HeroPotential);
    EXPECT_TRUE(m_Root->m_EnhanceModeObj->ActiveSelf());
    EXPECT_FALSE(m_Root->m_AwakeModeObj->ActiveSelf());
    EXPECT_EQ(Text(m_Root->m_Enhance), "+1");
    EXPECT_EQ(Text(m_Root->m_EnhanceTo), "+1");
    EXPECT_EQ(Text(m_Root->m_lbSelectCount), "0/12");
    const NPanelMatInvenGui& list = *m_Root->m_ItemInven;
    EXPECT_EQ(list.m_FilterItemGrade, (std::vector<int>{1, 2, 3, 4, 5}))
        << "enhancing: grades up to the hero's";
    EXPECT_EQ(list.m_FilterExclusiveCardGroup, 0);
    EXPECT_EQ(list.SelectCardGroups(), std::vector<int>{2801});
    EXPECT_EQ(list.FilterTypes(), NSceneCardPotentialRootGui::PotentialFilter);
    EXPECT_EQ(list.Slots().size(), 4u) << "the grade-6 items lie above the hero's grade";

    TapItem(kPotentialScreenLoose5);
    TapItem(kPotentialScreenBound5);
    EXPECT_EQ(Text(m_Root->m_EnhanceTo), "+2");
    EXPECT_TRUE(m_Root->m_PotentialPosiible);
    TapCardYes(kPotentialScreenMatHero);
    EXPECT_EQ(ChosenItems(), (std::vector<std::uint64_t>{kPotentialScreenLoose5, kPotentialScreenBound5}));
    EXPECT_EQ(Listed(), std::vector<std::uint64_t>{kPotentialScreenMatHero});
    EXPECT_EQ(Text(m_Root->m_EnhanceTo), "+3");
    EXPECT_FALSE(m_Root->m_PotentialPosiible) << "the previewed total reaches the cap";
    EXPECT_EQ(Text(m_Root->m_NeedEnhanceGold), "2,500,000");
    EXPECT_EQ(Text(m_Root->m_CardEnchantPoint[0]), "5000+[00FE00]10000")
        << "the selection counts up to the room";
    EXPECT_EQ(Text(m_Root->m_EnhancePersent), "5000+[00FE00]0");
    EXPECT_EQ(Text(m_Root->m_lbSelectCount), "3/12");
    ASSERT_TRUE(m_Root->m_ItemInfos[1]->Item_Inst());
    EXPECT_EQ(m_Root->m_ItemInfos[1]->Item_Inst()->ItemSeq(), kPotentialScreenBound5);
    ASSERT_TRUE(m_Root->m_CardInfos[2]->Card_Inst());
    EXPECT_EQ(m_Root->m_CardInfos[2]->Card_Inst()->Card_Seq(), kPotentialScreenMatHero);
    EXPECT_FALSE(m_Root->m_ItemInfos[2]->Item_Inst());

    TapItem(kPotentialScreenLoose4);  // beyond the cap: refused
    EXPECT_EQ(TakeOkText(), NUtil::Localize("Message_Hero_SellSelectErr"));
    TapCardYes(kPotentialScreenMatHeroB);
    EXPECT_EQ(TakeOkText(), NUtil::Localize("Message_Hero_SellSelectErr"));
    EXPECT_EQ(Text(m_Root->m_lbSelectCount), "3/12");

    const std::uint32_t before = AccountGold();
    m_Root->OnClick_EnhancePotential();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(AccountGold(), before - 2500000);
    EXPECT_EQ(m_User->Gold(), AccountGold());
    EXPECT_EQ(Stored(kTarget)->potential_point, 15000u) << "held to the cap";
    EXPECT_EQ(Hero(kTarget)->PotentialLevel(), 3);
    EXPECT_EQ(StoredCount(kPotentialScreenLoose5), 0u);
    EXPECT_FALSE(NItemInven::Instance().FindItemInst(kPotentialScreenLoose5));
    EXPECT_EQ(StoredCount(kPotentialScreenBound5), 2u);
    EXPECT_FALSE(Stored(kPotentialScreenMatHero));
    EXPECT_FALSE(Hero(kPotentialScreenMatHero));
    EXPECT_EQ(NCardPotentialManager::sm_LastSelectPotentialPoint, 5000);
    EXPECT_TRUE(m_Stage->IsScenePresentation());
    EXPECT_EQ(m_Stage->BackUpMatCount(), 3);

    RunPresentation();
    EXPECT_EQ(m_Root->DirectPoint, 0) << "the screen was rebuilt for the next step";
    EXPECT_EQ(Text(m_Root->m_Enhance), "+3");
    EXPECT_EQ(Text(m_Root->m_lbSelectCount), "0/12");
    EXPECT_FALSE(m_Root->m_PotentialPosiible);
}

TEST_F(PotentialScreenTest, AnAwakeningTakesOneBoundItemForItsGradesPrice) {
    FileTarget(0);
    OpenStage();
    EXPECT_TRUE(m_Root->m_AwakeModeObj->ActiveSelf());
    EXPECT_FALSE(m_Root->m_EnhanceModeObj->ActiveSelf());
    const NPanelMatInvenGui& list = *m_Root->m_ItemInven;
    EXPECT_EQ(list.m_FilterItemGrade, std::vector<int>{5}) << "awakening: the hero's own grade";
    EXPECT_EQ(list.m_FilterExclusiveCardGroup, 1) << "awakening: items of the hero's own group";
    EXPECT_EQ(list.Slots().size(), 1u);
    EXPECT_EQ(Text(m_Root->m_NeedAwakeGold), "500,000");

    m_Root->OnClick_AwakePotential();  // nothing chosen, though the price does not depend on it
    EXPECT_EQ(TakeOkText(), NUtil::Localize("Message_Item_NoneItemErr"));
    TapItem(kPotentialScreenBound5);
    TapItem(kPotentialScreenLoose5);
    EXPECT_EQ(TakeOkText(), NUtil::Localize("Message_Hero_SellSelectErr")) << "one material awakens";
    EXPECT_EQ(ChosenItems(), std::vector<std::uint64_t>{kPotentialScreenBound5});
    EXPECT_EQ(Text(m_Root->m_lbSelectCount), "1/12");

    const std::uint32_t before = AccountGold();
    m_Root->OnClick_AwakePotential();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(AccountGold(), before - 500000);
    EXPECT_EQ(Stored(kTarget)->potential_point, 5000u);
    EXPECT_EQ(StoredCount(kPotentialScreenBound5), 2u) << "one count of the stack";
    RunPresentation();
    EXPECT_TRUE(m_Root->m_EnhanceModeObj->ActiveSelf()) << "awakened: the enhancing mode";
    EXPECT_EQ(list.m_FilterItemGrade, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.m_FilterExclusiveCardGroup, 0);
}

// Each material is sent once however often the session lists it; the stand-in takes one count per listing.
TEST_F(PotentialScreenTest, TheRequestNamesEachMaterialOnce) {
    OpenStage();
    const auto item = NItemInven::Instance().FindItemInst(kPotentialScreenLoose5);
    m_Session->m_SelectItemInstList = {item, item, nullptr};
    m_Session->m_SelectCardInstList = {Hero(kPotentialScreenMatHero), Hero(kPotentialScreenMatHero)};
    m_Root->SendPacket_CardPotentialEnhance();
    ASSERT_TRUE(RunQueue());
    ExpectBody("CardPotentialEnhance",
               {"base_card_seq\":77", "material_item_seq_list\":[604]", "material_card_seq_list\":[81]"}, {});
    EXPECT_EQ(Stored(kTarget)->potential_point, 5000u + 25u + 5000u);
}

// The snapshot holds the items first, in selection order, then the heroes; the screen hears of them in that
// order, one a presentation step.
TEST_F(PotentialScreenTest, ThePresentationShowsTheItemsFirstThenTheHeroes) {
    OpenStage();
    for (std::uint64_t seq : {kPotentialScreenLoose5, kPotentialScreenLoose4, kPotentialScreenBound4}) {
        m_Session->m_SelectItemInstList.push_back(NItemInven::Instance().FindItemInst(seq));
    }
    m_Session->m_SelectCardInstList = {Hero(kPotentialScreenMatHero), Hero(kPotentialScreenMatHeroB)};
    m_Root->SendPacket_CardPotentialEnhance();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Stage->BackUpMatCount(), 5);
    std::vector<int> presented;
    int added = 0;
    ASSERT_TRUE(RunPaced([&] {
        if (m_Root->DirectAddPoint > added) {
            added = m_Root->DirectAddPoint;
            presented.push_back(NCardPotentialManager::sm_LastPersentPoint);
        }
        return m_Stage->Step() == NHeroDirectionManager::EnhanceStep::None;
    }));
    EXPECT_EQ(presented, (std::vector<int>{25, 16, 200, 5000, 5000}));
}

// Each answer presents what it consumed: an answer of items alone after one that consumed a hero presents no
// hero.
TEST_F(PotentialScreenTest, EachAnswerPresentsOnlyWhatItConsumed) {
    OpenStage();
    m_Session->m_SelectItemInstList = {NItemInven::Instance().FindItemInst(kPotentialScreenLoose5)};
    m_Session->m_SelectCardInstList = {Hero(kPotentialScreenMatHero)};
    m_Root->SendPacket_CardPotentialEnhance();
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Stage->BackUpMatCount(), 2);
    RunPresentation();

    m_Session->m_SelectItemInstList = {NItemInven::Instance().FindItemInst(kPotentialScreenLoose4)};
    m_Root->SendPacket_CardPotentialEnhance();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Stage->BackUpMatCount(), 1);
    EXPECT_TRUE(m_Stage->m_BackupMaterials.empty()) << "the hero of the first answer is not presented again";
}

// The presentation lasts until the result dialog that follows it is closed.
TEST_F(PotentialScreenTest, ThePresentationFlagEndsWhenTheResultDialogCloses) {
    auto shown = std::make_shared<eng::Ref<eng::SceneObject>>();
    NObjectTemplate::Register(NCardPotentialManager::kResultDlgPath, "UI", [shown](eng::SceneObject& root) {
        root.AddComponent<NGuiBase>();
        *shown = eng::Ref<eng::SceneObject>(&root);
    });
    // The test's own stand-in for the dialog goes with the test.
    struct DialogTemplateGone {
        ~DialogTemplateGone() { eng::Templates::Unregister(NCardPotentialManager::kResultDlgPath); }
    } templateGone;
    OpenStage();
    m_Session->m_SelectItemInstList = {NItemInven::Instance().FindItemInst(kPotentialScreenLoose5)};
    m_Root->SendPacket_CardPotentialEnhance();
    ASSERT_TRUE(RunQueue());
    RunPresentation();
    EXPECT_TRUE(m_Stage->IsScenePresentation()) << "the result dialog is still to come";
    ASSERT_TRUE(RunPaced([&shown] { return static_cast<bool>(*shown); }, 200));
    eng::testing::RunFrames(5);
    EXPECT_TRUE(m_Stage->IsScenePresentation()) << "while the result dialog is open";
    eng::World::Destroy(shown->Get());
    eng::testing::RunFrames(2);
    EXPECT_FALSE(m_Stage->IsScenePresentation());
}

// A result dialog that cannot be opened ends the presentation at once.
TEST_F(PotentialScreenTest, WithoutItsResultDialogThePresentationEndsAtOnce) {
    eng::Templates::Unregister(NCardPotentialManager::kResultDlgPath);
    OpenStage();
    m_Session->m_SelectItemInstList = {NItemInven::Instance().FindItemInst(kPotentialScreenLoose5)};
    m_Root->SendPacket_CardPotentialEnhance();
    ASSERT_TRUE(RunQueue());
    RunPresentation();
    eng::testing::LogCapture quiet;
    eng::testing::RunFrames(150);
    EXPECT_FALSE(m_Stage->IsScenePresentation());
}

}  // namespace

// The material list is one grid: heroes and items sorted together, a grade-5 hero before a grade-5 item
// in the high-first direction and after it in the other, the grade-4 items last or first.
TEST_F(PotentialScreenTest, TheMaterialListMixesHeroesAndItemsInOneGridByGrade) {
    OpenStage();
    const NPanelMatInvenGui& list = *m_Root->m_ItemInven;
    const auto kinds = [&list] {
        std::string order;
        eng::SceneObject* grid = &list.m_Grid->Owner();
        for (int i = 0; i < grid->ChildCount(); ++i) {
            eng::SceneObject* child = grid->GetChild(i);
            if (!child->ActiveSelf()) {
                continue;
            }
            if (const auto* hero = child->GetComponent<NUpdateCardInstInfo>()) {
                order += "H" + std::to_string(hero->Card_Inst()->GetCardGrade());
            } else if (const auto* item = child->GetComponent<NUpdateItemInfo>()) {
                order += "I" + std::to_string(item->Item_Inst()->GetItemGrade());
            }
        }
        return order;
    };
    const bool high = NPanelItemInvenGui::m_IsLow;
    NPanelItemInvenGui::m_IsLow = true;
    m_Root->m_ItemInven->UpdateItemInvenGuiBySession();
    EXPECT_EQ(kinds(), "H5H5I5I5I4I4");
    NPanelItemInvenGui::m_IsLow = false;
    m_Root->m_ItemInven->UpdateItemInvenGuiBySession();
    EXPECT_EQ(kinds(), "I4I4I5I5H5H5") << "hidden slots are reused by kind";
    EXPECT_EQ(list.m_Grid->Owner().ChildCount(), 6) << "a second listing makes no new slot";
    NPanelItemInvenGui::m_IsLow = high;
}

// The hero group filter narrows only once a group is set: with the check on and no group every hero but the
// chosen one is listed; a group keeps its heroes; with the check off the groups are not asked.
TEST_F(PotentialScreenTest, TheHeroGroupFilterListsEveryHeroUntilAGroupIsSet) {
    OpenStage();
    auto* panel = Open<NPanelMatInvenGui>("Materials");
    panel->m_Grid = eng::Ref<eng::GuiGrid>(
        eng::SceneObject::Create("Grid", &panel->Owner())->AddComponent<eng::GuiGrid>());
    const auto heroes = [panel] {
        std::vector<std::uint64_t> seqs;
        for (const NUpdateCardInstInfo* hero : panel->CardSlots()) {
            seqs.push_back(hero->Card_Inst()->Card_Seq());
        }
        std::sort(seqs.begin(), seqs.end());
        return seqs;
    };
    const std::vector<std::uint64_t> everyone{kPotentialScreenMatHero, kPotentialScreenMatHeroB,
                                              kPotentialScreenStranger};
    panel->UpdateItemInvenGuiBySession();
    EXPECT_EQ(heroes(), everyone) << "check on, no group";
    panel->SetSelectCardGroup(2801);
    panel->SetSelectCardGroup(2801);
    EXPECT_EQ(panel->SelectCardGroups(), std::vector<int>{2801}) << "a group is kept once";
    panel->UpdateItemInvenGuiBySession();
    EXPECT_EQ(heroes(), (std::vector<std::uint64_t>{kPotentialScreenMatHero, kPotentialScreenMatHeroB}));
    panel->m_SelectGroupCheck = false;
    panel->UpdateItemInvenGuiBySession();
    EXPECT_EQ(heroes(), everyone) << "check off";
}

// New slots of the material list come from its templates: the hero widget's template (m_CardPrepab) and the
// item slot's; a template copy without its widget is dropped and its entry shows nothing. The live panel is
// sm_MatInvenGui.
TEST_F(PotentialScreenTest, TheMaterialListMakesNewSlotsFromItsTemplates) {
    OpenStage();
    NPanelMatInvenGui& list = *m_Root->m_ItemInven;
    EXPECT_EQ(NPanelMatInvenGui::sm_MatInvenGui.Get(), &list);
    NObjectTemplate::Register("bundle/test/MatCard.prefab", "UI", [](eng::SceneObject& root) {
        root.AddComponent<NUpdateCardInstInfo>();
        eng::SceneObject::Create("CardFrame", &root);
    });
    // A broken item slot template: no slot widget.
    NObjectTemplate::Register("bundle/test/MatItemBroken.prefab", "UI",
                              [](eng::SceneObject& root) { eng::SceneObject::Create("Frame", &root); });
    eng::SceneObject* grid = &list.m_Grid->Owner();
    while (grid->ChildCount() > 0) {
        eng::World::DestroyImmediate(grid->GetChild(0));
    }
    list.m_CardPrepab = NObjectTemplate::Find("bundle/test/MatCard.prefab");
    list.m_ItemSlotPrefab = NObjectTemplate::Find("bundle/test/MatItemBroken.prefab");
    list.UpdateItemInvenGuiBySession();
    const std::vector<NUpdateCardInstInfo*> heroes = list.CardSlots();
    ASSERT_EQ(heroes.size(), 2u);
    for (const NUpdateCardInstInfo* hero : heroes) {
        EXPECT_NE(hero->Owner().FindChild("CardFrame"), nullptr) << "made from the hero template";
        EXPECT_TRUE(hero->Card_Inst());
    }
    EXPECT_TRUE(list.Slots().empty()) << "the broken item template shows nothing";
    EXPECT_EQ(grid->ChildCount(), 2) << "no copy of the broken template stays";
    eng::World::DestroyImmediate(&list.Owner());
    EXPECT_FALSE(NPanelMatInvenGui::sm_MatInvenGui);
}
