#pragma once

#include "engine/core/Component.h"
#include "engine/input/Gesture.h"

#include <memory>

class NQuestInstance;
class NQuestNameGui;

// One quest marker of a page map: the open or closed look of its quest, its floating name, and a tap that
// opens the quest's start or condition dialog.
class NQuestInfoGui : public eng::Component {
    ENG_CLASS(NQuestInfoGui, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_OpenObj;
    eng::Ref<eng::SceneObject> m_CloseObj;
    int m_QuestDataIndex = 0;
    eng::Ref<NQuestNameGui> m_QuestNameGui;

    const std::shared_ptr<NQuestInstance>& QuestInst() const { return m_QuestInst; }
    // Binds the quest and redraws the marker.
    void SetQuestInst(std::shared_ptr<NQuestInstance> questInst);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Without a quest bound, makes one from the table row; shows the look and the name of the quest.
    void UpdateQuestInfoGui();
    void OnClick_OpenQuestStartDlg();
    // Brings the camera to the marker and leaves the overview.
    void ZoomQuestCrystal();
    void On_SimpleTap(const eng::Gesture& gesture);

private:
    void Unsubscribe();

    std::shared_ptr<NQuestInstance> m_QuestInst;
    int m_TapSubscription = 0;
};

ENG_OPERATIONS(NQuestInfoGui, ENG_OP(UpdateQuestInfoGui), ENG_OP(OnClick_OpenQuestStartDlg),
               ENG_OP(ZoomQuestCrystal))
