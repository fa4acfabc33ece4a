#pragma once

#include "engine/core/Component.h"

class NItemCombineInfo;
class NItemCombineMtrlInfo;

// Follows the tree grid's entry of one recipe and, the first time it finds it, fills its own entry with
// that recipe and item.
class NItemCombineInfoPositionGui : public eng::Component {
    ENG_CLASS(NItemCombineInfoPositionGui, eng::Component)
public:
    int m_FindItemCombineIndex = 0;
    bool m_UpdateFlag = false;
    eng::Ref<NItemCombineInfo> m_FindItemCombineInfo;

    void Start() override;
    void Update() override;
};

// Clears its slot before its first frame; the fixed table fills it.
class NItemCombineMtrlInfoPositionGui : public eng::Component {
    ENG_CLASS(NItemCombineMtrlInfoPositionGui, eng::Component)
public:
    int m_FindItemCombineIndex = 0;
    eng::Ref<NItemCombineMtrlInfo> m_FindItemCombineMtrlInfo;

    void Start() override;
};

ENG_OPERATIONS(NItemCombineInfoPositionGui)
ENG_OPERATIONS(NItemCombineMtrlInfoPositionGui)
