// Item slot clicks that reach the screens around the item screens: the mail item choice, the shop, the
// guild storage, the adventure drop list, the forum page and the package offers' touch report.
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NPanelGuildStorageInvenGui.h"
#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"
#include "client/heroes/NForumWebpage.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/dialogs/NSimpleItemInfoDlgInBooks.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NShopManager.h"
#include "client/social/post/NPostItemChoiceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The number 501 serves twice in these tests: as the blade's item index here, and as the sequence
// number of the one blade held. The ore keeps the two apart, with index 601 and sequence number
// 611.
constexpr std::uint32_t kNeighbourScreenClickBlade = 501;
constexpr std::uint32_t kNeighbourScreenClickOre = 601;

// A blade (501) and a stack of 5 ore (611, 99 to a stack) are held; 900, a blade, is stored in the guild.
class NeighbourScreenClickTest : public modestest::ModeServerTest {
protected:
    // Rows go in before the item list, and the list before the slot, so that a slot set up by a
    // test finds both the item and its row.
    void SetUp() override {
        ModeServerTest::SetUp();
        testsupport::SetItemRows(
            *m_Data,
            {testsupport::ItemRow(kNeighbourScreenClickBlade, NItemType::Weapon, NItemUseType::Permanent),
             testsupport::ItemRow(kNeighbourScreenClickOre, NItemType::Material, NItemUseType::Count, 99)});
        m_Server->SetItems("mode", {testsupport::ItemRecord(501, kNeighbourScreenClickBlade, 1),
                                    testsupport::ItemRecord(611, kNeighbourScreenClickOre, 5)});
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        // Both paths build the same bare dialog. A test can tell that an item dialog opened, but
        // not by which of the two paths.
        for (const char* path : {NPanelItemInfoDlgGui::kSimplePath, NPanelItemInfoDlgGui::kPath}) {
            NObjectTemplate::Register(
                path, "UI", [](eng::SceneObject& root) { root.AddComponent<NPanelItemInfoDlgGui>(); });
        }
        // The book dialog is a class of its own, so a test can tell it from the simple dialog by
        // which static instance is set.
        NObjectTemplate::Register(NSimpleItemInfoDlgInBooks::kPath, "UI", [](eng::SceneObject& root) {
            root.AddComponent<NSimpleItemInfoDlgInBooks>();
        });
        m_Slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
    }
    // The inventory is a singleton, so a lock or an equipped hero that a test puts on a held item
    // is dropped here with the item.
    void TearDown() override {
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }
    // Tests compare the result as a pointer, so it matters that repeated lookups return the same
    // instance and not a fresh copy.
    static std::shared_ptr<NItemInstance> Held(std::uint64_t seq) {
        return NItemInven::Instance().FindItemInst(seq);
    }
    // Builds an instance without adding it to the inventory, which is how the tests get an item
    // the player does not hold.
    static std::shared_ptr<NItemInstance> Stored(std::uint64_t seq, std::uint32_t index, int count) {
        NItemInfo record;
        record.item_seq = seq;
        record.item_index = index;
        record.item_count = static_cast<std::uint32_t>(count);
        return std::make_shared<NItemInstance>(std::make_shared<NItemInfo>(record));
    }
    // A storage of the listed stacks with that many slots left besides them: the rest of its slots hold
    // blades of their own stacks.
    static std::vector<std::shared_ptr<NItemInstance>> Storage(
        int freeSlots, std::vector<std::shared_ptr<NItemInstance>> listed) {
        // With 30 slots, 2 of them free and 1 stack listed, 27 fillers are added. A freeSlots
        // below zero is allowed and overfills the storage: with -1 and 2 listed stacks there are
        // 29 fillers and 31 stacks in all.
        const int fillers = static_cast<int>(NConstantsCS::GuildInven::MAX_INVEN_SLOT) - freeSlots -
                            static_cast<int>(listed.size());
        for (int i = 0; i < fillers; ++i) {
            // Fillers count up from 2000, away from the 900s that the tests give their own stacks.
            // They are blades, so they add no room for ore.
            listed.push_back(Stored(2000 + static_cast<std::uint64_t>(i), kNeighbourScreenClickBlade, 1));
        }
        return listed;
    }
    // Takes every dialog of the last click away.
    static void CloseDialogs() {
        if (NOkMessageBox::sm_OkMessageBox) {
            NOkMessageBox::CloseMessageBox();
        }
        // The list is complete before the loop destroys anything, and a dialog that is not open
        // stands in it as null. The objects go at once, so the static instances read after the
        // next click can only come from that click.
        for (eng::SceneObject* dialog :
             {NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui
                  ? &NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui->Owner()
                  : nullptr,
              NSimpleItemInfoDlgInBooks::sm_NSimpleItemInfoDlgInBooks
                  ? &NSimpleItemInfoDlgInBooks::sm_NSimpleItemInfoDlgInBooks->Owner()
                  : nullptr,
              NPanelGuildStorageItemInfoDlg::sm_NPanelGuildStorageItemInfoDlg
                  ? &NPanelGuildStorageItemInfoDlg::sm_NPanelGuildStorageItemInfoDlg->Owner()
                  : nullptr,
              NNotice::sm_Instance ? &NNotice::sm_Instance->Owner() : nullptr}) {
            if (dialog) {
                eng::World::DestroyImmediate(dialog);
            }
        }
    }
    // The storage's refusals stand in the one-button box.
    static std::string NoticeBox() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text()
                                                                               : "";
    }

    // A plain pointer: the slot belongs to its scene object, and each test gets a new one from
    // SetUp.
    NUpdateItemInfo* m_Slot = nullptr;
};

TEST_F(NeighbourScreenClickTest, TheMailItemChoiceTakesEveryClickAndTheShopStagePushesOnTheShopManager) {
    m_Slot->SetItem_Inst(Held(501));
    // With this mark on, the click belongs to the mail choice before the stage is looked at. That
    // is why the same result is expected on three different stages below.
    m_Slot->SetIsPostCheck(true);
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Item);
    m_Slot->OnClick_ItemDetail();
    EXPECT_FALSE(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui)
        << "no choice open: nothing, no dialog either";

    auto* choice = eng::SceneObject::Create("Choice")->AddComponent<NPostItemChoiceGui>();
    for (NSceneStage stage :
         {NSceneStage::SceneStage_Item, NSceneStage::SceneStage_Hero, NSceneStage::SceneStage_Lobby}) {
        // Cleared in each round, or the item chosen in the round before would satisfy the check.
        choice->m_SelectItem.reset();
        m_Session->SetCurrentStage(stage);
        m_Slot->OnClick_ItemDetail();
        EXPECT_EQ(choice->m_SelectItem, Held(501)) << eng::EnumName(stage);
        EXPECT_EQ(choice->m_SelectSlot.Get(), m_Slot);
        EXPECT_FALSE(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui);
    }

    // The mark has to come off first, since the mail choice is still open and would take the click
    // on the shop stage too.
    m_Slot->SetIsPostCheck(false);
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Shop);
    m_Slot->OnClick_ItemDetail();
    EXPECT_FALSE(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui) << "without the shop's manager nothing opens";
    eng::SceneObject::Create("Shop")->AddComponent<NShopManager>();
    m_Slot->OnClick_ItemDetail();
    EXPECT_TRUE(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui) << "the simple dialog on the shop's manager";
}

TEST_F(NeighbourScreenClickTest, GuildStorageClicksOpenTheStorageItemDialogOrSayTheStorageIsFull) {
    NObjectTemplate::Register(NPanelGuildStorageItemInfoDlg::kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NPanelGuildStorageItemInfoDlg>();
    });
    auto* guilds = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    auto* storage = eng::SceneObject::Create("Storage")->AddComponent<NGuildStorageDlg>();
    eng::SceneObject::Create("StorageInven")->AddComponent<NPanelGuildStorageInvenGui>();
    const std::shared_ptr<NItemInstance> stored = Stored(900, kNeighbourScreenClickBlade, 1);
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Guild);
    // The possible outcomes of a click. Each is checked both for appearing and for staying away,
    // so a case fails if a second dialog opens beside the right one.
    enum class Opens { StorageDialog, FullNotice, SimpleDialog };
    struct Case {
        const char* what;
        NGuildStorageDlg::NGuildStorageMode mode;
        std::function<std::shared_ptr<NItemInstance>()> item;
        // Counts the slot of the stored blade as well as the free ones. With 2, one slot is free.
        // With 1, none is: 29 fillers and the blade fill all 30.
        int slots;
        Opens opens;
    };
    // The dialog needs the item to fit the mode, held for a deposit and stored for a withdrawal,
    // and otherwise the simple dialog opens. Only a deposit is refused for lack of room: the blade
    // is taken out of a storage that is just as full as the one that refuses it.
    const Case cases[] = {
        {"deposit a held blade", NGuildStorageDlg::NGuildStorageMode::In, [] { return Held(501); }, 2,
         Opens::StorageDialog},
        {"deposit into a full storage", NGuildStorageDlg::NGuildStorageMode::In, [] { return Held(501); }, 1,
         Opens::FullNotice},
        {"take a stored blade out", NGuildStorageDlg::NGuildStorageMode::Out, [&] { return stored; }, 1,
         Opens::StorageDialog},
        {"a held item while taking out", NGuildStorageDlg::NGuildStorageMode::Out, [] { return Held(501); }, 2,
         Opens::SimpleDialog},
        {"a stored item while depositing", NGuildStorageDlg::NGuildStorageMode::In, [&] { return stored; }, 2,
         Opens::SimpleDialog},
    };
    for (const Case& c : cases) {
        // The dialogs are static instances that outlive a round, so each case starts by removing
        // those of the one before.
        CloseDialogs();
        storage->m_Mode = c.mode;
        // The storage is rebuilt for each case, always with the stored blade in it, so that a
        // withdrawal has something to take.
        guilds->m_StorageItemMap = Storage(c.slots - 1, {stored});
        m_Slot->SetItem_Inst(c.item());
        m_Slot->OnClick_ItemDetail();
        // One frame passes before the dialogs are read.
        eng::testing::RunFrames(1);
        const NPanelGuildStorageItemInfoDlg* dialog =
            NPanelGuildStorageItemInfoDlg::sm_NPanelGuildStorageItemInfoDlg.Get();
        EXPECT_EQ(dialog != nullptr, c.opens == Opens::StorageDialog) << c.what;
        if (dialog) {
            EXPECT_EQ(dialog->m_ItemInst, c.item()) << c.what;
        }
        EXPECT_EQ(NoticeBox() == "The guild storage is full.", c.opens == Opens::FullNotice) << c.what;
        EXPECT_EQ(bool(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui), c.opens == Opens::SimpleDialog)
            << c.what;
    }
}

TEST_F(NeighbourScreenClickTest, TheStorageTakesWhatItsFreeSlotsAndItsStacksOfTheItemHold) {
    NGuildInven guilds;
    struct Case {
        const char* what;
        // Includes the slots taken by the listed stacks, so the free ones are this number less the
        // size of stored. The loop below does that subtraction.
        int slots;
        std::vector<std::shared_ptr<NItemInstance>> stored;
        std::shared_ptr<NItemInstance> item;
        // Counted in items, not in slots: a free slot is worth a whole stack of the item asked
        // about.
        int space;
    };
    // For ore, 3 slots less the one listed stack leave 2 free, which hold 2 * 99, and the stack of
    // 90 takes 9 more, 207 in all. A blade does not stack, so a free slot is worth 1 and stored
    // blades add nothing. In a full storage the ore's own stack still gives 99 - 40 = 59, while a
    // blade finds 0.
    const Case cases[] = {
        {"three free slots: a blade", 3, {}, Held(501), 3},
        {"full: a blade", 1, {Stored(900, kNeighbourScreenClickBlade, 1)}, Held(501), 0},
        {"two free slots of 99 ore", 3, {Stored(901, kNeighbourScreenClickOre, 90)}, Held(611), 2 * 99 + 9},
        {"full, but a stack has room", 1, {Stored(901, kNeighbourScreenClickOre, 90)}, Held(611), 9},
        {"all thirty slots taken, one of them 40 ore",
         1,
         {Stored(901, kNeighbourScreenClickOre, 40)},
         Held(611),
         59},
        {"all thirty slots taken: a blade", 1, {Stored(901, kNeighbourScreenClickOre, 40)}, Held(501), 0},
        {"stored beyond its slots",
         1,
         {Stored(900, kNeighbourScreenClickBlade, 1), Stored(902, kNeighbourScreenClickBlade, 1)},
         Held(501),
         0},
        {"no item", 3, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        // For the overfilled case this passes 1 - 2 = -1, which makes 31 stacks. The space must
        // then be 0 and not negative. The last case passes a null item, which has to give 0 too.
        guilds.m_StorageItemMap = Storage(c.slots - static_cast<int>(c.stored.size()), c.stored);
        EXPECT_EQ(guilds.GetStorageSpace(c.item.get()), c.space) << c.what;
    }
}

TEST_F(NeighbourScreenClickTest, ARowBesideTheDropListOrTheCrystalStartShowsInTheSimpleDialog) {
    // The slot gets a table row and no item instance, so the click below goes through the handler
    // for rows.
    m_Slot->SetItem_Data(m_Data->FindItemData(static_cast<int>(kNeighbourScreenClickBlade)));
    struct Case {
        const char* what;
        std::function<void()> open;
        bool simple;
    };
    // Filled in by the cases as they run and captured by reference, so both must be declared
    // before the table and outlive the loop.
    eng::SceneObject* drop = nullptr;
    eng::SceneObject* crystal = nullptr;
    // The cases build on each other and have to stay in this order: the third removes the drop
    // list that the second opened, so that only the crystal screen can account for its simple
    // dialog.
    const Case cases[] = {
        {"neither open: the book dialog", [] {}, false},
        {"the adventure drop list",
         [&] { drop = &eng::SceneObject::Create("Drop")->AddComponent<NAdventureDropItemDlgGui>()->Owner(); },
         true},
        {"the crystal dungeon start",
         [&] {
             eng::World::DestroyImmediate(drop);
             crystal = &eng::SceneObject::Create("Crystal")->AddComponent<NStartCrystalDungeonDlg>()->Owner();
         },
         true},
    };
    for (const Case& c : cases) {
        CloseDialogs();
        c.open();
        m_Slot->OnClick_ItemDetailByItemData();
        EXPECT_EQ(bool(NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui), c.simple) << c.what;
        EXPECT_EQ(bool(NSimpleItemInfoDlgInBooks::sm_NSimpleItemInfoDlgInBooks), !c.simple) << c.what;
    }
    // Confirms that the last case really created its screen.
    ASSERT_NE(crystal, nullptr);
}

TEST_F(NeighbourScreenClickTest, TheForumButtonOpensTheItemsForumPage) {
    auto policy = std::make_shared<NPolicyData>();
    policy->m_ForumURL_Test = "forum.example.invalid/board";
    m_Data->m_PolicyData = policy;
    m_Slot->OnClick_OpenForum();
    // The policy is already in place at this point, so the missing row is the only thing that can
    // hold the page back.
    EXPECT_FALSE(NForumWebpage::sm_Instance) << "no row: nothing";
    m_Slot->SetItem_Data(m_Data->FindItemData(static_cast<int>(kNeighbourScreenClickBlade)));
    m_Slot->OnClick_OpenForum();
    ASSERT_TRUE(NForumWebpage::sm_Instance);
    const std::string url = NForumWebpage::sm_Instance->m_view->Url;
    // rfind with a start of 0 can only match at the very beginning, so this is a prefix test: the
    // address gains the scheme, and the query starts right after the path.
    EXPECT_EQ(url.rfind("https://forum.example.invalid/board?ssn=", 0), 0u) << url;
    // The blade's item index, 501, travels as c1code.
    EXPECT_NE(url.find("&midx=23&widx=1&c1code=501&c2code=0&"), std::string::npos) << url;
    EXPECT_NE(url.find("&lang="), std::string::npos) << url;
}

TEST_F(NeighbourScreenClickTest, ANicknameCannotAddFieldsToTheForumAddress) {
    auto policy = std::make_shared<NPolicyData>();
    policy->m_ForumURL_Test = "forum.example.invalid/board";
    m_Data->m_PolicyData = policy;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The user object is made only if the fixture has not already provided one, so that the name
    // is set on the instance in use.
    if (!user) {
        user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    // The name holds an ampersand, an equals sign, a space and a hash, each of which would mean
    // something else in an address if sent as it is.
    user->Setm_NickName("Kim&level=99 #1");
    const std::string url = NForumWebpage::ForumUrl(NForumWebpage::ForumType::Forum_Item, 501);
    // Every byte of the nickname travels as %XX, so its "&" and "=" start no field of their own.
    EXPECT_NE(url.find("&nick=%4B%69%6D%26%6C%65%76%65%6C%3D%39%39%20%23%31&level=Lv."), std::string::npos)
        << url;
}

TEST_F(NeighbourScreenClickTest, TheForumAddressCarriesTheUserNumberAndNeverTheSessionKey) {
    auto policy = std::make_shared<NPolicyData>();
    policy->m_ForumURL_Test = "forum.example.invalid/board";
    m_Data->m_PolicyData = policy;
    NSession* session = NSession::sm_Session();
    ASSERT_NE(session, nullptr);
    // The number before the colon is the user number. A key without a colon yields none, and the
    // field is then sent with nothing in it instead of falling back to the whole key.
    const std::pair<const char*, const char*> cases[] = {{"12:0f3c-secret", "&gusn=12&"},
                                                         {"0f3c-secret", "&gusn=&"}};
    for (const auto& [key, field] : cases) {
        session->SetSessoinKey(key);
        const std::string url = NForumWebpage::ForumUrl(NForumWebpage::ForumType::Forum_Item, 501);
        EXPECT_NE(url.find(field), std::string::npos) << url;
        EXPECT_EQ(url.find("secret"), std::string::npos) << url;
    }
}

TEST_F(NeighbourScreenClickTest, AHerosForumFollowsItsPromotionChainToItsEnd) {
    std::vector<NCardData> rows(4);
    // A 0 ends a chain, so 1001 goes over 1002 to 1003 and stops there. 1004 points at itself, and
    // following it without a check would not end. The cases below also ask for 7, which has no row
    // and has to come back unchanged.
    const int promote[] = {1002, 1003, 0, 1004};  // 1001 → 1002 → 1003; 1004 promotes into itself
    for (int i = 0; i < 4; ++i) {
        rows[static_cast<std::size_t>(i)].m_CardIndex = 1001 + i;
        rows[static_cast<std::size_t>(i)].m_PromoteIdx = promote[i];
    }
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                              &NCardData::m_CardIndex);
    const std::pair<int, int> cases[] = {{1001, 1003}, {1002, 1003}, {1003, 1003}, {1004, 1004}, {7, 7}};
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(NForumWebpage::GetFinalPromoteHero(from), to) << from;
    }
}

TEST_F(NeighbourScreenClickTest, ATouchTellsThePackageOffersWhetherTheItemIsHeldAndItsKind) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    m_Slot->SetItem_Inst(Held(501));
    m_Slot->OnClick_ItemDetail();
    using Kind = NCRMProductData::CONDITION_TYPE;
    ASSERT_TRUE(NShopPackageInven::Instance().LastCRMTrigger());
    EXPECT_EQ(NShopPackageInven::Instance().LastCRMTrigger()->kind, Kind::Touch_Item);
    // The first entry tells whether the item is held, the second is the name of its type.
    EXPECT_EQ(NShopPackageInven::Instance().LastCRMTrigger()->params,
              (std::vector<std::string>{"1", "Weapon"}));
    // This ore exists only in the slot and not in the inventory, so the report changes to "0", and
    // the type follows the ore's row.
    m_Slot->SetItem_Inst(Stored(900, kNeighbourScreenClickOre, 1));
    m_Slot->OnClick_ItemDetail();
    EXPECT_EQ(NShopPackageInven::Instance().LastCRMTrigger()->params,
              (std::vector<std::string>{"0", "Material"}));
}

TEST_F(NeighbourScreenClickTest, AMaterialClickTheSpecialComposeOrPotentialRefusesReportsNoTouch) {
    // The special compose screen is opened for all three cases, though only the first is on its
    // stage.
    eng::SceneObject::Create("Picker")->AddComponent<NSpecialComposeUseMaterialGui>();
    struct Case {
        const char* name;
        NSceneStage stage;
        bool locked;
        std::uint64_t equippedTo;
    };
    // The equipped case is left unlocked on purpose, so that the hero it belongs to is the only
    // ground for refusing it.
    const Case cases[] = {
        {"a locked special compose material", NSceneStage::SceneStage_SpecialCompose, true, 0},
        {"a locked potential material", NSceneStage::SceneStage_HeroPotential, true, 0},
        {"an equipped potential material", NSceneStage::SceneStage_HeroPotential, false, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the last report, so that a trigger found after the click could only come from
        // that click.
        NShopPackageInven::Instance().Clear();
        m_Session->SetCurrentStage(c.stage);
        const std::shared_ptr<NItemInstance> blade = Held(501);
        // Each round changes the same held blade, so both the lock and the hero are written every
        // time and nothing carries over from the case before.
        blade->SetIsLock(c.locked);
        blade->BaseInfo().card_seq = c.equippedTo;
        m_Slot->SetItem_Inst(blade);
        m_Slot->OnClick_ItemDetail();
        EXPECT_FALSE(NShopPackageInven::Instance().LastCRMTrigger());
        EXPECT_FALSE(m_Slot->Selected());
    }
}

}  // namespace
