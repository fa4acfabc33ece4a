/*
 * Holds one shared quest, the troop picked for it and references to the widgets that show the
 * quest, which the drawing code checks before use. Other code finds the open dialog through
 * sm_Instance, as the quest map does to stop panning under it.
 */
#pragma once

#include "client/gui/NGuiBase.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

class NQuestInstance;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class GuiToggle;
}  // namespace eng

// The start dialog of an open quest: its picture, description and needed heroes, the troop choice and
// the start button.
class NQuestStartDlg : public NGuiBase {
    ENG_CLASS(NQuestStartDlg, NGuiBase)
public:
    static inline eng::Ref<NQuestStartDlg> sm_Instance;

    // Entry n - 1 belongs to troop n.
    std::vector<eng::Ref<eng::GuiToggle>> m_TogglesDeckSelect;
    eng::Ref<eng::GuiSprite> m_QuestPic;
    eng::Ref<eng::GuiLabel> m_QuestDesc;
    eng::Ref<eng::GuiScrollView> m_NecessaryHeroScroll;
    eng::Ref<eng::GuiGrid> m_NecessaryHeroGrid;
    // What the quest's stage gives.
    eng::Ref<NStageRewadFrame> m_StageRewardFrame;
    // While empty, the needed heroes are not drawn.
    std::optional<NObjectTemplate> m_HeroPrefab;
    NTroopsNo m_SelectTroop = NTroopsNo::TroopsNo_1;
    // Camp formation of m_SelectTroop; both are written together.
    NFormationType m_SelectTroopCamp = NFormationType::FormationType_32;

    const std::shared_ptr<NQuestInstance>& QuestInst() const { return m_QuestInst; }
    // Takes shared ownership and redraws; a null quest leaves the drawn content as it was.
    void SetQuestInst(std::shared_ptr<NQuestInstance> questInst);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateQuestStartDlg();
    void OnChange_Troop(int troop);
    void OnClick_QuestStart();
    void OnClick_ChangeHero();

private:
    std::shared_ptr<NQuestInstance> m_QuestInst;
};

ENG_OPERATIONS(NQuestStartDlg, ENG_OP(UpdateQuestStartDlg), ENG_OP(OnClick_QuestStart),
               ENG_OP(OnClick_ChangeHero))
