#pragma once

#include "engine/core/Component.h"

#include <memory>

struct NQuestData;
namespace eng {
class GuiLabel;
}

// One needed quest of the condition dialog: its name and whether it is done.
class NQuestDoneNeedGui : public eng::Component {
    ENG_CLASS(NQuestDoneNeedGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_QuestName;
    std::shared_ptr<const NQuestData> m_QuestData;
    bool m_QuestDone = false;

    void Start() override { UpdateQuestDoneNeedGui(); }
    void UpdateQuestDoneNeedGui();
};

ENG_OPERATIONS(NQuestDoneNeedGui, ENG_OP(UpdateQuestDoneNeedGui))
