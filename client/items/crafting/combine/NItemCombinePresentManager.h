#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <string>

// The older combine's presentation stage. Nothing is made on it (the make screen makes items), so its
// presentation plays the effect and the pause and shows no made item: it used to open the make result with
// the selected recipe's item, an item the server never made.
class NItemCombinePresentManager : public NManagerBase {
    ENG_CLASS(NItemCombinePresentManager, NManagerBase)
public:
    static inline eng::Ref<NItemCombinePresentManager> sm_Instance;

    std::string m_ItemCombineEffPath;
    std::string m_ItemCombineResultPath;
    float m_PresentWaitTime = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sends nothing: this stage makes nothing.
    void SendItemCombine();
    eng::Task ItemCombinePresentCo();
    void ChangeToPreSceneStage();
};

ENG_OPERATIONS(NItemCombinePresentManager, ENG_OP(ChangeToPreSceneStage))
