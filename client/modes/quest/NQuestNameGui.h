#pragma once

#include "client/gui/NGuiAttachment.h"

namespace eng {
class GuiLabel;
}

// The name label floating over a quest marker.
class NQuestNameGui : public NGuiAttachment {
    ENG_CLASS(NQuestNameGui, NGuiAttachment)
public:
    eng::Ref<eng::GuiLabel> m_QuestName;
};

ENG_OPERATIONS(NQuestNameGui)
