#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/social/AchieveTab.h"

#include <cstdint>
#include <vector>

class NAchieveObjectGui;

// The achievement dialog: a row per achievement of the ordinary kinds the player holds (the school's and
// the packages' are taken elsewhere), by id.
class NAchieveDlgGui : public NGuiBase {
    ENG_CLASS(NAchieveDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/achievement/NAchievementDlgPrefab.prefab";
    static inline eng::Ref<NAchieveDlgGui> sm_Instance;
    // The tabs by period; the store's `TryAchievePage` names the one to open on.
    using AchieveTab = ::AchieveTab;

    eng::Ref<eng::SceneObject> m_Grid;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws every row from the achievement store.
    void UpdateGui();
    // Redraws the rows of those achievements.
    void UpdateGui(const std::vector<std::uint32_t>& take);
    const std::vector<NAchieveObjectGui*>& Rows() const { return m_Rows; }

    static void RegisterTemplate();

private:
    std::vector<NAchieveObjectGui*> m_Rows;
};

ENG_OPERATIONS(NAchieveDlgGui)
