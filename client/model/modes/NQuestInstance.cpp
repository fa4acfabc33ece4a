/*
 * Combines a quest's server record with its table row and decides whether its prerequisites allow
 * it to start. Needed quests are looked up in the quest store and needed hero families in the
 * troops, so the answers change as those do. The open rule is evaluated afresh on each call,
 * whereas the lock is a stored result that has to be recomputed. Talk choices live in two separate
 * lists, one inside the server record and one held only by this object.
 */
#include "client/model/modes/NQuestInstance.h"

#include "client/data/NDataManager.h"
#include "client/data/NQuestData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NQuestInven.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

NQuestInstance::NQuestInstance(std::shared_ptr<const NQuestData> questData)
    : _questData(std::move(questData)) {}

// The body reads _baseInfo because the parameter has already been moved from. Without a data
// manager or a matching row the object is still usable, with a null row and QuestIndex 0.
NQuestInstance::NQuestInstance(NetQuestInfo baseInfo) : _baseInfo(std::move(baseInfo)) {
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        _questData = data->FindQuestDataMap(_baseInfo.quest_index);
    }
    if (!_questData) {
        eng::Log::Debug("NQuestInstance::QuestData cant find::QuestIndex:: {}", _baseInfo.quest_index);
    }
}

NQuestInstance::NQuestInstance() : NQuestInstance(NetQuestInfo{}) {}

int NQuestInstance::QuestIndex() const {
    return _questData ? _questData->m_QuestIndex : 0;
}

bool NQuestInstance::IsCardGroupPlaced(int cardGroup) {
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    for (NTroopsNo troop : {NTroopsNo::TroopsNo_1, NTroopsNo::TroopsNo_2, NTroopsNo::TroopsNo_3}) {
        if (troops.ExistCardGroup(troop, cardGroup)) {
            return true;
        }
    }
    return false;
}

namespace {

// Looks for the needed quest on the same page as the row. A missing store or an unlisted quest
// counts as not done, so it keeps the dependent quest closed.
bool NeedQuestDone(const NQuestData& row, int questIndex) {
    const NQuestInven* quests = NQuestInven::sm_Instance.Get();
    const NQuestInstance* need = quests ? quests->FindQuestInst(row.m_QuestPage, questIndex).get() : nullptr;
    return need && need->QuestDone();
}

}  // namespace

bool NQuestInstance::IsQuestOpen(const NQuestInstance* questInst, const NQuestData* questData) {
    if (!questData) {
        return true;
    }
    // A null instance counts as not done, so the prerequisites then decide.
    return QuestNeedOf(
               questInst && questInst->QuestDone(), questData->m_NeedQuestList,
               questData->m_NeedCardGroupList, [questData](int id) { return NeedQuestDone(*questData, id); },
               IsCardGroupPlaced) == Need::None;
}

NQuestInstance::Need NQuestInstance::QuestNeedOf(bool done, const std::vector<int>& needQuestList,
                                                 const std::vector<int>& needCardGroupList,
                                                 const std::function<bool(int)>& questDone,
                                                 const std::function<bool(int)>& cardGroupPlaced) {
    // A done quest returns before either callback is asked, so later troop changes cannot close it
    // again.
    if (done) {
        return Need::None;
    }
    // Every id counts here, 0 too: a row naming quest 0 never opens until it is done.
    if (!std::all_of(needQuestList.begin(), needQuestList.end(), questDone)) {
        return Need::Quest;
    }
    // An empty list passes, so a row with no needs is open. When a quest and a family are both
    // missing, the answer is Need::Quest.
    if (!std::all_of(needCardGroupList.begin(), needCardGroupList.end(), cardGroupPlaced)) {
        return Need::CardGroup;
    }
    return Need::None;
}

// QuestLock returns the result of the last call, so this must run again after quests or troops
// change. Unlike IsQuestOpen, it ignores the quest's own done state and leaves a quest without a
// row locked.
void NQuestInstance::ComputeQuestLock() {
    m_QuestLock = true;
    if (!_questData) {
        return;
    }
    for (int id : _questData->m_NeedQuestList) {
        // Ids of 0 or below are skipped as no requirement, whereas QuestNeedOf counts them.
        if (id > 0 && !NeedQuestDone(*_questData, id)) {
            return;
        }
    }
    for (int group : _questData->m_NeedCardGroupList) {
        if (!IsCardGroupPlaced(group)) {
            return;
        }
    }
    m_QuestLock = false;
}

// The pointer refers into the record's list, and adding a choice may reallocate that list, so it
// should not be kept across AddQuestSelectElement.
const NetQuestSelectElement* NQuestInstance::FindQuestSelectElement(int cutSceneId, int saveTalkId) const {
    for (const NetQuestSelectElement& element : _baseInfo.quest_select_list) {
        if (element.talk_scene == cutSceneId && element.talk_step == saveTalkId) {
            return &element;
        }
    }
    return nullptr;
}

void NQuestInstance::AddQuestSelectElement(int cutSceneId, int talkStep, int talkSlot) {
    auto& list = _baseInfo.quest_select_list;
    auto found = std::find_if(list.begin(), list.end(), [&](const NetQuestSelectElement& element) {
        return element.talk_scene == cutSceneId && element.talk_step == talkStep;
    });
    if (found == list.end()) {
        // The insertion can invalidate the old iterator, so the returned one is used for the write
        // below. Slot 1 and then slot 2 for the same step leave one element holding 2.
        found = list.insert(list.end(), NetQuestSelectElement{cutSceneId, talkStep, 0});
    }
    found->talk_index = talkSlot;
}

const NetQuestSelectElement* NQuestInstance::FindLocalTalk(int sceneId, int talkStep, int talkSlot) const {
    if (!m_LocalTalkList) {
        return nullptr;
    }
    for (const NetQuestSelectElement& element : *m_LocalTalkList) {
        if (element.talk_scene == sceneId && element.talk_step == talkStep &&
            element.talk_index == talkSlot) {
            return &element;
        }
    }
    return nullptr;
}

// Several slots can be held for one step; this returns the one added first. After slots 2 and 1 it
// gives the element with slot 2.
const NetQuestSelectElement* NQuestInstance::FindLocalTalk(int sceneId, int talkStep) const {
    if (!m_LocalTalkList) {
        return nullptr;
    }
    for (const NetQuestSelectElement& element : *m_LocalTalkList) {
        if (element.talk_scene == sceneId && element.talk_step == talkStep) {
            return &element;
        }
    }
    return nullptr;
}

void NQuestInstance::AddLocalTalk(int cutSceneId, int cutStep, int talkSlot) {
    if (!m_LocalTalkList) {
        m_LocalTalkList.emplace();
    }
    // The slot is part of the match, so another slot of the same step is appended beside the first
    // rather than replacing it, unlike in AddQuestSelectElement.
    if (!FindLocalTalk(cutSceneId, cutStep, talkSlot)) {
        m_LocalTalkList->push_back(NetQuestSelectElement{cutSceneId, cutStep, talkSlot});
    }
}
