#pragma once

#include "client/data/NItemType.h"
#include "client/data/NJobType.h"
#include "client/data/NSKillInstType.h"
#include "client/model/NCardInfo.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/math/Color.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NAbilityData;
struct NCardData;
struct NCardFactorData;
struct NObjectTemplate;
struct NSkillData;

// One hero: its server record, its table row and what is derived from them (level, enhance step, rental
// period). The instance owns its record: a copy is a new hero record with its own troop and skill entries,
// so battle and preview copies never change the collection's hero.
class NCardInstance {
public:
    using PeriodType = NPeriodType;

    NCardInstance();
    explicit NCardInstance(NCardInfo baseInfo);
    // A hero named by its guid alone (a decimal sequence number); other text leaves the sequence 0.
    explicit NCardInstance(std::string cardGuid);
    explicit NCardInstance(int cardIndex);
    explicit NCardInstance(std::shared_ptr<const NCardData> cardData);
    NCardInstance(const NCardInstance& rObject);
    NCardInstance& operator=(const NCardInstance& rObject);
    NCardInstance(NCardInstance&&) noexcept = default;
    NCardInstance& operator=(NCardInstance&&) noexcept = default;
    virtual ~NCardInstance() = default;

    static NCardInstance FromNetCardInfo(const NetCardInfo& info) { return NCardInstance(NCardInfo(info)); }

    // The record and applying one: row, level, enhance step and period follow.
    const NCardInfo& BaseInfo() const { return m_NetCardInfo; }
    NCardInfo& BaseInfo() { return m_NetCardInfo; }
    void SetBaseInfo(NCardInfo baseInfo);
    // The table row; null for an index the tables do not know.
    const std::shared_ptr<const NCardData>& CardData() const { return m_CardData; }
    // The row the tables hold now for a hero index; null without a table manager or for an unknown index.
    static std::shared_ptr<const NCardData> FindCardRow(std::uint32_t cardIndex);
    void SetCardData(std::shared_ptr<const NCardData> cardData) { m_CardData = std::move(cardData); }

    // Identity.
    std::uint64_t CardSeq() const { return m_NetCardInfo.card_seq; }
    std::uint64_t Card_Seq() const { return m_NetCardInfo.card_seq; }
    void SetCard_Seq(std::uint64_t cardSeq);
    const std::string& CardGuid() const { return m_CardGuid; }
    // Takes the decimal text of a sequence number; any other text is refused (false) and changes nothing.
    bool SetCardGuid(std::string_view cardGuid);
    // The sequence number a guid names: plain decimal digits only (no sign, no blanks); nothing otherwise.
    static std::optional<std::uint64_t> ParseGuid(std::string_view guid);
    std::uint32_t CardIndex() const { return m_NetCardInfo.card_index; }
    std::uint32_t m_CardIndex() const { return m_NetCardInfo.card_index; }
    std::uint64_t Owner_Seq() const { return m_NetCardInfo.user_seq; }
    std::string Owner_Guid() const { return std::to_string(m_NetCardInfo.user_seq); }

    // Level and experience.
    int Level() const { return m_CardLevel; }
    void SetLevel(int level) { m_CardLevel = level; }
    std::int32_t m_CardExp() const { return static_cast<std::int32_t>(m_NetCardInfo.card_exp); }
    void SetCardExp(std::int32_t exp);
    // The level the record's experience reaches at its transcendence, which the experience bar measures
    // from (Level() may have been set apart from the record). Worked out again only when the grade, the
    // experience or the transcendence changed since the last time: card refreshes read it often.
    int RecordLevel() const;
    int MaxLevel() const;
    static int MaxLevelFromTranscendence(int grade);
    bool IsPossibleLevelUp() const { return Level() < MaxLevel(); }

    // Presentation; without a row: empty text, grade 0, white, None, null.
    std::string GetCardName() const;
    std::string GetCardSpriteName() const;
    std::shared_ptr<const NObjectTemplate> GetCardAtlas() const;
    std::string GetModelPath() const;
    int GetCardGrade() const;
    eng::Color GetCardGradeColor() const;
    std::string GetCardGradeNameNS() const;
    std::string GetCardDesignation() const;
    NJobType GetJobType() const;
    float GetSerchRange() const { return 100.0f; }
    std::shared_ptr<const NAbilityData> GetAbilityData() const;
    std::shared_ptr<const NCardFactorData> GetCardFactor() const;

    // Flags kept in the record.
    bool IsLock() const { return m_NetCardInfo.is_lock != 0; }
    void SetIsLock(bool value) { m_NetCardInfo.is_lock = value ? 1 : 0; }
    bool IsSendTroop() const { return m_NetCardInfo.card_guild_troop != 0; }
    void SetIsSendTroop(bool value) { m_NetCardInfo.card_guild_troop = value ? 1 : 0; }
    bool IsSendTraining() const { return m_NetCardInfo.card_guild_training != 0; }
    void SetIsSendTraining(bool value) { m_NetCardInfo.card_guild_training = value ? 1 : 0; }
    bool IsMercenary() const { return m_NetCardInfo.is_mercenary != 0; }
    void SetIsMercenary(bool value) { m_NetCardInfo.is_mercenary = value ? 1 : 0; }
    std::uint32_t CoustumeIndex() const { return m_NetCardInfo.costume_index; }
    void SetCoustumeIndex(std::uint32_t index) { m_NetCardInfo.costume_index = index; }
    bool IsRingUnLock() const;
    bool IsNecklaceUnLock() const;

    // Ownership and kind.
    bool IsMasterCard() const;
    bool IsMyCard() const;
    bool IsHighCard() const;
    bool IsMainCard() const;

    // Troop placement, through the record's troop entries.
    NTroopsNo GetTroopNo(TroopType troopType) const { return m_NetCardInfo.GetTroopNo(troopType); }
    NTroopsNo GetTroopNo(TroopType troopType, NTroopsNo troopsNo) const {
        return m_NetCardInfo.GetTroopNo(troopType, troopsNo);
    }
    // The hero's slot in that troop; 0 when it is not in it.
    std::uint8_t GetDeckSlotPos(TroopType troopType) const { return m_NetCardInfo.GetDeckSlotPos(troopType); }
    std::uint8_t GetDeckSlotPos(TroopType troopType, NTroopsNo troopsNo) const {
        return m_NetCardInfo.GetDeckSlotPos(troopType, troopsNo);
    }
    void SetTroopNo(TroopType troopType, NTroopsNo troopsNo) {
        m_NetCardInfo.SetTroopNo(troopType, troopsNo);
    }
    void SetDeckSlotPos(TroopType troopType, NTroopsNo troopsNo, std::uint8_t slot) {
        m_NetCardInfo.SetDeckSlotPos(troopType, troopsNo, slot);
    }
    bool IsEquipDeck() const;
    bool IsEquipGateDeck() const;
    // Adds the other record's placements this hero's record lacks; a record of another hero changes nothing.
    void UpdateTroopInfo(const NCardInfo& net_card);
    // A detail reply for this hero: wears the items it lacks, merges the troop placements and, when the
    // collection holds this hero, refiles it under its troops.
    void AppendNetCardInfo(const NCardInfo& cardInfo);

    // Growth values.
    std::uint32_t EnhancePoint() const { return m_NetCardInfo.card_enhance_point; }
    void SetEnhancePoint(std::uint32_t point) { m_NetCardInfo.card_enhance_point = point; }
    void SetEnchancePoint(int enhancePoint);
    void SetEnchance(int enchant) { m_CardEnhance = enchant; }
    int GetCardEnhance() const { return m_CardEnhance; }
    std::uint8_t m_CardPromotePoint() const { return m_NetCardInfo.card_promotion; }
    void SetCardPromotePoint(std::uint8_t value) { m_NetCardInfo.card_promotion = value; }
    int m_CardTranscendence() const;
    void SetCardTranscendence(int value);
    std::uint32_t SuccessorPoint() const { return m_NetCardInfo.card_heir_point; }
    void SetSuccessorPoint(std::uint32_t value) { m_NetCardInfo.card_heir_point = value; }
    std::uint32_t SuccessorLevel() const { return m_NetCardInfo.card_heir_level; }
    void SetSuccessorLevel(std::uint32_t value) {
        m_NetCardInfo.card_heir_level = static_cast<std::uint16_t>(value);
    }
    std::uint32_t PotentialTotalPoint() const { return m_NetCardInfo.potential_point; }
    void SetPotentialTotalPoint(std::uint32_t value) { m_NetCardInfo.potential_point = value; }

    // The successor level reached its top: the hero shows its successor model.
    bool IsSuccessor() const { return m_NetCardInfo.card_heir_level >= kMaxCardSuccessorLevel; }
    bool IsTrySuccessor() const;
    bool IsSuccessorLevelUp() const;
    static int NeedSuccessorPointByLevel(int level);
    int NeedSuccessorPoint() const;
    float SuccessorProgress(int addedPoints) const;
    int GiveSuccessorPoint() const;
    // The same for a hero of that grade, hero group, transcendence and level.
    static int GiveSuccessorPoint(int grade, int cardGroup, int transcendence, int level);

    bool IsExistPotential() const;
    int MaxPotentialLevel() const;
    int PotentialLevel() const;
    bool IsPossiblePotentialEnhance() const;

    std::shared_ptr<const NCardData> GetCardPromoteCardData() const;
    std::shared_ptr<const NCardData> GetCardDemoteCardData() const;

    // Guild training: the experience earned so far in the guild's training slot, at the training
    // laboratory's rate for every whole step of training time; 0 without the guild, its training laboratory
    // or this hero's training record, and for an entry date still to come.
    float GetTrainingEXP() const;
    // Minutes of training still needed to reach the level cap, in whole steps; 0 at the cap or without the
    // guild or its training laboratory. With sub_getexp_time, what the slot has already earned counts.
    double MaxLevelTrainingTime(bool sub_getexp_time) const;

    // Equipment: one item instance per item record the hero wears, in equip order, kept in step with the
    // record's equip_items.
    using EquipItems = std::vector<std::shared_ptr<NItemInstance>>;
    const EquipItems& EquipList() const { return m_EquipList; }
    // Rebuilds the instances from the record; a record without items keeps the current list.
    void BuildEquipItem();
    // Wears one item record, sharing it with the new instance; false for no record, an item already worn
    // or one whose index has no row.
    bool EquipItem(std::shared_ptr<NItemInfo> equipItem);
    // A reply's record, converted first.
    bool EquipItem(const NetItemInfo& equipItem);
    // Wears the records in order, stopping at the first refused one (false).
    bool EquipItem(const NItemInfoList& equipList);
    // Wears an item the inventory holds, with its own record; the row is not consulted. With checkEquip,
    // an item whose sequence is already worn is not worn twice.
    void EquipItem(std::shared_ptr<NItemInstance> equipItem, bool checkEquip);
    // Takes off exactly that instance and its record.
    void UnEquip(const std::shared_ptr<NItemInstance>& unEquipItem);
    void UnEquip(EquipItems unEquipList);
    // Takes off the item with that guid (its decimal sequence number); an unknown guid changes nothing.
    void UnEquip(std::string_view item_seq);
    void ClearEquipItem();
    std::shared_ptr<NItemInstance> FindEquipItem(std::uint64_t item_seq) const;
    // Text other than a decimal sequence number finds nothing.
    std::shared_ptr<NItemInstance> GetEquipItemByGuid(std::string_view guid) const;
    std::shared_ptr<NItemInstance> GetEquipItemByGuid(std::uint64_t guid) const;
    // The first worn item whose record has that item index, or whose row has that material.
    std::shared_ptr<NItemInstance> GetEquipItemByItemIndex(int itemIndex) const;
    std::shared_ptr<NItemInstance> GetEquipItemByMaterial(int mat) const;
    std::shared_ptr<NItemInstance> GetEquipItem(NItemType itemType) const;
    // The order-th (0-based) worn item of that type; null past the last.
    std::shared_ptr<NItemInstance> FindEquipItemByItemType(NItemType itemType, int order) const;
    // The equipment slot of an item type: weapon 0 to necklace 5; -1 for every other type.
    static int GetItemEquipPartIndex(NItemType eType);
    static int GetItemEquipPartIndex(const NItemInstance* itemInst);
    // An item for any job, or for this hero's job.
    bool EquipItemPermission(const NItemInstance* itemInst) const;
    static bool JobWears(NJobType itemJob, NJobType heroJob);
    // Whether a hero of that job and level may put on an item of that type and job: the equip screens ask
    // it before they send, the game server before it changes the hero.
    enum class EquipCheck { Ok, NotWearable, OtherJob, SlotLocked };
    static EquipCheck CheckEquip(NItemType itemType, NJobType itemJob, NJobType heroJob, int heroLevel);
    int GetEquipSetItemCount(int setId) const;

    // Skill slots, one per NSKillInstType below Skill_Max; a null slot holds no skill.
    using SkillSlots =
        std::array<std::shared_ptr<NSkillInstance>, static_cast<std::size_t>(NSKillInstType::Skill_Max)>;
    const SkillSlots& SkillInstList() const { return m_SkillInstList; }
    // Fresh slots from the row; with a base row (a hero turned into another hero's row), the active slots
    // keep the levels of the hero's own active skills.
    void BuildSkillInstance(const NCardData* baseCardData = nullptr);
    void UpdateSkillInstance(NSKillInstType eType, std::shared_ptr<const NSkillData> skill_data,
                             std::shared_ptr<const NItemData> item_data, const NCardSkillInfo* skill_info,
                             const NCardData* baseCardData);
    void RemoveSkillInstance(NSKillInstType eType);
    void SetSkillInfo(std::vector<NCardSkillInfo> skillInfoList);
    std::shared_ptr<NSkillInstance> GetSkillInst(NSKillInstType skillInstType) const;
    std::shared_ptr<NSkillInstance> GetSkillInst(const NSkillData* skillData) const;
    std::shared_ptr<NSkillInstance> GetSkillInst(int index) const;
    void SetSkillLevel(NSKillInstType skillInstType, std::uint8_t skillLevel);
    // The recorded level of that skill; 1 when the record has none.
    int GetSkillLevel(int skillIndex) const;

    // Rental period.
    void SetPeriodTime(const NCardInfo& baseInfo);
    void SetPeriodTime(NItemExpireType type, eng::DateTime expireDate);
    double GetPeriodTotalTimeSeconds() const { return m_PeriodTotalTimeSpan.TotalSeconds(); }
    eng::TimeSpan GetPeriodTotalTimeSpan() const { return m_PeriodTotalTimeSpan; }
    // Reading the time left at or after the expiry ends the period, in the instance and in the record.
    double GetPeriodSpareTimeSeconds();
    eng::TimeSpan GetPeriodSpareTimeSpan();
    float GetPeriodPercent();
    bool GetPeriodCheck() const;
    // A hero of a rental period, running or ended (attendance rentals too).
    static bool IsPeriodType(NItemExpireType type);
    bool GetPeriodEndCheck() const;
    bool GetPeriodPressChek() const;
    void EndPeriodType(NItemExpireType type);

    // Ordering: the natural order by card index, and the comparisons hero lists sort with (negative: p1
    // first).
    virtual int CompareTo(const NCardInstance& other) const;
    static int DefaultComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int CardIndexComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int AttackComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int MagicComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int DefenceComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int RegistComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int LifeComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int ManaComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int CriticalComparison(const NCardInstance& p1, const NCardInstance& p2);
    static int EquipItemComparison(const NCardInstance& p1, const NCardInstance& p2);

    static constexpr std::uint16_t kMaxCardSuccessorLevel = 5;

    // The filing key: the decimal text of the record's card_seq, kept in step by this class's setters.
    std::string m_CardGuid;
    // The hero's server record (BaseInfo); writing its fields directly recomputes nothing.
    NCardInfo m_NetCardInfo;

    // The new-hero mark of the hero lists, gained while the program runs.
    bool newCard = false;
    bool m_IsRingUnLockEffect = false;
    bool m_IsNecklaceUnLockEffect = false;
    // The hero's detail (skills, equipment) must be fetched again.
    bool DirtyFlag = true;
    std::string Owner_NickName;
    PeriodType m_PeriodType = PeriodType::P_NONE;
    eng::TimeSpan m_PeriodTotalTimeSpan{0};

private:
    void ApplyBaseInfo();
    void RebuildDerived();
    std::int32_t Grade() const;

    std::shared_ptr<const NCardData> m_CardData;
    EquipItems m_EquipList;
    SkillSlots m_SkillInstList;
    int m_CardLevel = -1;
    int m_CardEnhance = -1;
    // The last level worked out from the record and what it was worked out from (grade -1: none yet).
    struct RecordLevelMemo {
        int grade = -1;
        std::uint32_t exp = 0;
        std::uint8_t transcendence = 0;
        int level = 1;
    };
    mutable RecordLevelMemo m_RecordLevel;
};
