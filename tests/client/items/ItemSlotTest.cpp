#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NItemOptDescGui.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemSetData.h"
#include "client/items/NCompareBuffObjGui.h"
#include "client/items/NUpdateItem.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/screens/NItemManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/TextFormat.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

std::shared_ptr<const NItemData> Row(NItemType type, NItemUseType use, const char* name) {
    auto row = std::make_shared<NItemData>();
    row->m_ItemIndex = 5001;
    row->m_ItemType = type;
    row->m_ItemUseType = use;
    row->m_ItemName = name;
    row->m_ItemGrade = 3;
    row->m_Price = 1200;
    return row;
}

std::shared_ptr<NItemInstance> Stack(int count) {
    auto item = std::make_shared<NItemInstance>(Row(NItemType::Material, NItemUseType::Count, "Ore"));
    item->SetItemCount(count);
    return item;
}

// A slot with its name, count, level and price labels and a selection frame.
class ItemSlotTest : public testsupport::ClientTest {
protected:
    NUpdateItemInfo* m_Slot = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        eng::SceneObject* root = eng::SceneObject::Create("Slot");
        m_Slot = root->AddComponent<NUpdateItemInfo>();
        m_Slot->m_TxName = Label("Name");
        m_Slot->TxCount = Label("Count");
        m_Slot->TxEnchant = Label("Enchant");
        m_Slot->m_TxSellPrice = Label("Price");
        m_Slot->m_objSelect = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Select", root));
    }

    eng::Ref<eng::GuiLabel> Label(const char* name) {
        return eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create(name, &m_Slot->Owner())->AddComponent<eng::GuiLabel>());
    }
};

TEST_F(ItemSlotTest, CountsAndNamesFollowTheirFormats) {
    using C = NUpdateItemInfo::CountPrintType;
    using N = NUpdateItemInfo::NamePrintType;
    struct Case {
        const char* what;
        int count;
        C countType;
        bool xmark;
        N nameType;
        bool textValue;
        const char* countText;
        const char* nameText;
    } cases[] = {
        {"one piece under more-than-one", 1, C::MoreOne, true, N::NameOnly, false, "", "Ore"},
        {"one piece always", 1, C::Always, true, N::NameCount, false, "x1", "Ore x1"},
        {"bare number", 1, C::Always, false, N::Count, false, "1", "1"},
        {"a big stack: name grouped, count not", 12500, C::MoreOne, true, N::NameOnly, true, "x12500",
         "Ore x12,500"},
        {"two lines", 3, C::Prefix, true, N::NameCountMultiLine, false, "pre", "Ore\nx3"},
    };
    for (const Case& c : cases) {
        m_Slot->m_CountType = c.countType;
        m_Slot->m_IsXmark = c.xmark;
        m_Slot->m_NameType = c.nameType;
        m_Slot->m_bTextValue = c.textValue;
        m_Slot->SetPrefixCount("pre");
        m_Slot->SetItem_Inst(Stack(c.count));
        EXPECT_EQ(m_Slot->TxCount->Text(), c.countText) << c.what;
        EXPECT_EQ(m_Slot->m_TxName->Text(), c.nameText) << c.what;
        EXPECT_EQ(m_Slot->m_TxSellPrice->Text(), "1,200") << c.what;
    }
}

TEST_F(ItemSlotTest, LevelLabelByKind) {
    struct Case {
        NItemType type;
        int enhance;
        std::string expected;
    } cases[] = {
        {NItemType::DevilCrystal, 0, "Lv 1"},
        {NItemType::DevilCrystal, 3, "Lv 4"},
        {NItemType::Weapon, 5, NUtil::Localize("Color_LightGreen") + "+5"},
        {NItemType::Weapon, 0, ""},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<NItemInstance>(Row(c.type, NItemUseType::Permanent, "Blade"));
        item->SetEnchancePoint(c.enhance);
        m_Slot->SetItem_Inst(item);
        EXPECT_EQ(m_Slot->TxEnchant->Text(), c.expected) << static_cast<int>(c.type) << " " << c.enhance;
    }
}

TEST_F(ItemSlotTest, EveryRedrawResetsSelectionAndNoItemForgetsTheRow) {
    m_Slot->SetItem_Inst(Stack(4));
    m_Slot->SetSelected(true);
    EXPECT_TRUE(m_Slot->m_objSelect->ActiveSelf());
    m_Slot->ReflashItem();
    EXPECT_FALSE(m_Slot->Selected());
    EXPECT_FALSE(m_Slot->m_objSelect->ActiveSelf());

    m_Slot->SetItem_Inst(nullptr);
    EXPECT_FALSE(m_Slot->Item_Data());
    EXPECT_EQ(m_Slot->m_TxName->Text(), "");
    EXPECT_EQ(m_Slot->TxCount->Text(), "");
}

TEST_F(ItemSlotTest, ClicksAreThrottledByTheScenesWait) {
    EXPECT_TRUE(NUpdateItemInfo::GetClickAble()) << "without a scene manager every click goes through";
    auto* manager = eng::SceneObject::Create("Manager")->AddComponent<NManagerBase>();
    NManagerBase::sm_BaseInstance = eng::Ref<NManagerBase>(manager);
    EXPECT_TRUE(NUpdateItemInfo::GetClickAble());
    EXPECT_FLOAT_EQ(manager->GlobalClickWaitTime(), 0.2f);
    EXPECT_FALSE(NUpdateItemInfo::GetClickAble()) << "a second click inside the wait";
    manager->SetGlobalClickWaitTime(0.0f);
    EXPECT_TRUE(NUpdateItemInfo::GetClickAble(0.5f));
    EXPECT_FLOAT_EQ(manager->GlobalClickWaitTime(), 0.5f);
    NManagerBase::sm_BaseInstance = eng::Ref<NManagerBase>();
}

TEST_F(ItemSlotTest, OptionLinesArePooledAcrossRedraws) {
    eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    NObjectTemplate::Register("bundle/gui/test/OptionLine.prefab", "UI", [](eng::SceneObject& root) {
        root.AddComponent<NItemOptDescGui>()->m_txItemOptDesc =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Text", &root)->AddComponent<eng::GuiLabel>());
    });
    m_Slot->m_TableOption = eng::Ref<eng::GuiTable>(
        eng::SceneObject::Create("Options", &m_Slot->Owner())->AddComponent<eng::GuiTable>());
    m_Slot->m_PrefabOption = NObjectTemplate::Find("bundle/gui/test/OptionLine.prefab");
    ASSERT_TRUE(m_Slot->m_PrefabOption);
    auto item = std::make_shared<NItemInstance>(Row(NItemType::Weapon, NItemUseType::Permanent, "Blade"));
    item->BaseInfo().buffs = std::vector<NetItemBuffInfo>{{9001}, {9002}};
    for (int redraw = 0; redraw < 3; ++redraw) {
        m_Slot->SetItem_Inst(item);
    }
    eng::testing::RunFrames(1);
    const auto lines = m_Slot->m_TableOption->Owner().GetComponentsInChildren<NItemOptDescGui>();
    ASSERT_EQ(lines.size(), 2u) << "each redraw reuses the lines it put back";
    for (const NItemOptDescGui* line : lines) {
        EXPECT_NE(line->m_txItemOptDesc->Text().find("NotExistBuff"), std::string::npos)
            << "an awakening option without its buff row says so";
    }
}

}  // namespace

namespace {

TEST_F(ItemSlotTest, SetBonusLinesFollowTheOtherOptionsOnePerBonusRow) {
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NBuffData> buffs(2);
    buffs[0].m_BuffIndex = 3103;
    buffs[1].m_BuffIndex = 3104;
    testsupport::SetTableRows(data->m_BuffDataLoad, data->m_BuffDataMap, buffs, &NBuffData::m_BuffIndex);
    NItemSetData set;
    set.m_ItemSetIndex = 7;
    // The middle bonus has no row: it is skipped but keeps its place in the order.
    set.m_SetBuffs = {3103, 9999, 3104};
    testsupport::SetTableRows(data->m_ItemSetDataLoad, data->m_ItemSetDataMap, {set},
                              &NItemSetData::m_ItemSetIndex);
    NObjectTemplate::Register("bundle/gui/test/SetLine.prefab", "UI", [](eng::SceneObject& root) {
        root.AddComponent<NItemOptDescGui>()->m_txItemOptDesc =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Text", &root)->AddComponent<eng::GuiLabel>());
    });
    m_Slot->m_TableOption = eng::Ref<eng::GuiTable>(
        eng::SceneObject::Create("Options", &m_Slot->Owner())->AddComponent<eng::GuiTable>());
    m_Slot->m_PrefabOption = NObjectTemplate::Find("bundle/gui/test/SetLine.prefab");
    // Two pieces of the set on a hero: the first bonus (two pieces) is active, the third (four) is not.
    auto row = std::make_shared<NItemData>(*Row(NItemType::Weapon, NItemUseType::Permanent, "Blade"));
    row->m_SetId = 7;
    NetCardInfo record;
    record.card_seq = 77;
    auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
    NCardTroopInven::TroopDic().TroopJoin(hero);
    std::shared_ptr<NItemInstance> worn;
    for (std::uint64_t seq : {1, 2}) {
        auto piece = std::make_shared<NItemInstance>(row);
        piece->BaseInfo().item_seq = seq;
        piece->BaseInfo().card_seq = 77;
        hero->EquipItem(piece, false);
        worn = piece;
    }
    m_Slot->SetItem_Inst(worn);
    eng::testing::RunFrames(1);
    const auto lines = m_Slot->m_TableOption->Owner().GetComponentsInChildren<NItemOptDescGui>();
    NCardTroopInven::Clear();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->m_txItemOptDesc->GetColor().a, 1.0f);
    EXPECT_EQ(lines[1]->m_txItemOptDesc->GetColor().a, 0.5f);
}

}  // namespace

namespace {

TEST_F(ItemSlotTest, TheLeanSlotHasItsOwnWealthPicturesAndKeepsTheRowWithoutAnInstance) {
    auto* slot = eng::SceneObject::Create("Lean")->AddComponent<NUpdateItem>();
    slot->SpIcon = eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("Icon")->AddComponent<eng::GuiSprite>());
    slot->TxEnchant =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Enchant")->AddComponent<eng::GuiLabel>());
    slot->TxAmplify =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Amplify")->AddComponent<eng::GuiLabel>());
    struct Case {
        NItemType type;
        const char* picture;
    };
    // Only gold, ruby, crystal and the first scales have wealth pictures here; the rest keep the row's.
    for (const Case& c : {Case{NItemType::Gold, "rewardItem_Gold"}, Case{NItemType::Crystal, "RewardCrystal"},
                          Case{NItemType::Scales, "dragonscales"}, Case{NItemType::Honor, "own"},
                          Case{NItemType::Scales2, "own"}, Case{NItemType::Weapon, "own"}}) {
        auto row = std::make_shared<NItemData>(*Row(c.type, NItemUseType::Permanent, "Thing"));
        row->m_IconSpriteName = "own";
        slot->SetItem_Data(row);
        EXPECT_EQ(slot->SpIcon->SpriteName(), c.picture) << eng::EnumName(c.type);
    }
    auto item = std::make_shared<NItemInstance>(Row(NItemType::Weapon, NItemUseType::Permanent, "Blade"));
    item->SetEnchancePoint(3);
    slot->SetItem_Inst(item);
    EXPECT_EQ(slot->TxEnchant->Text(), "+3");
    EXPECT_EQ(slot->TxAmplify->Text(), "") << "no amplify level, no text";
    slot->SetItem_Inst(nullptr);
    EXPECT_TRUE(slot->Item_Data()) << "no instance keeps the row";
    slot->ClearItemInfo();
    EXPECT_FALSE(slot->Item_Data());
}

// The item screen's slots (the grid's, a hero's equipment, the comparison's) show the item's picture on their
// own sprite, not its name alone.
TEST_F(ItemSlotTest, TheItemScenesSlotsShowTheItemsPicture) {
    struct Case {
        const char* path;
        const char* slot;  // the slot's object under the template's root; empty for the root
    };
    const Case cases[] = {
        {NConstants::NUpdateItemInfo_Path, ""},
        {NPanelItemInfoComparisonDlgGui::kPath, "Equip/ItemSlot"},
        {NItemManager::kRootGuiPath, "NPanelItemViewGui/Hero1/Weapon"},
    };
    auto row = std::make_shared<NItemData>(*Row(NItemType::Weapon, NItemUseType::Permanent, "Blade"));
    row->m_IconSpriteName = "icon_sword_01";
    for (const Case& c : cases) {
        eng::SceneObject* root = NObjectTemplate::Find(c.path)->Instantiate();
        eng::SceneObject* object = *c.slot ? root->FindChild(c.slot) : root;
        ASSERT_NE(object, nullptr) << c.path << " " << c.slot;
        auto* slot = object->GetComponent<NUpdateItemInfo>();
        ASSERT_NE(slot, nullptr) << c.path;
        slot->SetItem_Inst(std::make_shared<NItemInstance>(row));
        ASSERT_TRUE(slot->SpIcon) << c.path << ": the slot's picture is its icon";
        EXPECT_EQ(slot->SpIcon.Get(), object->GetComponent<eng::GuiSprite>()) << c.path;
        EXPECT_EQ(slot->SpIcon->SpriteName(), "icon_sword_01") << c.path;
        eng::World::DestroyImmediate(root);
    }
}

}  // namespace

// One stat line of the comparison: the values before and after, the change coloured by its direction, and the
// stat's own picture for the six resistances (the generic one otherwise).
TEST_F(ItemSlotTest, ACompareLineWritesBothValuesAndTheChangeByItsDirection) {
    const auto entry = [](NBuffType type, NBuffDescType desc, float value) {
        NBuffCompare compare;
        compare.buff = type;
        compare.desc = desc;
        (desc == NBuffDescType::Per ? compare.per : compare.val) = value;
        return compare;
    };
    const eng::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const eng::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    struct Case {
        const char* what;
        std::optional<NBuffCompare> origin;
        NBuffCompare next;
        const char* before;
        const char* after;
        const char* changeTerm;  // none: the bare change
        const char* change;
        eng::Color colour;
        const char* sprite;  // empty: the generic picture
    } cases[] = {
        {"a new stat", std::nullopt, entry(NBuffType::CriticalChance, NBuffDescType::Per, 10.0f), "0", "10",
         "BuffCompareUp", "10.00", green, ""},
        {"a lost stat", entry(NBuffType::Armor, NBuffDescType::Val, 40.0f),
         entry(NBuffType::Armor, NBuffDescType::Val, 0.0f), "40", "0", "BuffCompareDn", "40.00", red, ""},
        {"a fraction", entry(NBuffType::AD, NBuffDescType::Val, 1.5f), entry(NBuffType::AD, NBuffDescType::Val, 2.25f),
         "1.5", "2.25", "BuffCompareUp", "0.75", green, ""},
        {"no change", entry(NBuffType::AD, NBuffDescType::Val, 5.0f), entry(NBuffType::AD, NBuffDescType::Val, 5.0f),
         "5", "5", nullptr, "0", white, ""},
        {"a resistance", std::nullopt, entry(NBuffType::Resist_Fire, NBuffDescType::Val, 8.0f), "0", "8",
         "BuffCompareUp", "8.00", green, "elemental_Fire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SceneObject* root = eng::SceneObject::Create("CompareLine");
        auto* line = root->AddComponent<NCompareBuffObjGui>();
        eng::SceneObject* generic = eng::SceneObject::Create("BuffDefault", root);
        line->m_BuffDefault = eng::Ref<eng::SceneObject>(generic);
        line->m_BuffIcon =
            eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("BuffIcon", root)->AddComponent<eng::GuiSprite>());
        const auto label = [root](const char* name) {
            return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, root)->AddComponent<eng::GuiLabel>());
        };
        line->m_lbBuffName = label("lbBuffName");
        line->m_lbBefore = label("lbBefore");
        line->m_lbAfter = label("lbAfter");
        line->m_lbAdjustment = label("lbAdjustment");
        line->SetOrigin(c.origin);
        line->SetNext(c.next);
        line->UpdateGui();
        EXPECT_EQ(line->m_lbBefore->Text(), c.before);
        EXPECT_EQ(line->m_lbAfter->Text(), c.after);
        const std::string change =
            c.changeTerm ? eng::TextFormat::Format(NUtil::Localize(c.changeTerm), std::string(c.change)) : c.change;
        EXPECT_EQ(line->m_lbAdjustment->Text(), "[" + NUtil::ToRGBHex(c.colour) + "]" + change);
        EXPECT_EQ(generic->ActiveSelf(), *c.sprite == '\0');
        EXPECT_EQ(line->m_BuffIcon->Owner().ActiveSelf(), *c.sprite != '\0');
        EXPECT_EQ(line->m_BuffIcon->SpriteName(), c.sprite);
        eng::World::DestroyImmediate(root);
    }
}
