#pragma once

#include <memory>
#include "client/heroes/growth/NSceneGrowthRootGui.h"

class NCardInstance;

// The level-up stage's root screen: the material heroes it shows from the session's list and whether
// materials may be added now. The experience preview and the price come with the level-up screen's own work.
class NSceneCardLevelUpRootGui : public NSceneGrowthRootGui {
    ENG_CLASS(NSceneCardLevelUpRootGui, NSceneGrowthRootGui)
public:
    static inline eng::Ref<NSceneCardLevelUpRootGui> sm_Instance;

    // Materials may be added now (the screen has read its target).
    bool m_LevelUpPosiible = true;

    // The hero joins the session's material list (once) and shows in the first free slot; RemoveMat undoes
    // it.
    void AddMat(const std::shared_ptr<NCardInstance>& hero);
    void RemoveMat(const std::shared_ptr<NCardInstance>& hero);
    // Redraws the screen from its target and materials.
    void UpdateGui() { ++m_Redraws; }
    int Redraws() const { return m_Redraws; }

protected:
    int MaxMaterialCount() const override;

private:
    int m_Redraws = 0;

public:
    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneCardLevelUpRootGui, ENG_OP(UpdateGui))
