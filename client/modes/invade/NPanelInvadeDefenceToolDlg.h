#pragma once

#include "client/gui/NGuiBase.h"
#include "client/base/NTroopsNo.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
class NCardInstance;
class NDefenceToolInstance;
class NPlayer;
class NUpdateAbilityInfo;

// The defence tools of one invasion troop: the tools owned, the one selected with its place in the troop,
// putting it into slot 1 or 2 (troop positions 4 and 5) or taking it out through the server, and the growth
// buttons for its next step.
class NPanelInvadeDefenceToolDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeDefenceToolDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelInvadeDefenceToolDlg> sm_Instance;

    // The tool rows (a button each, the tool's card beside it).
    eng::Ref<eng::SceneObject> m_Grid;
    std::optional<NObjectTemplate> m_RowPrefab;
    eng::Ref<eng::SceneObject> m_SelectToolObj, m_NoneSelectToolObj;
    // The selected tool as a unit that only works its stats out, and the panel that shows them.
    eng::Ref<NPlayer> m_SelectPlayer;
    eng::Ref<NUpdateAbilityInfo> m_SelectAbilityInfo;
    eng::Ref<eng::SceneObject> m_HeroCardInfoGuiParent;
    std::optional<NObjectTemplate> m_HeroCardInfoGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroCardInfoGuiObj;
    eng::Ref<eng::GuiLabel> m_TxCaption, m_TxTroopPosition, m_TxEnhance, m_TxEvolve, m_TxBtnLevelUp,
        m_TxBtnEnchant, m_TxBtnEvolve;
    eng::Ref<eng::SceneObject> m_BtnTroopIn1, m_BtnTroopIn2, m_BtnTroopOut1, m_BtnTroopOut2, m_BtnLevelUp,
        m_BtnEnchant, m_BtnEvolve;

    NTroopsNo SelectTroopsNo() const { return m_SelectTroopsNo; }
    void SetSelectTroopsNo(NTroopsNo troopsNo) { m_SelectTroopsNo = troopsNo; }
    const std::shared_ptr<NDefenceToolInstance>& SelectDefenceToolInstance() const { return m_SelectDefenceTool; }
    // The tools listed, in the order shown.
    const std::vector<std::shared_ptr<NDefenceToolInstance>>& ListedTools() const { return m_Listed; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateInvadeDefenceToolDlg();
    void SetSelectDefenceTool(std::shared_ptr<NDefenceToolInstance> tool);
    void UpdateWeaponEnchant(int lv, int enchant, int evolve);
    // The selected tool's own first card, at the card's defaults.
    void UpdateGui();
    void ShowSelectTool(bool show);
    void SetTroopPosition(std::uint8_t troopSlot);
    void UpdateButton();
    void UpdateButton(const NCardInstance& cardInst);

    void OnClick_TroopIn1();
    void OnClick_TroopIn2();
    void ProcTroopIn1();
    void ProcTroopIn2();
    void SendTroopIn(std::uint8_t tarSlot);
    void OnClick_TroopOut1();
    void OnClick_TroopOut2();
    // The growth buttons open the enchant dialog of their step for the selected tool.
    void OnClick_LevelUp();
    void OnClick_Enchant();
    void OnClick_Evolve();
    // A listed row's button: selects the tool of that row (named "Row{i}").
    void OnClick_SelectRow();

    static void RegisterTemplate();

private:
    int SelectedId() const;
    int SelectedGroup() const;
    void AskTroopIn(int position, const char* onYes);
    void TroopOut(std::uint8_t slot);
    void ShowCard(const std::shared_ptr<NCardInstance>& card);
    // The selection's card at the grade its evolve reaches, put into the stats unit; none when no grade row
    // was found (the unit's card then only takes the level, enchant and evolve).
    std::shared_ptr<NCardInstance> SelectionCard(int id, int troop, std::uint8_t slot);
    void OpenGrowth(int enchantType);

    NTroopsNo m_SelectTroopsNo = NTroopsNo::TroopsNo_None;
    std::shared_ptr<NDefenceToolInstance> m_SelectDefenceTool;
    std::vector<std::shared_ptr<NDefenceToolInstance>> m_Listed;
};

ENG_OPERATIONS(NPanelInvadeDefenceToolDlg, ENG_OP(OnClick_TroopIn1), ENG_OP(OnClick_TroopIn2), ENG_OP(ProcTroopIn1),
               ENG_OP(ProcTroopIn2), ENG_OP(OnClick_TroopOut1), ENG_OP(OnClick_TroopOut2),
               ENG_OP(OnClick_SelectRow), ENG_OP(OnClick_LevelUp), ENG_OP(OnClick_Enchant), ENG_OP(OnClick_Evolve))
