#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NItemData;
struct NStageData;

// One row of the quest table: a quest with its page, prerequisites, talks, stage and selectable rewards.
struct NQuestData {
    // A talk the quest needs.
    struct NNeedQuestTalk {
        int m_QuestIndex = 0;
        int m_CutSceneId = 0;
        int m_CutTalkId = 0;
    };
    // A reward the player chooses among.
    struct NSelectReward {
        std::shared_ptr<const NItemData> m_ItemData;
        int m_Count = 0;
    };

    int m_QuestIndex = 0;
    int m_QuestPage = 0;
    // Empty when the row gives none.
    std::vector<int> m_NeedQuestList;
    std::vector<int> m_NeedCardGroupList;
    std::string m_Subject;
    std::string m_Desc;
    std::string m_SpriteName;
    int m_AtlasID = 0;
    std::shared_ptr<const NStageData> m_StageData;
    // None when the row has no such list.
    std::optional<std::vector<NNeedQuestTalk>> m_NeedQuestTalk;
    std::optional<std::vector<NSelectReward>> m_SelectRewardList;

    std::string GetSubjectNS() const;
    std::string GetDescNs() const;
};
