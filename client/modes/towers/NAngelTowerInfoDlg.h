#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

class NInfiniteRewardBlock;
class NStageMonsterFrame;
class NUpdateCardInstInfo;
struct NStageData;
namespace eng {
class GuiButton;
class GuiLabel;
class SceneObject;
}  // namespace eng

// The floor information panel of the tower select screen (one class for both towers): the floor's name,
// enemies and reward, the player's tower troop, the enter button (at the current floor only) and the way to
// the tower deck scene.
class NAngelTowerInfoDlg : public NGuiBase {
    ENG_CLASS(NAngelTowerInfoDlg, NGuiBase)
public:
    static constexpr const char* kAngelPath = "bundle/gui/Infinite/NAngelTowerInfoDlg.prefab";
    static constexpr const char* kDragonPath = "bundle/gui/Infinite/NDragonTowerInfoDlg.prefab";
    static inline eng::Ref<NAngelTowerInfoDlg> sm_Instance;

    // Set by the select screen before the panel first shows.
    bool m_IsAngelTower = true;
    int m_Floor = 0;
    eng::Ref<eng::GuiLabel> m_TxTowerName;
    eng::Ref<NStageMonsterFrame> m_MonsterFrame;
    eng::Ref<NInfiniteRewardBlock> m_RewardBlock;
    eng::Ref<eng::GuiButton> m_EnterButton;
    std::optional<NObjectTemplate> m_GameReadyDlg;
    std::optional<NObjectTemplate> m_objIcon;
    std::vector<eng::Ref<eng::SceneObject>> m_wgtIcon;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateTowerInfoDlg();
    // The tower troop's heroes in their slots.
    void UpdateCardInfo();
    void OnClick_EnterTower();
    void OnClick_ChangeTowerDeck();

private:
    std::shared_ptr<const NStageData> FloorStage() const;
};

ENG_OPERATIONS(NAngelTowerInfoDlg, ENG_OP(OnClick_EnterTower), ENG_OP(OnClick_ChangeTowerDeck))
