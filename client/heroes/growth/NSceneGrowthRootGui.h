#pragma once

#include <memory>

#include "client/gui/NSceneRootGuiBase.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiScrollView;
}  // namespace eng
class NCardInstance;
class NUpdateCardInstInfo;

// What the growth stages' root screens share: the material hero slots, their scroll list and the count of
// chosen materials against the rule's maximum.
class NSceneGrowthRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneGrowthRootGui, NSceneRootGuiBase)
public:
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_MatSlots;
    eng::Ref<eng::GuiScrollView> m_MatScrollView;
    eng::Ref<eng::GuiLabel> m_lbMatCount;

    // Empties the material slots and brings their list back to its start.
    void ClearMat();
    // "{0}/{1}": the chosen materials and the most the step takes.
    void UpdateCount();

    // ---- The hero material list every growth stage shares (the session's m_SelectCardInstList); a hero is
    // listed when an entry has its CardGuid. Needed by the card taps. ----
    static bool IsListedMat(const NCardInstance& hero);
    // Appends the hero unless it is listed; false when it was, or without a session.
    static bool ListMat(const std::shared_ptr<NCardInstance>& hero);
    static void UnlistMat(const NCardInstance& hero);
    static int ListedMatCount();
    // The material slots show the listed heroes in order; the slots past them are emptied.
    void UpdateMatCard();

protected:
    // The chosen materials: the session's chosen heroes unless a screen counts more.
    virtual int MaterialCount() const;
    virtual int MaxMaterialCount() const;
};

ENG_OPERATIONS(NSceneGrowthRootGui)
