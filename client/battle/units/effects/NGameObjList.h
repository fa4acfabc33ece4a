#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

// A list of objects set with a template, which screens and buff effects pick from by index.
class NGameObjList : public eng::Component {
    ENG_CLASS(NGameObjList, eng::Component)
public:
    std::vector<eng::Ref<eng::SceneObject>> m_GameObjs;
};

ENG_OPERATIONS(NGameObjList)
