#pragma once

#include <memory>

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class GuiScrollView;
class GuiTweenAlpha;
}  // namespace eng
class NCardInstance;
class NHeroDeckInvenGui;
class NUpdateCardInstInfo;

// What the growth stages' root screens share: the material hero slots, their scroll list and the count of
// chosen materials against the rule's maximum.
class NSceneGrowthRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneGrowthRootGui, NSceneRootGuiBase)
public:
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_MatSlots;
    eng::Ref<eng::GuiScrollView> m_MatScrollView;
    eng::Ref<eng::GuiLabel> m_lbMatCount;
    // The parts of the selection view and of the presentation view, and whether the presentation view is the
    // one shown.
    std::vector<eng::Ref<eng::GuiTweenAlpha>> m_EnhanceObjects;
    std::vector<eng::Ref<eng::GuiTweenAlpha>> m_PresentObjects;
    bool m_Fade = false;

    // fade: the presentation view fades in as the selection view fades out; false the other way. Each tween
    // is activated and restarted from its start.
    void SetTweenFade(bool fade);
    // The end of the fades: only the shown view stays active.
    void EndFade();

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
    // The selection view active, the presentation view hidden, as a screen starts.
    void ShowSelectionView();
    // The hero list the growth screens pick materials from, made from the template under the parent (a frame
    // after the screen starts, once the parent's layout exists), fitted once to the parent's height, its
    // high/low toggle off, showing the material sorts by grade and leaving out the target, the title hero,
    // heroes sent to a guild troop or training and rental heroes, while heroes in troops and locked ones stay;
    // null when a list exists already or the template or parent is missing.
    static NHeroDeckInvenGui* CreateMaterialList(const std::optional<NObjectTemplate>& prefab,
                                                 eng::SceneObject* parent);

    // The chosen materials: the session's chosen heroes unless a screen counts more.
    virtual int MaterialCount() const;
    virtual int MaxMaterialCount() const;
};

ENG_OPERATIONS(NSceneGrowthRootGui, ENG_OP(EndFade), ENG_OP(ClearMat), ENG_OP(UpdateCount), ENG_OP(UpdateMatCard))
