#pragma once

#include "client/data/NItemData.h"
#include "client/model/items/NItemInfo.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>

// One item: its server record, its table row (null when the tables do not know its index) and the levels
// derived from both. An item made from a row alone (previews, rewards) has a default record whose sequence
// the caller sets when the item is owned.
class NItemInstance {
public:
    using PeriodType = NPeriodType;

    // An item over a new default record.
    NItemInstance();
    // Keeps the record itself (a hero's worn list holds the same record); no record means a default one.
    explicit NItemInstance(std::shared_ptr<NItemInfo> baseInfo);
    explicit NItemInstance(std::shared_ptr<const NItemData> itemData);
    // A copy owns a copy of the record; the row stays shared and the new mark starts cleared.
    NItemInstance(const NItemInstance& itemInst);
    NItemInstance& operator=(const NItemInstance& itemInst);
    NItemInstance(NItemInstance&&) = default;
    NItemInstance& operator=(NItemInstance&&) = default;
    ~NItemInstance() = default;

    // The row; shared with the tables, never changed here.
    std::shared_ptr<const NItemData> m_ItemData;
    const std::shared_ptr<const NItemData>& ItemData() const { return m_ItemData; }

    NItemInfo& BaseInfo() { return *m_ItemBaseInfo; }
    const NItemInfo& BaseInfo() const { return *m_ItemBaseInfo; }
    // The record as shared, for lists that must hold the very record of this item.
    const std::shared_ptr<NItemInfo>& BaseInfoRecord() const { return m_ItemBaseInfo; }

    std::uint64_t ItemSeq() const { return m_ItemBaseInfo->item_seq; }
    // The decimal text of the sequence: the key screens and requests use for an item.
    std::string ItemGuid() const { return std::to_string(m_ItemBaseInfo->item_seq); }
    int ItemCount() const;
    // A negative count is refused and stores nothing.
    void SetItemCount(int count);
    // The hero group a charm is bound to; 0 for none.
    std::uint32_t ExclusiveCard() const { return m_ItemBaseInfo->exclusive_card; }
    void SetExclusiveCard(std::uint32_t card) { m_ItemBaseInfo->exclusive_card = card; }
    // Locked by the player: kept out of sales and of material choices that exclude locked items.
    bool IsLock() const { return m_ItemBaseInfo->is_lock != 0; }
    void SetIsLock(bool locked) { m_ItemBaseInfo->is_lock = locked ? 1 : 0; }
    std::uint32_t EnhancePoint() const { return m_ItemBaseInfo->item_enhance_point; }
    // The client's own mark on items newly gained.
    bool newItem() const { return m_NewItem; }
    void SetNewItem(bool isNew) { m_NewItem = isNew; }

    // The item has a period (running or over); an attendance item not yet in use has none.
    bool GetPeriodCheck() const;
    // The item's period is over.
    bool GetPeriodEndCheck() const;
    // Seconds left of a running period by the server's clock; 0 for a period that is not running or is out,
    // and a period found out here ends (its record's kind becomes the ended one).
    double GetPeriodSpareTimeSeconds() const;
    PeriodType GetPeriodType() const { return m_PeriodType; }
    // The length of the running period, as the record gave it when the item was made.
    double GetPeriodTotalTimeSeconds() const { return m_PeriodTotalTimeSpan.TotalSeconds(); }
    eng::TimeSpan GetPeriodTotalTimeSpan() const { return m_PeriodTotalTimeSpan; }
    // The id of the item's row; 0 without a row.
    int ItemIndex() const { return m_ItemData ? m_ItemData->m_ItemIndex : 0; }
    // The grade of the item's row; 0 without a row.
    std::uint8_t GetItemGrade() const { return m_ItemData ? m_ItemData->m_ItemGrade : 0; }
    // The enhance level of the record's points; a devil crystal's points give its skill level instead.
    int GetItemEnhance() const { return m_Enhance; }
    int GetItemAmplify() const { return m_Amplify; }
    // Stores a reply's enhance points and the level they give at that grade.
    void SetEnchancePoint(int grade, int enhancePoint);

    // The display name of the item's row; empty without a row.
    std::string GetItemName() const;
    // The kind of the item's row; None without a row.
    NItemType GetItemType() const { return m_ItemData ? m_ItemData->m_ItemType : NItemType::None; }
    // The material key of the item's row; 0 without a row.
    int GetMaterial() const { return m_ItemData ? m_ItemData->m_MaterialKey : 0; }

    // Buff list, event forwarding, enable states and equipment buffs.
    // The item id of the charm fitted to the item; 0 for none.
    std::uint32_t CharmItemIdx() const { return m_ItemBaseInfo->charm_item_index; }
    // The rolled amplification as a fraction: hundredths of the stored value, a negative roll read by its
    // size.
    float GetRandAmp() const;
    // Sets the derived enhance level itself (a copy whose level moves into its skill's level).
    void SetEnchancePoint(int enhance) { m_Enhance = enhance; }

    // The hero wearing the item; 0 and empty text when it is not worn.
    std::uint64_t m_EquipCardSeq() const { return m_ItemBaseInfo->card_seq; }
    std::string m_EquipCardGuid() const;
    // The record's own item index; 0 for an index beyond the signed range (which names no row either).
    int m_ItemIndex() const;
    std::uint32_t AmpPoint() const { return m_ItemBaseInfo->item_amp_point; }
    // The number of option lines.
    int AwakenCount() const;
    // An amplify reset has something to take back: an amplify point or an option line. The awaken panel
    // offers the reset by it, the game server refuses the reset without it.
    static bool HasAmplifyToReset(std::uint32_t ampPoint,
                                  const std::optional<std::vector<NetItemBuffInfo>>& buffs);
    NItemGroup GetItemGroup() const { return m_ItemData ? m_ItemData->m_ItemGroup : NItemGroup::None; }
    float GetEnhanceAmp() const { return m_ItemData ? m_ItemData->m_EnhanceAmp : 1.0f; }
    // Sale prices in 64 bits, so a large stack of a dear item cannot wrap.
    std::int64_t GetSellPrice(int cnt) const;
    std::int64_t GetTotalSellPrice() const;
    std::string GetItemSpriteName() const { return m_ItemData ? m_ItemData->GetItemSpriteName() : ""; }
    NItemUseType GetItemUseType() const {
        return m_ItemData ? m_ItemData->m_ItemUseType : NItemUseType::None;
    }

    // Kinds by the row's type; all false without a row.
    bool IsEquipmentItem() const { return m_ItemData && m_ItemData->IsEquipmentItem(); }
    bool IsRuneItem() const { return m_ItemData && m_ItemData->IsRuneItem(); }
    bool IsDevilCrystal() const { return GetItemType() == NItemType::DevilCrystal; }
    bool IsEnhanceMaterial() const { return GetItemType() == NItemType::MaterialEnhance; }
    bool IsMaterial() const { return m_ItemData && m_ItemData->IsMaterial(); }
    // Draws the player opens at once; choice boxes are not among them.
    bool IsLottery() const;
    bool IsWealthItem() const { return m_ItemData && m_ItemData->IsWealthItem(); }
    bool IsInvenExtend() const { return GetItemType() == NItemType::InvenBox; }
    bool IsInformationBox() const { return GetItemType() == NItemType::FormationBox; }
    bool IsAccountExpItem() const { return GetItemType() == NItemType::AccountExpItem; }
    bool IsRebornTicket() const { return GetItemType() == NItemType::RebornTicket; }
    // Stackable: its count is a number of pieces.
    bool IsCountItem() const;
    bool IsDecompositionItem() const { return m_ItemData && m_ItemData->IsDecompositionItem(); }

    // Stores an amplify level's points (one byte) and the level those stored points give.
    void SetAmplifyPoint(int amplifyPoint);

    // A period a reply granted or changed: it starts now by the server's clock.
    void SetPeriodTime(NItemExpireType type, eng::DateTime expireDate);
    // The record's running period marked over; the period state is left as it was.
    void EndPeriodType(NItemExpireType type);
    // Seconds left as a span; reading it may end the period, as the seconds do.
    eng::TimeSpan GetPeriodSpareTimeSpan() const;
    // The elapsed share of the period: 0 without one, 1 once over; a period of no length is over at once.
    float GetPeriodPercent() const;

private:
    // A devil crystal's points give its skill level; every other item's its enhance level.
    int EnhanceOf(int grade, std::uint32_t enhancePoint) const;
    void Derive();
    void SetPeriodTime(const NItemInfo& record);
    // Ends a running period that the server clock has passed; the first query that sees it does so.
    void EndPeriodIfOver(double remaining) const;

    std::shared_ptr<NItemInfo> m_ItemBaseInfo;
    int m_Enhance = 0;
    int m_Amplify = 0;
    bool m_NewItem = false;
    // Reading the remaining time may find the period over, even through a read-only view of the item.
    mutable PeriodType m_PeriodType = PeriodType::P_NONE;
    eng::TimeSpan m_PeriodTotalTimeSpan;
};
