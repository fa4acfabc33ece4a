#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The hero book screen: the hero groups the account has met.
class NGameBooksRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NGameBooksRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NGameBooksRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Refreshes the hero book groups from the hero library the session holds.
    void UpdateGuiBySession();
    int Redraws() const { return m_Redraws; }

private:
    int m_Redraws = 0;
};

ENG_OPERATIONS(NGameBooksRootGui)
