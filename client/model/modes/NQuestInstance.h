#pragma once

#include "client/wire/NetQuestInfo.h"
#include "client/wire/NetQuestSelectElement.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct NQuestData;

// One quest of a quest page: the server's record of it (done, talk choices, chosen reward), its table row,
// whether its prerequisites still lock it, and the talk choices made on this device only.
class NQuestInstance {
public:
    // A quest the server did not list: an empty record (the store sets its index) over the row.
    explicit NQuestInstance(std::shared_ptr<const NQuestData> questData);
    // A quest of the server's list; the row is looked up by the record's index.
    explicit NQuestInstance(NetQuestInfo baseInfo);
    NQuestInstance();

    NetQuestInfo& BaseInfo() { return _baseInfo; }
    const NetQuestInfo& BaseInfo() const { return _baseInfo; }
    // None when the table lacks the quest.
    const std::shared_ptr<const NQuestData>& QuestData() const { return _questData; }
    bool QuestLock() const { return m_QuestLock; }
    bool QuestDone() const { return _baseInfo.quest_done; }
    void SetQuestDone(bool done) { _baseInfo.quest_done = done; }
    // The row's quest id, 0 without a row.
    int QuestIndex() const;

    // Whether the quest may be started: done quests always; otherwise every needed quest of its page done
    // and every needed hero family placed in troop 1, 2 or 3. A quest without a row is open.
    static bool IsQuestOpen(const NQuestInstance* questInst, const NQuestData* questData);
    // The open rule over what its asker holds: the quest done, each needed quest's done state and each
    // needed hero family's place in troop 1, 2 or 3; what still closes the quest, needed quests first. The
    // quest screens ask it of the quest store and the troops, the stand-in's start of the account it keeps.
    enum class Need { None, Quest, CardGroup };
    static Need QuestNeedOf(bool done, const std::vector<int>& needQuestList,
                            const std::vector<int>& needCardGroupList,
                            const std::function<bool(int)>& questDone,
                            const std::function<bool(int)>& cardGroupPlaced);
    // Whether a hero of the family is filed under troop number 1, 2 or 3, whatever the troop type.
    static bool IsCardGroupPlaced(int cardGroup);
    void ComputeQuestLock();
    bool QuestTry() const { return false; }

    // The server's record of the choice made at that step of that cut-scene.
    const NetQuestSelectElement* FindQuestSelectElement(int cutSceneId, int saveTalkId) const;
    // Records a choice; a later choice for the same step replaces the earlier one.
    void AddQuestSelectElement(int cutSceneId, int talkStep, int talkSlot);

    const NetQuestSelectElement* FindLocalTalk(int sceneId, int talkStep, int talkSlot) const;
    const NetQuestSelectElement* FindLocalTalk(int sceneId, int talkStep) const;
    // Appends the talk unless the same three values are held.
    void AddLocalTalk(int cutSceneId, int cutStep, int talkSlot);

private:
    NetQuestInfo _baseInfo;
    std::shared_ptr<const NQuestData> _questData;
    bool m_QuestLock = true;
    std::optional<std::vector<NetQuestSelectElement>> m_LocalTalkList;
};
