#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopDic.h"
#include "client/model/NTroopSlots.h"
#include "client/model/guild/NGuildGate.h"
#include "client/wire/NFormationType.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSlider;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The attack dialog of one enemy gate: the gate's hit points, the enemy's defending deck in its formation,
// the player's guild-war troop in its own, their powers compared, the gate's combat log, and the start of
// the gate battle after its checks.
class NGuildWarAttackDlg : public NGuiBase {
    ENG_CLASS(NGuildWarAttackDlg, NGuiBase)
public:
    static inline eng::Ref<NGuildWarAttackDlg> sm_Instance;
    static void RegisterTemplate();

    // The enemy gate attacked, set by the opener before the dialog's first frame.
    NGuildGate GuildGate() const { return m_GuildGate; }
    void SetGuildGate(NGuildGate gate) { m_GuildGate = gate; }

    // The attack troop as shown (troop 1 of the guild-war troops).
    NTroopSlots m_Troop;
    // One object per formation (index = formation - 1) holding the card widgets of the attack troop, and
    // the same for the enemy's defending deck.
    std::vector<eng::Ref<eng::SceneObject>> m_CampDecks;
    std::vector<eng::Ref<eng::SceneObject>> m_DefenceCampDecks;
    eng::Ref<eng::GuiLabel> m_lbDefenceCampName;
    eng::Ref<eng::GuiLabel> m_txGateName;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    eng::Ref<eng::GuiLabel> m_lbMyDeckTroopPower;
    eng::Ref<eng::GuiLabel> m_lbDeckTotalPower;
    eng::Ref<eng::GuiSprite> m_spPowerArrow;
    eng::Ref<eng::GuiSlider> m_SlGateHp;
    eng::Ref<eng::GuiLabel> m_txGateHp;
    eng::Ref<eng::GuiLabel> m_txGateHpDesc;
    eng::Ref<eng::GuiScrollView> m_CombatLogSV;
    eng::Ref<eng::GuiGrid> m_CombatLogGrid;
    std::optional<NObjectTemplate> m_CombatLogTemplate;
    NFormationType m_SelectTroopCamp = NFormationType::FormationType_32;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;
    // The power of the defending deck shown: its heroes, or the placeholder defenders of an empty gate.
    int m_EnemyTotalPower = 0;
    std::vector<std::vector<eng::Ref<NUpdateCardInstInfo>>> m_CampCardList;
    // The defenders shown, by widget (none where a widget is empty).
    NTroopDic::CardList m_DefenceCards;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitCampList();
    // Gate hit points, title and the defending deck (also after the gate troop's answer).
    void UpdateGuildWarAttackDlg();
    void UpdateDefenceDeck();
    // The attack troop (also after the troop list's answer), then the powers.
    void UpdateChangeTroopNo();
    void UpdateDeckPowerInfo();
    // The gate's combat log as the store holds it (also after the log's answer).
    void UpdateCombatLog();

    void OnClick_StartGuildWarGame();
    // To the guild deck scene to change the attack troop; refused during a battle.
    void OnClick_ChangeHeroDetail();

    // The placeholder defender of an empty gate's slot: hero 83 on a front slot, 103 on a back slot, at level
    // 30 of its initial grade; none without the row.
    static NTroopDic::CardPtr MakeDefaultDefender(NFormationType formation, std::uint8_t slot);

private:
    NGuildGate m_GuildGate = NGuildGate::GateDoor;
};

ENG_OPERATIONS(NGuildWarAttackDlg, ENG_OP(OnClick_StartGuildWarGame), ENG_OP(OnClick_ChangeHeroDetail))
