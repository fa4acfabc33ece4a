#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "engine/core/Object.h"
#include "engine/text/EnumTable.h"

#include <cstdint>

class NPlayerStateInfo;

// What each hero of the player's troop did in the battle: one row per hero with a bar and a number for the
// chosen figure (damage, physical or magic damage, damage taken, healing).
class NPanelBattleStatisticDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelBattleStatisticDlg, NAddScrollViewItem)
public:
    ENG_ENUM_IN_CLASS(NBattleStatisticType, std::int32_t, (Damage)(Ad)(Ap)(OnHit)(Heal))

    static constexpr const char* kPath = "bundle/gui/ingame/NPanelBattleStatisticDlg.prefab";
    static constexpr const char* kRowPath = "bundle/gui/ingame/NBattleStatisticObjGui.prefab";
    // The bars never measure against less than this.
    static constexpr std::int64_t kMinMaxValue = 1000;
    static inline eng::Ref<NPanelBattleStatisticDlg> sm_Instance;

    NBattleStatisticType BattleStatisticType() const { return m_BattleStatisticType; }
    // Also redraws every row.
    void SetBattleStatisticType(NBattleStatisticType type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateBattleStatisticDlg();
    void UpdateBattleStatistic();
    void OnToggle_BattleStatistic_Damage(bool tg);
    void OnToggle_BattleStatistic_Ad(bool tg);
    void OnToggle_BattleStatistic_Ap(bool tg);
    void OnToggle_BattleStatistic_OnHit(bool tg);
    void OnToggle_BattleStatistic_Heal(bool tg);

    // The best figure of the troop's records (summoned units included), never below 1000; 0 without a
    // troop. Sums keep 64 bits: a long battle's damage passes 2^31.
    static std::int64_t GetMaxValue(NBattleStatisticType type);
    static std::int64_t Figure(const NPlayerStateInfo& record, NBattleStatisticType type);

    // The battle pushes the dialog (from the reward and game-over panels).
    static void Open();
    static void RegisterTemplate();

private:
    NBattleStatisticType m_BattleStatisticType = NBattleStatisticType::Damage;
};

ENG_OPERATIONS(NPanelBattleStatisticDlg, ENG_OP(UpdateBattleStatisticDlg), ENG_OP(UpdateBattleStatistic))
