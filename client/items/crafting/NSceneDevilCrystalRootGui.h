#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NCardInstance;
class NItemInstance;
class NPanelItemInvenGui;
class NUpdateItemInfo;
class NUpdateSkillInfo;
namespace eng {
class GuiButton;
class GuiWidget;
class SceneObject;
}  // namespace eng

// The devil crystal scene's root screen: the hero's crystal in its slot, the owned crystals in the grid, and
// the contract and cancel presentations, each ending in a notice.
class NSceneDevilCrystalRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneDevilCrystalRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneDevilCrystalRootGui> sm_Instance;
    // The waits of a presentation: before it, the contract's and the cancel's effect, and after it.
    static constexpr float kLeadSeconds = 0.4f;
    static constexpr float kContractSeconds = 1.5f;
    static constexpr float kCancelSeconds = 1.0f;
    static constexpr float kTailSeconds = 0.5f;

    eng::Ref<NPanelItemInvenGui> m_ItemInvenGui;
    // The grid lists the crystals alone.
    const std::vector<GameSort::FilterType> DevilFilter{GameSort::FilterType::Devil};
    eng::Ref<eng::SceneObject> m_NoneCrystalObj;
    // Named by the scene; read by nothing.
    eng::Ref<eng::SceneObject> m_BtnContractObj;
    std::optional<NObjectTemplate> m_DevilCrystalContractPrefab;
    std::shared_ptr<NItemInstance> m_ItemInst;
    eng::Ref<NUpdateSkillInfo> m_DevilCrystalSkillInfo;
    std::optional<NObjectTemplate> m_DevilCrystalResultPrefab;
    std::shared_ptr<NCardInstance> m_OwnerCardInst;
    eng::Ref<NUpdateItemInfo> m_EquipItemInfo;
    // Leads to the crystal enhance screen; shown while the hero holds a crystal.
    eng::Ref<eng::GuiButton> m_btnCrystalEnhance;
    eng::Ref<eng::GuiWidget> m_ScrollWidget;
    // Effects: [0] the loop on a bound crystal, [1] the contract, [2] the cancel.
    std::array<std::string, 3> m_EffectPaths;
    eng::Ref<eng::SceneObject> m_LoopEffectInstance;
    // Hidden while a presentation plays.
    std::vector<eng::Ref<eng::SceneObject>> m_PresentHide;

    // The presentations started: contracts and cancels.
    int m_ContractPresents = 0;
    int m_CancelPresents = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The hero's crystal in its slot, the grid, and the no-crystal mark.
    void UpdateGui();
    // The contract (true) or cancel (false) presentation.
    virtual void StartPresent(bool contract);
    eng::Task PresentCo(float fWait, bool equip);
    // The loop effect on a bound crystal, made once, shown while the hero has a crystal.
    eng::Task SetEquipmentEffect();
    // Hides (or shows) the rest of the screen around a presentation; the price dialog stays.
    void HideGui(bool isHide);
    void ChangeToPrep();
    void OnClick_CrystalEnhance();
    // The summon shop on its devil crystal page.
    void OnClick_GoToShop();

private:
    // A copy of the effect at that index under the crystal slot; none for an empty path or a missing one.
    eng::SceneObject* PlaceEffect(std::size_t index);
};

ENG_OPERATIONS(NSceneDevilCrystalRootGui, ENG_OP(UpdateGui), ENG_OP(ChangeToPrep), ENG_OP(OnClick_CrystalEnhance),
               ENG_OP(OnClick_GoToShop))
