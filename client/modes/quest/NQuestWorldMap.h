#pragma once

#include "engine/core/Component.h"

#include <vector>

class NQuestInfoGui;

// The root of one quest page's map: its quest markers and the two points the overview camera takes.
class NQuestWorldMap : public eng::Component {
    ENG_CLASS(NQuestWorldMap, eng::Component)
public:
    std::vector<eng::Ref<NQuestInfoGui>> m_QuestInfoList;
    eng::Ref<eng::SceneObject> m_CamPos;
    eng::Ref<eng::SceneObject> m_CamTar;
};

ENG_OPERATIONS(NQuestWorldMap)
