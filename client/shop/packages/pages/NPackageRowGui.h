#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NPackageRewardGui;
struct NRewardData;
namespace eng {
class GuiGrid;
class GuiLabel;
}  // namespace eng

// What the rows of the package pages share: a name, the rewards, and the get group in one of three states:
// 0 greyed (nothing to take), 1 the get button, any other value the taken mark.
class NPackageRowGui : public NGuiBase {
    ENG_CLASS(NPackageRowGui, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::SceneObject> m_ObjGet, m_ObjGetDisable;
    eng::Ref<eng::GuiLabel> m_TxGetComplete;
    eng::Ref<eng::GuiGrid> m_GridReward;
    std::optional<NObjectTemplate> m_rewardGuiPrefab;
    std::vector<eng::Ref<NPackageRewardGui>> m_rewardList;
    // The state last shown.
    int m_State = 0;

    void SetGetButtonState(int state);
    // One reward widget per reward of the record, after those made before.
    void UpdateReward(const NRewardData& rewardData);
    // Destroys the reward widgets made.
    void ClearRewards();
    void RepositionRewards();

    // The row's widgets on a template's root, its get button running the row's "OnClick_Get".
    static void BuildRow(eng::SceneObject& root, NPackageRowGui& row);
};

ENG_OPERATIONS(NPackageRowGui)
