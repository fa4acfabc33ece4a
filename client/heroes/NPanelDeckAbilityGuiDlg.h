#pragma once

#include "client/data/NVitalDealType.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <deque>

class NCardManager;
class NDeckAbilityGui;
class NDeckDamageLogGui;
class NPlayer;
class NSkillInstance;

// The deck ability dialog: while it is open it keeps the battle's deals, one log for the player's side and
// one for the enemy side, for its damage pages.
class NPanelDeckAbilityGuiDlg : public eng::Component {
    ENG_CLASS(NPanelDeckAbilityGuiDlg, eng::Component)
public:
    struct DamageLog {
        eng::Ref<NPlayer> m_AttPlayer;
        NVitalDealType m_VitalDealType = NVitalDealType::None;
        eng::Ref<NPlayer> m_Player;
        int m_DealValue = 0;
    };

    static inline eng::Ref<NPanelDeckAbilityGuiDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // A deal to a unit: to the log of the unit's given side.
    void OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType, NPlayer* nPlayer, int dealValue,
                         const NSkillInstance* skillInst);

    std::deque<DamageLog> m_UserDamageLog;
    std::deque<DamageLog> m_EnemyDamageLog;

    // Taps on units from the battle picker.
    // Shows the detail of a unit tapped while the dialog is open.
    void OpenPlayerDetailDlg(NPlayer* nPlayer);
    NPlayer* DetailPlayer() const { return m_DetailPlayer.Get(); }

    // The live pages of the battle statistics: each side's stat panels and damage log.
    eng::Ref<NDeckAbilityGui> m_DeckAbilityGui;
    eng::Ref<NDeckAbilityGui> m_EnemyAbilityGui;
    eng::Ref<NDeckDamageLogGui> m_DeckDamageLogGui;
    eng::Ref<NDeckDamageLogGui> m_EnemyDamageLogGui;
    // Every frame: the active stat pages follow their side's units, the logs show their side's total.
    void Update() override;
    // The side's damage dealt over the battle, physical and magic, summed in 64 bits.
    static std::int64_t TotalDamage(const NCardManager* side);

private:
    eng::Ref<NPlayer> m_DetailPlayer;
};

ENG_OPERATIONS(NPanelDeckAbilityGuiDlg)
