/*
 * Keeps the player's guild state and each guild record seen so far, keyed by guild number. Server
 * records enter through Push_GuildInfo, and MyGuildInst picks the player's own guild from that
 * map, which the name, level, grade and master queries build on. When that record is absent, some
 * queries fall back to values stored directly here, such as the last name, level and grade. Clear
 * leaves the guild and raises the dirty marks so data is asked again, while InfoClear drops only
 * the fetched data.
 */
#include "client/model/guild/NGuildInven.h"
#include "client/base/NUtil.h"

#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <limits>

void NGuildInven::Awake() {
    sm_Instance = eng::Ref<NGuildInven>(this);
}

void NGuildInven::OnDestroy() {
    // Only the registered store removes itself; if another one woke later and took its place,
    // destroying this one must not unregister it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The user store is required although it is not read here: IsMaster uses a non-null result as
// proof that it can dereference it. The map owns the returned object, so the pointer must not be
// kept across InfoClear.
NGuildInstance* NGuildInven::MyGuildInst() const {
    if (!ExistGuild() || !NUserInstance::sm_Instance) {
        return nullptr;
    }
    // Belonging to a guild does not guarantee a record: until one is pushed under m_GuildSeq, the
    // result is null and callers need their fallback.
    auto found = _GuildInsts.find(m_GuildSeq);
    return found == _GuildInsts.end() ? nullptr : found->second.get();
}

const NetGuildMemberInfo* NGuildInven::Find_GuildMember(std::uint64_t userSeq) const {
    const auto findIn = [userSeq](const NGuildInstance* guild) -> const NetGuildMemberInfo* {
        if (!guild) {
            return nullptr;
        }
        const auto& members = guild->m_MemberList;
        const auto found =
            std::find_if(members.begin(), members.end(),
                         [userSeq](const NetGuildMemberInfo& m) { return m.user_seq == userSeq; });
        return found == members.end() ? nullptr : &*found;
    };
    // The own guild is searched first, so its entry wins when another guild's list also names the
    // same user. The pointer refers into that member list and lasts only until the list changes.
    if (const NetGuildMemberInfo* member = findIn(MyGuildInst())) {
        return member;
    }
    for (const auto& [seq, guild] : _GuildInsts) {
        if (const NetGuildMemberInfo* member = findIn(guild.get())) {
            return member;
        }
    }
    return nullptr;
}

bool NGuildInven::IsMaster() const {
    // Nicknames can be changed and repeated; the user number cannot.
    if (!MyGuildInst()) {
        return false;
    }
    // The member list decides when it names a master; before it has arrived, the player's own
    // stored grade answers instead.
    if (const NetGuildMemberInfo* master = GetMaster()) {
        return master->user_seq == NUserInstance::sm_Instance->UserSeq();
    }
    return m_GuildGrade == NGuildGrade::Master;
}

int NGuildInven::GetStorageSpace(const NItemInstance* item) const {
    if (!item) {
        return 0;
    }
    // More stacks than the storage's slots (the server's word) leave no room rather than a debt.
    const std::int64_t freeSlots =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(NConstantsCS::GuildInven::MAX_INVEN_SLOT) -
                                      static_cast<std::int64_t>(m_StorageItemMap.size()));
    // Items that do not stack, or have no table row or no positive stack limit, need a slot each,
    // so the free slots are the answer.
    const std::int64_t stack = item->ItemData() ? item->ItemData()->m_ItemCountMax : 0;
    if (!item->IsCountItem() || stack <= 0) {
        return static_cast<int>(freeSlots);
    }
    // Free slots take full stacks and matching stored stacks take what they lack. With 3 free
    // slots, a limit of 100 and stored stacks of 40 and 100, the room is 300 + 60 + 0 = 360. A
    // stored stack of 120 adds 0 rather than taking 20 away.
    std::int64_t room = freeSlots * stack;
    for (const std::shared_ptr<NItemInstance>& stored : m_StorageItemMap) {
        if (stored && stored->ItemIndex() == item->ItemIndex()) {
            room +=
                std::clamp<std::int64_t>(stack - static_cast<std::int64_t>(stored->ItemCount()), 0, stack);
        }
    }
    // The sum is kept in 64 bits and capped here, because a large stack limit times the free slots
    // could exceed an int.
    return static_cast<int>(std::min<std::int64_t>(room, std::numeric_limits<int>::max()));
}

// Returns shared ownership, so the caller's guild object stays alive even if InfoClear empties the
// map meanwhile.
std::shared_ptr<NGuildInstance> NGuildInven::Find_GuildInst(std::uint64_t guildSeq) const {
    auto found = _GuildInsts.find(guildSeq);
    return found == _GuildInsts.end() ? nullptr : found->second;
}

const NetGuildLabInfo* NGuildInven::FindGuildLabinfo(NGuildLaboratory guildTechType) const {
    auto found = std::ranges::find(m_GuildLabInfo, guildTechType, &NetGuildLabInfo::labType);
    return found == m_GuildLabInfo.end() ? nullptr : &*found;
}

const NetGuildTrainingInfo* NGuildInven::FindGuildTraininfo(std::uint64_t cardSeq) const {
    auto found = std::ranges::find(m_TrainingInfoList, cardSeq, &NetGuildTrainingInfo::cardSeq);
    return found == m_TrainingInfoList.end() ? nullptr : &*found;
}

// Each level adds a fixed share of the base, and level 0 gives the base itself. If the base were
// 10 and the multiplier 0.5, level 3 would give 10 + 3 * 5 = 25.
float NGuildInven::GetLabAbility_Training_ExpPerTime(std::uint16_t level) {
    using Lab = NConstantsCS::GuildLaboratory;
    return Lab::ABILITY_TRAINING_EXP_BASE +
           static_cast<float>(level) * (Lab::ABILITY_TRAINING_EXP_BASE * Lab::ABILITY_TRAINING_EXP_MUL);
}

// The session reset empties this store for the next account: leaving a guild keeps its name and level,
// another account must not.
static void ResetGuildInvenForNextAccount() {
    if (NGuildInven* store = NGuildInven::sm_Instance.Get()) {
        store->Clear();
        store->m_GuildName.clear();
        store->SetGuildLevel(1);
    }
}
static const NSessionStores::Join kGuildInvenStore{4, "NGuildInven", &ResetGuildInvenForNextAccount};

namespace {

// Pads 7 to "07" and leaves 12 or 123 as they are. A negative value would come out as "0-5", so
// callers pass zero or more.
std::string TwoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

// The two kinds of flag move in opposite directions: the m_Dirty_ marks go up so the data is asked
// again, while the membership and reward notices go down. The data already held stays until
// InfoClear.
void NGuildInven::DirtyClear() {
    m_Dirty_MemberNotify = true;
    m_Dirty_GuildCastleInfo = true;
    m_Dirty_EnemyGuildCastleInfo = true;
    m_Dirty_GuildWarInfo = true;
    m_Dirty_SubMasterPermission = true;
    m_Dirty_GuildSendTroopsList = true;
    m_Dirty_GuildLabTechInfo = true;
    m_Dirty_GuildLabSkillInfo = true;
    m_Dirty_GuildTrainingInfo = true;
    m_Dirty_GuildWarSimpleInfo = true;
    m_Dirty_Recommends = true;
    m_Dirty_GuildJoinReqList = true;
    m_Dirty_GuildJoinReqRecvList = true;
    m_IsGuildNewMember = false;
    m_IsGuildReqMember = false;
    m_Dirty_GuildMyInfoUpdate = true;
    m_Dirty_GuildGoldInfoUpdate = true;
    m_Dirty_GuildRewardInfo = true;
    m_Dirty_Attend = true;
    m_IsAttendReward = false;
    m_IsContributivenessReward = false;
    m_IsTaxReward = false;
    m_Dirty_MyGuildTroopFormationInfo = true;
    m_Dirty_ContributivenessRank = true;
    m_Dirty_GuildWarHistory = true;
    m_Dirty_StorageInven = true;
}

// The stored name and level are left alone, so GuildName and GuildLevel still answer with the last
// guild's values after leaving; the session reset clears them separately.
void NGuildInven::Clear() {
    m_GuildSeq = 0;
    m_GuildGrade = NGuildGrade::Normal;
    m_GuildWarInst.reset();
    DirtyClear();
    // The permissions belong to the guild just left: a later guild's sub-master must not inherit them.
    m_GuildPermission.reset();
    InfoClear();
}

// m_GuildSeq is kept, so after this call alone the player still belongs to the guild, but
// MyGuildInst returns null until its record is pushed again.
void NGuildInven::InfoClear() {
    _Requests.clear();
    _RequestRecvs.clear();
    _Recommends.clear();
    _GuildInsts.clear();
    SearchInfo = 0;
    _SendTroops.clear();
    _MySendTroops.clear();
    _SendTroopSeqs.clear();
    _RankList.clear();
    m_RankPageInFlight = false;
    // An existing history list is emptied rather than removed, so it remains present with no
    // entries.
    if (m_GuildHistoryList) {
        m_GuildHistoryList->clear();
    }
    m_GuildLabInfo.clear();
    GuildSkillInfo.clear();
    m_TrainingInfoList.clear();
    m_StorageItemMap.clear();
}

// Reading also refreshes the stored level, so the last level seen remains available once the guild
// record is gone. Both the refresh and SetGuildLevel clamp to 1 and the maximum, so a level of 0
// becomes 1.
int NGuildInven::GuildLevel() const {
    if (const NGuildInstance* guild = MyGuildInst()) {
        m_GuildLevel =
            std::clamp(guild->Level(), 1, static_cast<int>(NConstantsCS::Restriction::MaxGuildLevel));
    }
    return m_GuildLevel;
}

void NGuildInven::SetGuildLevel(int level) {
    m_GuildLevel = std::clamp(level, 1, static_cast<int>(NConstantsCS::Restriction::MaxGuildLevel));
}

std::string NGuildInven::GuildName() const {
    const NGuildInstance* guild = MyGuildInst();
    return guild ? guild->BaseInfo().guild_name : m_GuildName;
}

// The permissions are created with their defaults on first use, so callers always get an object.
// Clear destroys it, so the reference must not be held across a guild change.
NetGuildPermission& NGuildInven::GuildPermission() {
    if (!m_GuildPermission) {
        m_GuildPermission.emplace();
    }
    return *m_GuildPermission;
}

// The stored grade decides, not the member list. A master passes for every value, None included; a
// sub-master needs the matching permission, and None or an unknown value fails; other grades are
// refused before permissions are looked at. The method is not const because asking may create the
// permissions.
bool NGuildInven::HaveAuthority(NGuildAuthority authority) {
    if (m_GuildGrade == NGuildGrade::Master) {
        return true;
    }
    if (m_GuildGrade != NGuildGrade::SubMaster) {
        return false;
    }
    const NetGuildPermission& permission = GuildPermission();
    switch (authority) {
        case NGuildAuthority::Deportation:
            return permission.deportation;
        case NGuildAuthority::Join:
            return permission.join;
        case NGuildAuthority::Laboratory:
            return permission.laboratory;
        case NGuildAuthority::Notice:
            return permission.notice;
        case NGuildAuthority::JoinCondition:
            return permission.joincondition;
        case NGuildAuthority::SendTroop:
            return permission.sendtroop;
        case NGuildAuthority::Dungeon:
            return permission.dungeon;
        case NGuildAuthority::Gold:
            return permission.gold;
        default:
            return false;
    }
}

// m_NewSkill is a count, unlike the other flags, so one new skill is enough to light the notice.
bool NGuildInven::IsLobbyNew() const {
    return m_IsAttendReward || m_IsContributivenessReward || m_IsTaxReward || m_NewTraining ||
           m_IsGuildReqMember || m_NewSkill > 0;
}

void NGuildInven::Push_GuildInfo(const NetGuildInfo& net) {
    auto found = _GuildInsts.find(net.guild_seq);
    if (found != _GuildInsts.end() && found->second) {
        // The record is overwritten inside the existing object, so code sharing that guild sees
        // the new values and pointers to its base record remain valid.
        found->second->BaseInfo() = net;
        return;
    }
    _GuildInsts[net.guild_seq] = std::make_shared<NGuildInstance>(net);
}

void NGuildInven::Push_GuildInfo(const std::vector<NetGuildInfo>& nets) {
    // When a guild appears twice in the list, the later record wins.
    for (const NetGuildInfo& net : nets) {
        Push_GuildInfo(net);
    }
}

std::shared_ptr<NGuildInstance> NGuildInven::Push_GuildInst(std::uint64_t guildSeq,
                                                            const std::string& guildName) {
    if (guildSeq == 0) {
        return nullptr;
    }
    // A guild already held is returned as it is, and the given name is ignored; the name only
    // fills the bare record made for an unseen guild.
    if (auto held = Find_GuildInst(guildSeq)) {
        return held;
    }
    NetGuildInfo bare;
    bare.guild_seq = guildSeq;
    bare.guild_name = guildName;
    Push_GuildInfo(bare);
    return Find_GuildInst(guildSeq);
}

const NetGuildInfo* NGuildInven::Find_NetGuildInfo(std::uint64_t guildSeq) const {
    auto found = _GuildInsts.find(guildSeq);
    return found == _GuildInsts.end() || !found->second ? nullptr : &found->second->BaseInfo();
}

NGuildGrade NGuildInven::GetGuildGrade(std::uint64_t userSeq) const {
    const NGuildInstance* guild = MyGuildInst();
    return guild ? guild->GetGuildGrade(userSeq) : NGuildGrade::Normal;
}

// Returns the first member with the Master grade, or null while the list is empty or the guild has
// no record, in which case GetMasterUserSeq gives 0.
const NetGuildMemberInfo* NGuildInven::GetMaster() const {
    const NGuildInstance* guild = MyGuildInst();
    if (!guild) {
        return nullptr;
    }
    auto found =
        std::ranges::find(guild->m_MemberList, NGuildGrade::Master, &NetGuildMemberInfo::guild_member_grade);
    return found == guild->m_MemberList.end() ? nullptr : &*found;
}

std::uint64_t NGuildInven::GetMasterUserSeq() const {
    const NetGuildMemberInfo* master = GetMaster();
    return master ? master->user_seq : 0;
}

// Only the member list changes; m_GuildGrade is separate, so a change to the player's own grade
// must be stored there too. A handover needs a call for each of the two members, or GetMaster
// picks whichever master comes first.
void NGuildInven::UpdateChangeGuildGrade(std::uint64_t userSeq, NGuildGrade grade) {
    NGuildInstance* guild = MyGuildInst();
    if (!guild) {
        return;
    }
    for (NetGuildMemberInfo& member : guild->m_MemberList) {
        if (member.user_seq == userSeq) {
            member.guild_member_grade = grade;
        }
    }
}

bool NGuildInven::IsGuildEnableTime() const {
    // MinValue marks a bound that has not been set, so without both bounds the window counts as
    // closed. Both ends are inclusive.
    if (WarEnableStart == eng::DateTime::MinValue() || WarEnableEnd == eng::DateTime::MinValue()) {
        return false;
    }
    const eng::DateTime now = NUtil::ServerNow();
    return WarEnableStart <= now && WarEnableEnd >= now;
}

std::string NGuildInven::GetGuildEnableTimeString() const {
    if (WarEnableStart == eng::DateTime::MinValue() || WarEnableEnd == eng::DateTime::MinValue()) {
        return {};
    }
    const eng::DateTime now = NUtil::ServerNow();
    // Inside the window this counts down to its end, otherwise to its start: 1 hour, 5 minutes and
    // 9 seconds left shows "01:05:09". IsGuildEnableTime reads the clock again, so at the very end
    // the two readings may fall on different sides.
    eng::TimeSpan span = IsGuildEnableTime() ? WarEnableEnd - now : WarEnableStart - now;
    // Past the window and before the next castle answer moves it the span is negative: show zero.
    if (span.Ticks() < 0) {
        span = eng::TimeSpan();
    }
    return TwoDigits(span.Hours()) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

std::string NGuildInven::GetGuildMarkFrame(int idx) {
    using Setting = NConstantsCS::GuildSetting;
    return Setting::MarkSpriteName(Setting::GuildMarkFramePrefix, idx);
}

std::string NGuildInven::GetGuildMarkSymbol(int idx) {
    using Setting = NConstantsCS::GuildSetting;
    return Setting::MarkSpriteName(Setting::GuildMarkSymbolPrefix, idx);
}

int NGuildInven::FindGuildMarkIndex(std::string_view strName) {
    using Setting = NConstantsCS::GuildSetting;
    // The layers' sprite names carry a prefix and a number; anything else (a bare prefix) is no mark.
    for (std::string_view prefix : {Setting::GuildMarkFramePrefix, Setting::GuildMarkSymbolPrefix}) {
        // The prefix may stand anywhere in the name, so the text before it is cut off before the
        // number is read. The first prefix found decides: if no number can be read after it, the
        // result is 0 and the other prefix is not tried.
        const std::size_t at = strName.find(prefix);
        if (at != std::string_view::npos) {
            return Setting::MarkIndex(prefix, strName.substr(at)).value_or(0);
        }
    }
    return 0;
}

bool NGuildInven::MembershipHeldByWar(NGuildWarState state) {
    return state != NGuildWarState::None;
}

// Indexes start at 1, so the 0 that FindGuildMarkIndex gives for no mark is refused. Layer 0 is
// checked against the frame count and every other layer against the symbol count.
bool NGuildInven::IsGuildMarkIndex(std::size_t layer, int index) {
    using Setting = NConstantsCS::GuildSetting;
    return index >= 1 && index <= (layer == 0 ? Setting::GuildMarkFrameCount : Setting::GuildMarkSymbolCount);
}
