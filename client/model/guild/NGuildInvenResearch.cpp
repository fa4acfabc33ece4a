// The guild store's laboratories, skills, training and storage: their throttled fetches, merges and marks.
#include "client/data/NConstantsCS.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"

#include <algorithm>

// Merges by labType: a known laboratory is replaced whole, a new one appended, and one the list
// leaves out stays as it was. An empty list returns before the recount, so m_NewLab keeps its
// value too.
void NGuildInven::UpdateGuildLabinfo(const std::vector<NetGuildLabInfo>& list) {
    if (list.empty()) {
        return;
    }
    for (const NetGuildLabInfo& lab : list) {
        auto held = std::ranges::find(m_GuildLabInfo, lab.labType, &NetGuildLabInfo::labType);
        if (held == m_GuildLabInfo.end()) {
            m_GuildLabInfo.push_back(lab);
        } else {
            *held = lab;
        }
    }
    Update_NewLab();
}

// Takes in one laboratory. A held record gets just its level, state and research date overwritten,
// unlike the whole-record replacement of the list merge. m_NewLab is not recounted here; it
// changes when Update_NewLab runs.
void NGuildInven::SetGuildLabinfo(const NetGuildLabInfo& lab) {
    auto held = std::ranges::find(m_GuildLabInfo, lab.labType, &NetGuildLabInfo::labType);
    if (held == m_GuildLabInfo.end()) {
        m_GuildLabInfo.push_back(lab);
    } else {
        held->labLevel = lab.labLevel;
        held->labState = lab.labState;
        held->labResearchDate = lab.labResearchDate;
    }
}

void NGuildInven::SetGuildSkillInfo(const std::vector<NetGuildSkillInfo>& list) {
    // The first fill takes the list as it comes; later lists merge by skillSeq, and skills they
    // leave out stay. The recount below runs even for an empty list.
    if (GuildSkillInfo.empty()) {
        GuildSkillInfo = list;
    } else {
        for (const NetGuildSkillInfo& skill : list) {
            auto held = std::ranges::find(GuildSkillInfo, skill.skillSeq, &NetGuildSkillInfo::skillSeq);
            if (held == GuildSkillInfo.end()) {
                GuildSkillInfo.push_back(skill);
            } else {
                *held = skill;
            }
        }
    }
    Update_NewSkill();
}

void NGuildInven::SetGuildSkillinfo(const NetGuildSkillInfo& skill) {
    // Updates the held record in place through the pointer, or appends the whole record when the
    // sequence is new. m_NewSkill is left as it is.
    if (NetGuildSkillInfo* held = FindGuildSkillinfo(skill.skillSeq)) {
        held->skillLevel = skill.skillLevel;
        held->skillState = skill.skillState;
        held->skillResearchDate = skill.skillResearchDate;
    } else {
        GuildSkillInfo.push_back(skill);
    }
}

// The pointer leads into the GuildSkillInfo vector itself, so writes through it change the store.
// It must not be kept across a push_back or a list assignment, which can move the elements.
NetGuildSkillInfo* NGuildInven::FindGuildSkillinfo(std::uint32_t guildSkillSeq) {
    auto found = std::ranges::find(GuildSkillInfo, guildSkillSeq, &NetGuildSkillInfo::skillSeq);
    return found == GuildSkillInfo.end() ? nullptr : &*found;
}

const NetGuildSkillInfo* NGuildInven::FindGuildSkillinfo(NGuildSkillType guildSkillType) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    // A held record is looked up by its sequence, not its type, so each one is resolved through
    // its data row to learn the type. The first match wins; a skill without a row is passed over.
    for (const NetGuildSkillInfo& skill : GuildSkillInfo) {
        NRowRef<NGuildSkillData> row = data->FindGuildSkillData(static_cast<int>(skill.skillSeq));
        if (row && row->m_GuildSkillType == guildSkillType) {
            return &skill;
        }
    }
    return nullptr;
}

void NGuildInven::RemoveGuildTraininfo(std::uint64_t cardSeq) {
    std::erase_if(m_TrainingInfoList,
                  [cardSeq](const NetGuildTrainingInfo& t) { return t.cardSeq == cardSeq; });
}

// Free slots are the laboratory's capacity for its level less the trainings held. The result is
// not clamped: with no training laboratory and 2 trainings held it is 0 - 2 = -2, so callers
// should test for more than zero.
int NGuildInven::GetGuildTrainSlotCount() const {
    const NetGuildLabInfo* lab = FindGuildLabinfo(NGuildLaboratory::Training);
    const int slots = lab ? GetLabAbility_Training_TrainMemberCnt(lab->labLevel) : 0;
    return slots - static_cast<int>(m_TrainingInfoList.size());
}

// True when at least one slot is free, not when the whole training ground is empty.
bool NGuildInven::IsEmptyGuildTrainSlot() const {
    return GetGuildTrainSlotCount() > 0;
}

int NGuildInven::GetTraingNeedFlag() const {
    const NetGuildLabInfo* lab = FindGuildLabinfo(NGuildLaboratory::Training);
    return lab ? GetLabAbility_Training_NeedFlag(lab->labLevel) : 0;
}

// Recounted from scratch over the held records, so calling it repeatedly is harmless.
void NGuildInven::Update_NewLab() {
    m_NewLab = static_cast<int>(
        std::ranges::count(m_GuildLabInfo, NGuildLabState::Research, &NetGuildLabInfo::labState));
}

void NGuildInven::Update_NewSkill() {
    m_NewSkill = static_cast<int>(
        std::ranges::count(GuildSkillInfo, NGuildSkillState::Research, &NetGuildSkillInfo::skillState));
}

void NGuildInven::Update_NewTraining() {
    // Starts from false, so the mark also goes out once no finished training is left. One finished
    // training settles it, hence the early return.
    m_NewTraining = false;
    const eng::DateTime now = NUtil::ServerNow();
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    for (const NetGuildTrainingInfo& training : m_TrainingInfoList) {
        NTroopDic::CardPtr hero = heroes.FindCardInst(training.cardSeq);
        // The training time comes from the player's own hero, so a record whose hero is not in the
        // player's troop dictionary cannot set the mark. The end minute itself counts: entered at
        // 10:00 with 90 minutes to train, it is finished from 11:30 on.
        if (hero && training.trainingEnterDate.AddMinutes(hero->MaxLevelTrainingTime(false)) <= now) {
            m_NewTraining = true;
            return;
        }
    }
}

void NGuildInven::UpdateItems(const std::vector<NetItemInfo>& items, bool bForceClear) {
    // Without the clear, the items are merged into what is stored by sequence number; with it, the
    // list becomes the whole content.
    if (bForceClear) {
        m_StorageItemMap.clear();
    }
    // Always stale afterwards: a deposit or withdrawal fetches the storage again through this mark.
    m_Dirty_StorageInven = true;
    for (const NetItemInfo& item : items) {
        UpdateItem(item);
    }
}

// Replaces by removing and adding again, so an updated item moves to the end of the storage. Since
// AddItem ignores a count of 0, a stored stack updated to 0 simply disappears.
void NGuildInven::UpdateItem(const NetItemInfo& item) {
    std::erase_if(m_StorageItemMap, [&item](const std::shared_ptr<NItemInstance>& stored) {
        return stored && stored->ItemSeq() == item.item_seq;
    });
    AddItem(item);
}

void NGuildInven::AddItem(const NetItemInfo& item) {
    // A stack of none is not stored; UpdateItem relies on this to drop used-up items.
    if (item.item_count == 0) {
        return;
    }
    m_StorageItemMap.push_back(
        std::make_shared<NItemInstance>(std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(item))));
}

int NGuildInven::GetRecvItemCnt(const NetGuildMemberInfo* net) {
    if (!net) {
        return 0;
    }
    constexpr int kMax = NConstantsCS::GuildInven::MAX_RECV_ITEM_COUNT;
    // The clamp keeps an excessive count from going negative: if kMax were 5, a member with 7
    // received would give -2, returned as 0.
    const int left = std::clamp(kMax - static_cast<int>(net->item_recv_cnt), 0, kMax);
    const eng::DateTime now = NUtil::ServerNow();
    // The count belongs to the day of the last receipt, so on another calendar day the full
    // allowance is back. A default date means no receipt is dated, and then the count is taken as
    // it stands.
    if (net->item_recv_dt != eng::DateTime() && net->item_recv_dt.Date() != now.Date()) {
        return kMax;
    }
    return left;
}

std::string NGuildInven::GetSkillSpriteName(NGuildSkillType eType) {
    // The Add kinds share the picture of their base kind, so ArmorAdd and Armor give the same
    // sprite name. Other kinds keep their own name.
    switch (eType) {
        case NGuildSkillType::AdAdd:
            eType = NGuildSkillType::Ad;
            break;
        case NGuildSkillType::ArmorAdd:
            eType = NGuildSkillType::Armor;
            break;
        case NGuildSkillType::ApAdd:
            eType = NGuildSkillType::Ap;
            break;
        case NGuildSkillType::ResistAdd:
            eType = NGuildSkillType::Resist;
            break;
        case NGuildSkillType::LifeAdd:
            eType = NGuildSkillType::Life;
            break;
        default:
            break;
    }
    return "skGuild" + eng::EnumToString(eType);
}
