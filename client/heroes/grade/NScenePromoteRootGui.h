#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
}  // namespace eng
class NCardInstance;
class NHeroDeckInvenGui;
class NPromoteAbility;
class NUpdateCardInstInfo;

// The promote stage's root screen: the owner, its grade stars now and after, the gold price, the hero list
// the material is picked from (Core heroes of the owner's grade, of its element or of the Super element)
// and the stat preview. The promote button is enabled exactly while a material is chosen.
class NScenePromoteRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NScenePromoteRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NScenePromoteRootGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_PromoteCardInfo;
    std::shared_ptr<NCardInstance> m_OwnerCard;
    // The collection's own object of the chosen material, or none.
    std::shared_ptr<NCardInstance> m_MatCard;
    eng::Ref<NHeroDeckInvenGui> m_HeroInven;
    std::optional<NObjectTemplate> m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenParent;
    eng::Ref<eng::GuiGrid> m_CurrentGrade;
    eng::Ref<eng::GuiGrid> m_NextGrade;
    eng::Ref<eng::GuiLabel> m_EvolutionGold;
    eng::Ref<eng::GuiButton> m_EvolutionBtn;
    eng::Ref<NPromoteAbility> m_PromoteAbility;
    // Only whether the scene sets it counts: the material filter is set up with it.
    std::optional<std::vector<int>> m_CoreGroup;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills the screen again and rebuilds the hero list (once it exists); the chosen material stays.
    void RefreshGui();
    void Init();
    // Chooses (select) or drops the card's hero as the material; the preview models follow.
    void SetMaterialCard(NUpdateCardInstInfo* info, bool select);
    bool IsSameMaterialCard(const NUpdateCardInstInfo* info) const;
    void UpdateGui();
    void UpdateEvolutionBtn();

    // The card groups a material may be of: those of the table's Core rows of the element or of Super, each
    // group above 0 once, in the table's order.
    static std::vector<int> PromoteMaterialGroups(const NCardInstance& owner);

    void OnClick_PreSceneStage();
    void OnClick_CardPromote();
    void OnClick_CardAbility();
    void OnClick_FindMaterialInfo();
    void OnClick_Help();

    eng::Task InitHeroDeckInven();

private:
    void ClearPreviewModels();
    void ShowGradeStars(eng::GuiGrid* grid, int count);
};

ENG_OPERATIONS(NScenePromoteRootGui, ENG_OP(RefreshGui), ENG_OP(Init), ENG_OP(UpdateGui),
               ENG_OP(UpdateEvolutionBtn), ENG_OP(OnClick_PreSceneStage), ENG_OP(OnClick_CardPromote),
               ENG_OP(OnClick_CardAbility), ENG_OP(OnClick_FindMaterialInfo), ENG_OP(OnClick_Help))
