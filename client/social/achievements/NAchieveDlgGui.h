#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/social/AchieveTab.h"

#include <cstdint>
#include <vector>

class NAchieveObjectGui;

// The achievement dialog: a tab per period, each with a row per achievement of the ordinary kinds the
// player holds that the tab lists (the school's and the packages' are taken elsewhere), by id.
class NAchieveDlgGui : public NGuiBase {
    ENG_CLASS(NAchieveDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/achievement/NAchievementDlgPrefab.prefab";
    static inline eng::Ref<NAchieveDlgGui> sm_Instance;
    // The tabs by period; the store's `TryAchievePage` names the one to open on.
    using AchieveTab = ::AchieveTab;

    eng::Ref<eng::SceneObject> m_Grid;
    // The tab shown; it opens on the store's `TryAchievePage`.
    AchieveTab m_Tab = AchieveTab::Normal;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws every row from the achievement store.
    void UpdateGui();
    // Redraws the rows of those achievements.
    void UpdateGui(const std::vector<std::uint32_t>& take);
    const std::vector<NAchieveObjectGui*>& Rows() const { return m_Rows; }

    // Shows that tab's achievements.
    void SelectTab(AchieveTab tab);
    void OnClick_TabNormal() { SelectTab(AchieveTab::Normal); }
    void OnClick_TabDay() { SelectTab(AchieveTab::Day); }
    void OnClick_TabWeeks() { SelectTab(AchieveTab::Weeks); }
    void OnClick_TabMonth() { SelectTab(AchieveTab::Month); }
    void OnClick_TabAdventure() { SelectTab(AchieveTab::Adventure); }
    void OnClick_TabEvent() { SelectTab(AchieveTab::Event); }

    static void RegisterTemplate();

private:
    std::vector<NAchieveObjectGui*> m_Rows;
};

ENG_OPERATIONS(NAchieveDlgGui, ENG_OP(OnClick_TabNormal), ENG_OP(OnClick_TabDay), ENG_OP(OnClick_TabWeeks),
               ENG_OP(OnClick_TabMonth), ENG_OP(OnClick_TabAdventure), ENG_OP(OnClick_TabEvent))
