#include "client/model/guild/NGuildInven.h"

#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"

#include <algorithm>
#include <limits>

namespace {

// The skill list is asked for again at most this often unless forced.
constexpr double kSkillInfoWaitSeconds = 10.0;

}  // namespace

void NGuildInven::Awake() {
    sm_Instance = eng::Ref<NGuildInven>(this);
}

void NGuildInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NGuildInstance* NGuildInven::MyGuildInst() const {
    if (!ExistGuild() || !NUserInstance::sm_Instance) {
        return nullptr;
    }
    return m_MyGuildInst.get();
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
    if (const NetGuildMemberInfo* member = findIn(m_MyGuildInst.get())) {
        return member;
    }
    for (const auto& [seq, guild] : m_GuildCache) {
        if (const NetGuildMemberInfo* member = findIn(guild.get())) {
            return member;
        }
    }
    return nullptr;
}

bool NGuildInven::IsMaster() const {
    const NGuildInstance* guild = MyGuildInst();
    return guild &&
           guild->BaseInfo().guild_master_nickname == NUserInstance::sm_Instance->BaseInfo().nick_name;
}

NTroopDic::CardPtr NGuildInven::Find_CardInst(std::string_view seq) const {
    const NGuildInstance* guild = MyGuildInst();
    if (seq.empty() || !guild || !guild->GuildCastleInst) {
        return nullptr;
    }
    return guild->GuildCastleInst->TroopDic.FindCardInst(seq);
}

NGuildWarState NGuildInven::WarState() const {
    const NGuildInstance* guild = MyGuildInst();
    return guild ? guild->War_State() : NGuildWarState::None;
}

void NGuildInven::Update_MySendTroops() {
    m_MySendTroops.clear();
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
        if (hero->IsSendTroop()) {
            m_MySendTroops.push_back(hero);
        }
    }
}

int NGuildInven::GetStorageSpace(const NItemInstance* item) const {
    if (!item) {
        return 0;
    }
    const std::int64_t freeSlots =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(m_GuildStorageMax) -
                                      static_cast<std::int64_t>(m_GuildStorageItems.size()));
    const std::int64_t stack = item->ItemData() ? item->ItemData()->m_ItemCountMax : 0;
    if (!item->IsCountItem() || stack <= 0) {
        return static_cast<int>(std::min<std::int64_t>(freeSlots, std::numeric_limits<int>::max()));
    }
    std::int64_t room = freeSlots * stack;
    for (const std::shared_ptr<NItemInstance>& stored : m_GuildStorageItems) {
        if (stored && stored->ItemIndex() == item->ItemIndex()) {
            room += std::max<std::int64_t>(0, stack - stored->ItemCount());
        }
    }
    return static_cast<int>(std::min<std::int64_t>(room, std::numeric_limits<int>::max()));
}

std::shared_ptr<NGuildInstance> NGuildInven::Find_GuildInst(std::uint64_t guildSeq) const {
    auto found = m_GuildCache.find(guildSeq);
    return found == m_GuildCache.end() ? nullptr : found->second;
}

const NetGuildLabInfo* NGuildInven::FindGuildLabinfo(NGuildLaboratory guildTechType) const {
    auto found = std::ranges::find(m_GuildLabInfo, guildTechType, &NetGuildLabInfo::labType);
    return found == m_GuildLabInfo.end() ? nullptr : &*found;
}

const NetGuildTrainingInfo* NGuildInven::FindGuildTraininfo(std::uint64_t cardSeq) const {
    auto found = std::ranges::find(m_TrainingInfoList, cardSeq, &NetGuildTrainingInfo::cardSeq);
    return found == m_TrainingInfoList.end() ? nullptr : &*found;
}

float NGuildInven::GetLabAbility_Training_ExpPerTime(std::uint16_t level) {
    using Lab = NConstantsCS::GuildLaboratory;
    return Lab::ABILITY_TRAINING_EXP_BASE +
           static_cast<float>(level) * (Lab::ABILITY_TRAINING_EXP_BASE * Lab::ABILITY_TRAINING_EXP_MUL);
}

void NGuildInven::Start_Request_GuildWarSimpleInfo(bool /*restart*/) {
    m_Dirty_GuildWarSimpleInfo = false;
    m_WarSimpleInfoLastTime = NSession::ServerNow();
}

bool NGuildInven::Request_GuildSkillInfo(bool force, std::uint32_t complete_key) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
    if (!force) {
        if ((now - LastGuildSkillInfoTime).TotalSeconds() > kSkillInfoWaitSeconds) {
            m_Dirty_GuildLabSkillInfo = true;
        }
        if (!m_Dirty_GuildLabSkillInfo) {
            return false;
        }
    }
    LastGuildSkillInfoTime = now;
    m_Dirty_GuildLabSkillInfo = false;
    session->StartTask(session->Process_GuildSkillInfo(complete_key), "Process_GuildSkillInfo");
    return true;
}

double NGuildInven::RefreshSecond() const {
    using War = NConstantsCS::GuildWarDefine;
    const NGuildWarState state = WarState();
    return state == NGuildWarState::Matching || state == NGuildWarState::War
               ? War::GUILD_STATE_WAR_DELAYTIME
               : War::GUILD_STATE_NOMAL_DELAYTIME;
}

bool NGuildInven::RefreshEnemyCastleInfo(bool bForce) {
    if (!GuildWarInst) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    const eng::DateTime now = session ? session->GetServerTimeNow() : eng::DateTime::Now();
    if (bForce || (now - LastEnemyCastleInfo).TotalSeconds() >= RefreshSecond()) {
        m_Dirty_EnemyGuildCastleInfo = true;
    }
    if (!m_Dirty_EnemyGuildCastleInfo) {
        return false;
    }
    LastEnemyCastleInfo = now;
    m_Dirty_EnemyGuildCastleInfo = false;
    if (session) {
        session->StartTask(session->Process_GuildCastleInfo(GuildWarInst->m_NetGuildWarInfo.enemy_guild_seq),
                           "Process_GuildCastleInfo");
    }
    return true;
}

void NGuildInven::SetGuildSkillInfo(const std::vector<NetGuildSkillInfo>& list) {
    if (GuildSkillInfo.empty()) {
        GuildSkillInfo = list;
        return;
    }
    for (const NetGuildSkillInfo& skill : list) {
        auto held = std::ranges::find(GuildSkillInfo, skill.skillSeq, &NetGuildSkillInfo::skillSeq);
        if (held == GuildSkillInfo.end()) {
            GuildSkillInfo.push_back(skill);
        } else {
            *held = skill;
        }
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kGuildInvenStore{4, "NGuildInven",
                                                   &NSessionStores::ClearInstance<NGuildInven>};

int NGuildInven::GetTotalGateDamage() {
    const std::optional<NEnemySideTally> enemy = sm_EnemySideQuery ? sm_EnemySideQuery() : std::nullopt;
    if (!enemy) {
        return 0;
    }
    const int factor = NConstants::GUILD_WAR_GATE_DAMAGE_FACTOR;
    const int kills = enemy->m_DeckTotalKill;
    const int roster = enemy->m_RosterCount;
    const int bonus = kills == roster ? NConstants::GUILD_WAR_GATE_DAMAGE_BONUS : 0;
    const int part = kills >= 1 && roster >= 1
                         ? static_cast<int>(static_cast<float>(kills) / static_cast<float>(roster) *
                                            static_cast<float>(factor))
                         : 0;
    return std::clamp(bonus + part, 0, factor + bonus);
}
