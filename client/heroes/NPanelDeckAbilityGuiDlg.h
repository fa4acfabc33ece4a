#pragma once

#include "client/data/NVitalDealType.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <deque>

class NCardManager;
class NDeckAbilityGui;
class NDeckDamageLogGui;
class NPlayer;
class NSkillInstance;
namespace eng {
class GuiToggle;
}  // namespace eng

// The deck ability dialog over a running battle or practice battle: both sides' ability lists or damage
// logs, and, for staff accounts only, the pause button and the enemy AI and basic-attack locks (test
// switches that would otherwise let a player stop a battle it is judged on).
class NPanelDeckAbilityGuiDlg : public NGuiBase {
    ENG_CLASS(NPanelDeckAbilityGuiDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/practice/NPanelDeckAbilityGuiDlg";
    static constexpr const char* kPlayerAbilityPath = "bundle/gui/practice/NPanelPlayerAbilityGuiDlg";
    // The deals kept per side, as many as a log shows.
    static constexpr std::size_t kKeptDeals = 30;

    struct DamageLog {
        eng::Ref<NPlayer> m_AttPlayer;
        NVitalDealType m_VitalDealType = NVitalDealType::None;
        eng::Ref<NPlayer> m_Player;
        int m_DealValue = 0;
    };

    static inline eng::Ref<NPanelDeckAbilityGuiDlg> sm_Instance;

    eng::Ref<NDeckAbilityGui> m_DeckAbilityGui;
    eng::Ref<NDeckAbilityGui> m_EnemyAbilityGui;
    eng::Ref<NDeckDamageLogGui> m_DeckDamageLogGui;
    eng::Ref<NDeckDamageLogGui> m_EnemyDamageLogGui;
    eng::Ref<eng::SceneObject> m_AiLockMarkObj;
    eng::Ref<eng::SceneObject> m_BaseAttLockMarkObj;
    // The staff controls (pause and both locks), hidden for other accounts.
    eng::Ref<eng::SceneObject> m_StaffControls;
    bool m_Pause = false;

    bool Pause() const { return m_Pause; }
    void SetPause(bool pause) { m_Pause = pause; }

    std::deque<DamageLog> m_UserDamageLog;
    std::deque<DamageLog> m_EnemyDamageLog;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Every frame: the active ability lists follow their side's units, the logs show their side's total.
    void Update() override;

    void OnToggle_Ability(eng::GuiToggle* tg);
    void OnToggle_Damage(eng::GuiToggle* tg);
    void OnClick_Pause();
    void OnClick_LockAi();
    void OnClick_LockAd();
    // A deal to a unit: to the log of the unit's side.
    void OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType, NPlayer* nPlayer, int dealValue,
                         const NSkillInstance* skillInst);
    // Opens the unit ability dialog for a unit tapped while this dialog is open.
    void OpenPlayerDetailDlg(NPlayer* nPlayer);
    NPlayer* DetailPlayer() const { return m_DetailPlayer.Get(); }

    // The side's damage dealt over the battle, physical and magic, summed in 64 bits.
    static std::int64_t TotalDamage(const NCardManager* side);
    // Staff accounts (by the server's user type) get the pause and the locks.
    static bool StaffControls();

    static void RegisterTemplate();

private:
    void ShowLockMarks();
    // The basic-attack lock or the enemy AI lock, for staff accounts.
    void ToggleLock(bool baseAttack);

    eng::Ref<NPlayer> m_DetailPlayer;
};

ENG_OPERATIONS(NPanelDeckAbilityGuiDlg, ENG_OP(OnClick_Pause), ENG_OP(OnClick_LockAi), ENG_OP(OnClick_LockAd))
