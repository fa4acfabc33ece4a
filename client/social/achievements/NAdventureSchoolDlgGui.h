#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <functional>
#include <vector>

class NAchieveObjectGui;
class NAdventureSchoolObjGui;

// The adventure-school dialog: a row per mission of the school the player holds, by id, and the detail of
// the mission in progress (the first school mission still running, at its current step).
class NAdventureSchoolDlgGui : public NGuiBase {
    ENG_CLASS(NAdventureSchoolDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/achievement/NPanelAdvSchoolDlgPrefab.prefab";
    static inline eng::Ref<NAdventureSchoolDlgGui> sm_Instance;
    // The tutorial's running step (set by client/content; unset, 0: none); above 0 a tutorial is playing.
    static inline std::function<int()> sm_TutorialIndexQuery;

    eng::Ref<eng::SceneObject> m_Grid;
    eng::Ref<NAdventureSchoolObjGui> m_DetailView;
    // The tutorial's state when the dialog started (index 0 and not playing without a tutorial manager):
    // the school's tutorial opens this dialog itself and presses its detail's buttons.
    int m_StartTutoIndex = 0;
    bool m_StartTutoPlaying = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws every mission from the achievement store (the list's answer).
    void UpdateGuiByAchieveList();
    // Redraws the rows of the claimed missions, and the detail.
    void UpdateGui(const std::vector<std::uint32_t>& take);
    // Saves the detail's mission and step as the last one seen, which turns the lobby's school effect off
    // until another mission or step is in progress. Nothing without a mission shown.
    void UpdateLastSchool();
    const std::vector<NAchieveObjectGui*>& Rows() const { return m_Rows; }

    static void RegisterTemplate();

private:
    // Points the detail at the mission in progress; false when every school mission is done.
    bool ShowMissionInProgress();

    std::vector<NAchieveObjectGui*> m_Rows;
};

ENG_OPERATIONS(NAdventureSchoolDlgGui)
