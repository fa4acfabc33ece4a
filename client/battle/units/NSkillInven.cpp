/*
 * Keeps a unit's skill records by slot, runs their cool-downs and answers which skills the unit
 * has, which it can cast and how far a cool-down has got. BuildSkill fills the slots from a hero
 * card; OnSkill then starts a cool-down on a record, Update advances it, and the cool-down queries
 * read that same record through FindSkillInst, which compares skill indices. For a transformation,
 * PushSkillInst has to run before the slots are refilled, because BuildSkill overwrites them;
 * RestoreSkillInst later moves the saved set back and drops that backup.
 */
#include "client/battle/units/NSkillInven.h"

#include "client/battle/NBattleHooks.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"

#include <algorithm>

namespace {

void Advance(const std::shared_ptr<NSkillInstance>& skill) {
    if (skill) {
        skill->Update();
    }
}

void ResetCool(const std::shared_ptr<NSkillInstance>& skill) {
    if (skill) {
        skill->m_Cooling = false;
        skill->m_CoolTime = 0.0f;
        skill->m_CoolProcTime = 0.0f;
    }
}

// A record without a row matches no index, so one fresh from CreateSkillInstance is not found
// until its row is set.
bool Holds(const std::shared_ptr<NSkillInstance>& skill, int skillIndex) {
    return skill && skill->m_SkillData && skill->m_SkillData->m_SkillIndex == skillIndex;
}

// The copy has cool-down times of its own, so later changes to the live record do not reach it; an
// empty slot stays empty.
std::shared_ptr<NSkillInstance> CopyOf(const std::shared_ptr<NSkillInstance>& skill) {
    return skill ? std::make_shared<NSkillInstance>(*skill) : nullptr;
}

// The card row's skills that the inventory adds or takes out together: base attacks, then active skills.
std::vector<std::shared_ptr<const NSkillData>> RowsOf(const NCardData& card) {
    // Null rows are dropped here, which lets AppendSkill and ClearSkill use each row without a
    // check.
    std::vector<std::shared_ptr<const NSkillData>> rows;
    for (const auto& row : card.m_BaseSkillDatas()) {
        if (row) {
            rows.push_back(row);
        }
    }
    for (const auto& row : card.m_ActiveSkillDatas()) {
        if (row) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace

// Called from NSkillInven::Update after its early returns, so waiting skills stand still in cut
// scenes just as the live ones do.
void NSkillInven::NSkillBackupInfo::Update() {
    for (const std::shared_ptr<NSkillInstance>& skill : m_BackActiveSkillInstList) {
        Advance(skill);
    }
    Advance(m_BackUltimateSkillInst);
}

std::shared_ptr<NSkillInstance> NSkillInven::CreateSkillInstance() {
    auto instance = std::make_shared<NSkillInstance>();
    instance->m_SkillLevel = 1;
    instance->m_SkillType = NSKillInstType::Skill_Active1;
    return instance;
}

void NSkillInven::Update() {
    if (NBattleHooks::CutScenePlaying()) {
        return;
    }
    // Without a manager the cool-downs still run; with one they run only in the battle state
    // itself.
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get();
        manager && manager->m_GameState != NGameState::NGameState_BattleBegin) {
        return;
    }
    // Base attacks cool down too: a base attack whose row has a cool time would stay cooling for good.
    for (const std::shared_ptr<NSkillInstance>& skill : m_BaseSkillInstList) {
        Advance(skill);
    }
    for (const std::shared_ptr<NSkillInstance>& skill : m_ActiveSkillInstList) {
        Advance(skill);
    }
    Advance(m_UltimateSkillInst);
    Advance(m_PotentialSkillInst);
    Advance(m_SuccessorSkillInst);
    Advance(m_CrystalSkillInst);
    // The hero's own skills keep cooling down while the unit is transformed.
    if (m_SkillBackupInfo) {
        for (NSkillBackupInfo& backup : *m_SkillBackupInfo) {
            backup.Update();
        }
    }
}

void NSkillInven::BuildSkill(const NCardInstance* CardInst) {
    if (!CardInst) {
        return;
    }
    // Linked once and then kept: GetSkillLevel and OnSkill depend on this reference.
    if (!m_Player) {
        m_Player = Owner().GetComponent<NPlayer>();
    }
    m_BaseSkillInstList.clear();
    for (const NSKillInstType slot : {NSKillInstType::Skill_Base1, NSKillInstType::Skill_Base2,
                                      NSKillInstType::Skill_Base3, NSKillInstType::Skill_Cri}) {
        // An empty slot adds no entry, so the list holds no nulls and a later skill moves up a
        // place.
        if (auto skill = CardInst->GetSkillInst(slot)) {
            m_BaseSkillInstList.push_back(std::move(skill));
        }
    }
    m_LeaderSkillInst = CardInst->GetSkillInst(NSKillInstType::Skill_Leader);
    m_CrystalSkillInst = CardInst->GetSkillInst(NSKillInstType::Skill_Devil);
    m_SuccessorSkillInst = CardInst->GetSkillInst(NSKillInstType::Skill_Successor);
    m_UltimateSkillInst = CardInst->GetSkillInst(NSKillInstType::Skill_Ultimate);
    m_PotentialSkillInst = CardInst->GetSkillInst(NSKillInstType::Skill_Potential);
    m_ActiveSkillInstList.clear();
    // The fifth active slot is not cast in battle.
    for (const NSKillInstType slot : {NSKillInstType::Skill_Active1, NSKillInstType::Skill_Active2,
                                      NSKillInstType::Skill_Active3, NSKillInstType::Skill_Active4}) {
        if (auto skill = CardInst->GetSkillInst(slot)) {
            m_ActiveSkillInstList.push_back(std::move(skill));
        }
    }
    // The records belong to the card and may still carry times from earlier use, so this has to
    // come after the slots are filled.
    ResetSkillCool();
}

int NSkillInven::GetSkillLevel(const NSkillData* skillData) const {
    return skillData ? GetSkillLevel(skillData->m_SkillIndex) : 1;
}

int NSkillInven::GetSkillLevel(int skillIndex) const {
    const NPlayer* unit = m_Player.Get();
    // The level is read from the unit's card by index, not from the record's m_SkillLevel, so the
    // level given to AppendSkill does not show up here.
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    return card ? card->GetSkillLevel(skillIndex) : 1;
}

float NSkillInven::GetSkillProcTime(const NSkillData* skillData) const {
    const auto skill = FindSkillInst(skillData);
    return skill ? skill->m_CoolProcTime : 0.0f;
}

float NSkillInven::GetSkillCoolTime(const NSkillData* skillData) const {
    const auto skill = FindSkillInst(skillData);
    return skill ? skill->m_CoolTime : 0.0f;
}

void NSkillInven::OnSkill(const NSkillData* skillData) {
    const NPlayer* unit = m_Player.Get();
    if (!skillData || !unit) {
        return;
    }
    const auto skill = FindSkillInst(skillData);
    if (!skill) {
        return;
    }
    // The length is worked out from the unit's ability at the moment of use and stored, so an
    // ability change during the cool-down does not alter the one already running.
    const float coolTime = skill->GetSkillCoolTime(unit->m_Ability.Get());
    // A length of 0 or less leaves the record as it is. Otherwise a second use starts over: 3
    // seconds into an 8 second cool-down, the elapsed time goes back to 0.
    if (coolTime > 0.0f) {
        skill->m_Cooling = true;
        skill->m_CoolTime = coolTime;
        skill->m_CoolProcTime = 0.0f;
    }
}

void NSkillInven::ResetSkillCool() {
    ResetCool(m_LeaderSkillInst);
    ResetCool(m_CrystalSkillInst);
    ResetCool(m_SuccessorSkillInst);
    for (const std::shared_ptr<NSkillInstance>& skill : m_ActiveSkillInstList) {
        ResetCool(skill);
    }
    ResetCool(m_UltimateSkillInst);
    ResetCool(m_PotentialSkillInst);
}

void NSkillInven::AppendSkill(int skillLevel, const NCardData* cardData) {
    if (!cardData) {
        return;
    }
    // Base attack rows also go into the active list here, behind what is already there;
    // m_BaseSkillInstList stays as BuildSkill left it.
    for (const auto& row : RowsOf(*cardData)) {
        auto skill = std::make_shared<NSkillInstance>(row);
        skill->SetSkillLevel(skillLevel);
        m_ActiveSkillInstList.push_back(std::move(skill));
    }
}

void NSkillInven::ClearSkill(const NCardData* cardData) {
    if (!cardData) {
        return;
    }
    for (const auto& row : RowsOf(*cardData)) {
        if (const auto skill = FindSkillInst(row->m_SkillIndex)) {
            // Compares pointers, so just the record that was found goes, not others with the same
            // skill index.
            std::erase(m_ActiveSkillInstList, skill);
        }
    }
}

std::shared_ptr<NSkillInstance> NSkillInven::FindSkillInst(const NSkillData* skillData) const {
    return skillData ? FindSkillInst(skillData->m_SkillIndex) : nullptr;
}

std::shared_ptr<NSkillInstance> NSkillInven::FindSkillInst(int skillIndex) const {
    // The first match wins, so when two slots hold the same index, the base attacks come before
    // the active skills and both before the single slots below.
    for (const SkillList* list : {&m_BaseSkillInstList, &m_ActiveSkillInstList}) {
        for (const std::shared_ptr<NSkillInstance>& skill : *list) {
            if (Holds(skill, skillIndex)) {
                return skill;
            }
        }
    }
    for (const std::shared_ptr<NSkillInstance>* slot :
         {&m_UltimateSkillInst, &m_LeaderSkillInst, &m_CrystalSkillInst, &m_SuccessorSkillInst,
          &m_PotentialSkillInst}) {
        if (Holds(*slot, skillIndex)) {
            return *slot;
        }
    }
    return nullptr;
}

bool NSkillInven::IsSkillCool(const NSkillData* skillData) const {
    const auto skill = FindSkillInst(skillData);
    // With a length of 8, an elapsed time of 3 is still cooling and 8 is ready. A length of 0
    // means that no cool-down was started.
    return skill && skill->m_CoolTime > 0.0f && skill->m_CoolProcTime < skill->m_CoolTime;
}

NSkillInven::SkillList NSkillInven::GetActiveSkillList() const {
    SkillList castable;
    const auto add = [&castable](const std::shared_ptr<NSkillInstance>& skill) {
        // The row is checked before its type is read, since a record can exist without one. The
        // leader and crystal skills are not offered at all.
        if (skill && skill->m_SkillData && skill->m_SkillData->m_SkillType != NSkillType::Passive) {
            castable.push_back(skill);
        }
    };
    add(m_UltimateSkillInst);
    add(m_SuccessorSkillInst);
    add(m_PotentialSkillInst);
    for (const std::shared_ptr<NSkillInstance>& skill : m_ActiveSkillInstList) {
        add(skill);
    }
    return castable;
}

NSKillInstType NSkillInven::FindSkillSlot(const NSkillData* skillData) const {
    if (!skillData) {
        return NSKillInstType::Skill_None;
    }
    const auto is = [skillData](const std::shared_ptr<NSkillInstance>& skill) {
        // Compares the row's address, unlike FindSkillInst: another row object with the same skill
        // index does not match.
        return skill && skill->m_SkillData.get() == skillData;
    };
    for (std::size_t i = 0; i < m_ActiveSkillInstList.size(); ++i) {
        if (is(m_ActiveSkillInstList[i])) {
            // The slot comes from the position in the list, not from the record's m_SkillType:
            // index 2 gives Skill_Active1 + 2. This needs the active enumerators to be
            // consecutive, and reordering the list changes the answer.
            return static_cast<NSKillInstType>(static_cast<int>(NSKillInstType::Skill_Active1) +
                                               static_cast<int>(i));
        }
    }
    if (is(m_UltimateSkillInst)) {
        return NSKillInstType::Skill_Ultimate;
    }
    if (is(m_SuccessorSkillInst)) {
        return NSKillInstType::Skill_Successor;
    }
    return NSKillInstType::Skill_None;
}

void NSkillInven::PushSkillInst(int cardIndex) {
    if (!m_SkillBackupInfo) {
        m_SkillBackupInfo.emplace();
    }
    NSkillBackupInfo& backup = m_SkillBackupInfo->emplace_back();
    backup.m_CardIndex = cardIndex;
    // Copies the list but not its records: the backup points at the same instances, while the
    // three single slots below get copies of their own.
    backup.m_BackActiveSkillInstList = m_ActiveSkillInstList;
    backup.m_BackLeaderSkillInst = CopyOf(m_LeaderSkillInst);
    backup.m_BackUltimateSkillInst = CopyOf(m_UltimateSkillInst);
    backup.m_BackPotentialSkillInst = CopyOf(m_PotentialSkillInst);
}

void NSkillInven::RestoreSkillInst(int cardIndex) {
    if (!m_SkillBackupInfo) {
        return;
    }
    // The newest backup of the index first: a change within a change comes back in the reverse order.
    const auto found =
        std::find_if(m_SkillBackupInfo->rbegin(), m_SkillBackupInfo->rend(),
                     [cardIndex](const NSkillBackupInfo& backup) { return backup.m_CardIndex == cardIndex; });
    if (found == m_SkillBackupInfo->rend()) {
        return;
    }
    // The entry is emptied by these moves and must be erased afterwards, or a later restore of the
    // same index would bring back empty slots.
    m_ActiveSkillInstList = std::move(found->m_BackActiveSkillInstList);
    m_LeaderSkillInst = std::move(found->m_BackLeaderSkillInst);
    m_UltimateSkillInst = std::move(found->m_BackUltimateSkillInst);
    m_PotentialSkillInst = std::move(found->m_BackPotentialSkillInst);
    // A reverse iterator's base() lies one element further on, hence the std::next. With backups
    // for cards 7, 9, 7 and index 7, found is the last entry; found.base() would be end(), while
    // std::next(found).base() is that last entry.
    m_SkillBackupInfo->erase(std::next(found).base());
}
