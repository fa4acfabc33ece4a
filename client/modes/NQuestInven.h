#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

// One quest of the quest board: whether its battle was won and the reward chosen for it.
struct NQuestInstance {
    int m_QuestPage = 0;
    int m_QuestIndex = 0;
    bool QuestDone = false;
    int selecte_reward_index = -1;
};

// The quest board's state: the quests by page and index, and the quest whose battle is being fought.
class NQuestInven : public eng::Component {
    ENG_CLASS(NQuestInven, eng::Component)
public:
    static inline eng::Ref<NQuestInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The quest of that page and index, made when first asked for.
    std::shared_ptr<NQuestInstance> FindQuestInst(int page, int index, bool make = false);
    // The quest whose battle was started last; the clear marks that one.
    int TryQuestPage = 0;
    int TryQuestIndex = 0;
    void Clear();

private:
    std::map<std::pair<int, int>, std::shared_ptr<NQuestInstance>> m_Quests;
};

ENG_OPERATIONS(NQuestInven)
