/*
 * Holds the player's own base and the bases to invade or avenge, and answers questions about them
 * from the last values stored. Owned tools and their placements are two separate lists joined by
 * tool id, and the data tables turn an id into a hero row and then a card. Request flags are
 * raised by Clear and lowered by the call that reads them. IsRevengeState selects which of the two
 * target records a lookup or an automatic start uses.
 */
#include "client/model/modes/NInvadeInven.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/model/NCardInstance.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <cmath>
#include <utility>

void NInvadeInven::Awake() {
    sm_Instance = eng::Ref<NInvadeInven>(this);
}

void NInvadeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::int64_t NInvadeInven::GetGoldOreStorageMax() const {
    return NConstantsCS::InvadeDefine::GoldOreStorageMax(m_MineEnhance);
}

std::int32_t NInvadeInven::GetGoldOreStorageMax(int enchantLevel) {
    return static_cast<std::int32_t>(NConstantsCS::InvadeDefine::GoldOreStorageMax(enchantLevel));
}

std::int32_t NInvadeInven::GetMiningCount(double enhance) {
    using D = NConstantsCS::InvadeDefine;
    if (enhance <= D::CHANGE_MINING_ENHANCE) {
        // Rounded down after the single-precision step the mine's figures take.
        return static_cast<std::int32_t>(
            std::floor(static_cast<float>(D::BASE_MINING_COUNT * (D::MINING_ENHANCE_FACTOR * enhance + 1.0))));
    }
    // Above the threshold the yield grows in a straight line: the rounded yield at the threshold
    // plus a whole step for each level beyond it. Both levels are cut to whole numbers before the
    // subtraction, so a fraction in enhance adds nothing here.
    const int changed = static_cast<int>(
        std::floor(D::BASE_MINING_COUNT * (D::MINING_ENHANCE_FACTOR * D::CHANGE_MINING_ENHANCE + 1.0)));
    return changed + static_cast<std::int32_t>(D::MINING_ENHANCE_CHANGE_FACTOR) *
                         (static_cast<int>(enhance) - static_cast<int>(D::CHANGE_MINING_ENHANCE));
}

NInvadeInven::InvadeState NInvadeInven::StateAt(const eng::DateTime& shieldTime,
                                                const eng::DateTime& invadeTime, const eng::DateTime& now) {
    // The shield is tested first, so it hides an invasion that is still recent.
    if (shieldTime >= now) {
        return InvadeState::Shield;
    }
    // An invasion on the 10th at 12:00 reads as Invade until just before 12:00 on the 13th; at
    // exactly 12:00 the state is Peace.
    if (now < invadeTime.AddDays(3)) {
        return InvadeState::Invade;
    }
    return InvadeState::Peace;
}

NInvadeInven::InvadeState NInvadeInven::State() const {
    return StateAt(m_ShieldTime, m_InvadeTime, NUtil::ServerNow());
}

const NetInvadeWeapon* NInvadeInven::FindInvadeWeapon(std::uint32_t weapon_idx) const {
    auto found = std::find_if(WeaponList.begin(), WeaponList.end(),
                              [&](const NetInvadeWeapon& weapon) { return weapon.weapon_idx == weapon_idx; });
    // The pointer leads into WeaponList and must not be kept across a change to that list.
    return found == WeaponList.end() ? nullptr : &*found;
}

std::shared_ptr<const NCardData> NInvadeInven::FindCardData(int weapon_index, int grade) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    std::shared_ptr<const NInvadeDefenceToolData> tool = data->FindInvadeDefenceToolData(weapon_index);
    if (!tool || !tool->CardData()) {
        return nullptr;
    }
    // The tool's card index leads to the group's rows, and the first one with the wanted grade
    // wins; empty entries are passed over.
    for (const std::shared_ptr<const NCardData>& row : data->FindCardGroupList(tool->m_CardIndex, true)) {
        if (row && row->m_InitGrade == grade) {
            return row;
        }
    }
    return nullptr;
}

namespace {

std::shared_ptr<NCardInstance> OwnedToolCard(const NetInvadeWeapon& weapon) {
    // Evolve counts from 0 and grades from 1: a tool with evolve 0 uses the grade 1 row, one with
    // evolve 2 the grade 3 row. Without such a row there is no card.
    std::shared_ptr<const NCardData> row =
        NInvadeInven::FindCardData(static_cast<int>(weapon.weapon_idx), weapon.evolve + 1);
    if (!row) {
        return nullptr;
    }
    auto card = std::make_shared<NCardInstance>(row);
    card->SetLevel(weapon.lv);
    card->SetEnchance(weapon.enhance);
    card->SetCardTranscendence(weapon.evolve);
    return card;
}

}  // namespace

std::shared_ptr<NCardInstance> NInvadeInven::CreateDefenceToolCardInstance(std::uint32_t weapon_idx) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NetInvadeWeapon* weapon = FindInvadeWeapon(weapon_idx);
    // The table is searched by int, so an id above the largest int is refused before the cast
    // could make it negative.
    if (!data || !weapon || weapon_idx > 0x7fffffffu ||
        !data->FindInvadeDefenceToolData(static_cast<int>(weapon_idx))) {
        return nullptr;
    }
    return OwnedToolCard(*weapon);
}

std::shared_ptr<NCardInstance> NInvadeInven::CreateDefenceToolCardInstance(int troopsNo, int slot) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    for (const NetInvadeWeaponTroop& placed : WeaponTroopList) {
        if (placed.troop_num != troopsNo || placed.troop_slot != slot) {
            continue;
        }
        // A tool the table doesn't know ends the search at once. A known tool that is not owned,
        // or has no row for its grade, lets the loop go on to a later entry for the same slot.
        if (placed.weapon_idx > 0x7fffffffu ||
            !data->FindInvadeDefenceToolData(static_cast<int>(placed.weapon_idx))) {
            return nullptr;
        }
        if (const NetInvadeWeapon* weapon = FindInvadeWeapon(placed.weapon_idx)) {
            if (std::shared_ptr<NCardInstance> card = OwnedToolCard(*weapon)) {
                return card;
            }
        }
    }
    return nullptr;
}

int NInvadeInven::GetSlotDefenceTool(int slot, int troopsNo) const {
    for (const NetInvadeWeaponTroop& placed : WeaponTroopList) {
        if (placed.troop_num == troopsNo && placed.troop_slot == slot) {
            return static_cast<int>(placed.weapon_idx);
        }
    }
    return 0;
}

std::uint8_t NInvadeInven::GetDefenceToolDeckSlot(int defenceToolIndex, int troopsNo) const {
    // Cast to unsigned, -1 would become 4294967295 and could be compared with real ids, so
    // negative ids stop here.
    if (defenceToolIndex < 0) {
        return 0;
    }
    for (const NetInvadeWeaponTroop& placed : WeaponTroopList) {
        if (placed.troop_num == troopsNo && placed.weapon_idx == static_cast<std::uint32_t>(defenceToolIndex)) {
            return placed.troop_slot;
        }
    }
    return 0;
}

std::uint8_t NInvadeInven::GetDefenceToolDeckSlotByGroup(int defenceToolGroup, int troopsNo) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return 0;
    }
    for (const NetInvadeWeaponTroop& placed : WeaponTroopList) {
        if (placed.troop_num != troopsNo || placed.weapon_idx > 0x7fffffffu) {
            continue;
        }
        // The group is not part of the placement, so each tool in the troop is looked up; one
        // without a table row is skipped.
        std::shared_ptr<const NInvadeDefenceToolData> tool =
            data->FindInvadeDefenceToolData(static_cast<int>(placed.weapon_idx));
        if (tool && tool->CardGroup() == defenceToolGroup) {
            return placed.troop_slot;
        }
    }
    return 0;
}

std::vector<NetInvadeWeapon> NInvadeInven::DefaultWeapons() {
    std::vector<NetInvadeWeapon> weapons;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return weapons;
    }
    for (const auto& [index, tool] : data->InvadeDefenceToolDataMap()) {
        // Rows without a tool or a hero card give no weapon.
        std::shared_ptr<const NCardData> card = tool ? tool->CardData() : nullptr;
        if (card && card->m_InitGrade == 1) {
            weapons.push_back({static_cast<std::uint32_t>(tool->m_Index), 1, 0, 0});
        }
    }
    return weapons;
}

bool NInvadeInven::PacketInvadeInfo() {
    // Reading the flag also lowers it: a second call returns false until something raises it
    // again, so a caller that gets true has to act on it.
    return std::exchange(m_DirtyFlag, false);
}

bool NInvadeInven::PacketInvadeBattleLogList() {
    return std::exchange(m_DirtyFlag_Log, false);
}

void NInvadeInven::ApplyHistoryList(const std::vector<std::optional<NetInvadeHistory>>& entries) {
    std::vector<NetInvadeHistory> sorted;
    sorted.reserve(entries.size());
    for (const auto& entry : entries) {
        if (entry) {
            sorted.push_back(*entry);
        }
    }
    // Stable sorting keeps entries with equal times in the order they arrived.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const NetInvadeHistory& a, const NetInvadeHistory& b) { return a.reg_dt > b.reg_dt; });
    InvadeHistoryList = std::move(sorted);
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kInvadeInvenStore{9, "NInvadeInven",
                                                    &NSessionStores::ClearInstance<NInvadeInven>};
NInvadeInfoInstance& NInvadeInven::TargetOf(bool revenge) {
    // A reference to the member itself, so that a record made here is stored in the store and
    // found by later calls.
    std::shared_ptr<NInvadeInfoInstance>& target = revenge ? InvadeRevengeInfo : InvadeTargetInfo;
    if (!target) {
        target = std::make_shared<NInvadeInfoInstance>();
    }
    return *target;
}

void NInvadeInven::Clear() {
    m_DirtyFlag = true;
    m_DirtyFlag_Log = true;
    m_DirtyFlag_Deck = true;
    ListRankInfo.clear();
    ListBattleLog.clear();
    NetRevenge = NetInvadeHistory();
    InvadeTargetInfo.reset();
    InvadeRevengeInfo.reset();
    IsRevengeState = false;
    m_Invade_cnt = 0;
    m_Invaded_cnt = 0;
    m_Invade_state = 0;
    m_Gold_Ore = 0;
    m_InvadeTime = eng::DateTime();
    m_ShieldTime = eng::DateTime();
    m_NextGatheringTime = eng::DateTime();
    m_TotalGatherGoldOreCount = 0;
    // Back to the member's initial level, which is 1 and not 0.
    m_MineEnhance = 1;
    m_Lp = 0;
    m_MiningCount = 0;
    m_SearchCount = 0;
    WeaponList.clear();
    WeaponTroopList.clear();
    InvadeHistoryList.clear();
}

NInvadeInfoInstance* NInvadeInven::FindInvadeInfo() const {
    // Unlike TargetOf, this makes no record. The store keeps ownership, so the pointer is good
    // only while the chosen member still holds that record.
    return (IsRevengeState ? InvadeRevengeInfo : InvadeTargetInfo).get();
}

int NInvadeInven::GetInvadeProgress(bool enemyAllDown) {
    if (enemyAllDown) {
        return 100;
    }
    const std::optional<NEnemySideTally> enemy = sm_EnemySideQuery ? sm_EnemySideQuery() : std::nullopt;
    if (!enemy) {
        return 0;
    }
    // Wave index 1 with 7 kills gives 30 + 14 = 44; wave index 3 with 8 kills gives 106, which is
    // cut to 100. The wider type keeps the sum from overflowing before the clamp.
    const long long progress =
        static_cast<long long>(enemy->m_WaveIndex) * 30 + static_cast<long long>(enemy->m_DeckTotalKill) * 2;
    return static_cast<int>(std::clamp(progress, 0LL, 100LL));
}

void NInvadeInven::SetDefenceToolDeckSlot(int defenceToolIndex, std::uint8_t troopsNo, std::uint8_t slot) {
    SetDefenceToolDeckSlot(WeaponTroopList, defenceToolIndex, troopsNo, slot);
}

void NInvadeInven::SetDefenceToolDeckSlot(std::vector<NetInvadeWeaponTroop>& placed, int defenceToolIndex,
                                          std::uint8_t troopsNo, std::uint8_t slot) {
    // With no tool named, the troop and slot alone decide what is removed; an already empty slot
    // leaves the list as it was.
    if (defenceToolIndex < 1) {
        std::erase_if(placed, [&](const NetInvadeWeaponTroop& entry) {
            return entry.troop_num == troopsNo && entry.troop_slot == slot;
        });
        return;
    }
    const auto tool = static_cast<std::uint32_t>(defenceToolIndex);
    // The entry is found by troop and slot, and only its tool id is replaced, so repeated calls
    // don't pile up entries for one slot.
    if (slot != 0) {
        auto held = std::find_if(placed.begin(), placed.end(), [&](const NetInvadeWeaponTroop& entry) {
            return entry.troop_num == troopsNo && entry.troop_slot == slot;
        });
        if (held == placed.end()) {
            placed.push_back({tool, troopsNo, slot});
        } else {
            held->weapon_idx = tool;
        }
        return;
    }
    // Slot 0 means removal, so here the entry is found by tool id instead; a tool that isn't
    // placed in this troop changes nothing.
    auto holding = std::find_if(placed.begin(), placed.end(), [&](const NetInvadeWeaponTroop& entry) {
        return entry.troop_num == troopsNo && entry.weapon_idx == tool;
    });
    if (holding != placed.end()) {
        placed.erase(holding);
    }
}

void NInvadeInven::AutoInvadeStart(bool auto_start) {
    if (!auto_start) {
        return;
    }
    const NInvadeInfoInstance* target = IsRevengeState ? InvadeRevengeInfo.get() : InvadeTargetInfo.get();
    // A record may exist without a nickname, for instance after its Clear, and counts as no target
    // here.
    if (!target || !target->ExistMatchInfo()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Invade_NeedFindMatch"), nullptr, "");
        return;
    }
    IsRevengeState = false;
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartInvadeGame();
    }
}
