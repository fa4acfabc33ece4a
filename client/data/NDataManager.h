#pragma once

#include "engine/core/Component.h"

// The game data tables: one lookup per table, each table loaded on its first lookup.
class NDataManager : public eng::Component {
    ENG_CLASS(NDataManager, eng::Component)
public:
    // The table singleton; absent before the data scene made it.
    static inline eng::Ref<NDataManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Empties every loaded table and marks each as not loaded, so that each loads again on its next lookup.
    void ClearData();
};
