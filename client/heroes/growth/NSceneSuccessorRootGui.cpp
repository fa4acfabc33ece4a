/*
 * Lets the player feed chosen heroes to a target hero, either for successor points or, once the
 * points allow it, for the next successor level. Start finds the target, UpdateGui fills the
 * labels, and SetGui decides at the end of the frame which of the two roads applies and filters
 * the hero picker to match. The buttons check the target and the session's selected heroes, the
 * try methods check the gold, and SendHeirEnhance makes the request. DirectStart, DirectProcess
 * and DirectEnd then drive the presentation, while Update moves both gauges toward goals it works
 * out anew.
 */
#include "client/heroes/growth/NSceneSuccessorRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

using SuccessorScreenRule = NConstantsCS::CardSuccessorDefine;

void SetSuccessorLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* widget = label.Get()) {
        widget->SetText(text);
    }
}

// "+L", or the plain number below level 1 ("0").
std::string SuccessorLevelText(int level) {
    return level < 1 ? std::to_string(level) : eng::TextFormat::Format("+{0}", level);
}

// Moves the gauge toward its goal at the speed, never past it.
void MoveSuccessorGauge(eng::GuiSlider& gauge, float goal, float speed) {
    // The step follows the frame time: at speed 2 and a frame of 0.02 seconds it is 0.04. A gauge
    // at 0.49 with goal 0.5 lands on 0.5, so it does not swing around the goal.
    const float step = eng::Time::DeltaTime() * speed;
    const float value = gauge.Value();
    if (value < goal) {
        gauge.SetValue(std::min(value + step, goal));
    } else if (value > goal) {
        gauge.SetValue(std::max(value - step, goal));
    }
}

void OpenSuccessorNoneSelected() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_HeroRf_NoneSelectErr"), nullptr, "");
}

}  // namespace

void NSceneSuccessorRootGui::Awake() {
    NSceneGrowthRootGui::Awake();
    sm_Instance = eng::Ref<NSceneSuccessorRootGui>(this);
}

void NSceneSuccessorRootGui::OnDestroy() {
    NSceneGrowthRootGui::OnDestroy();
    // A screen that took over the shared reference in the meantime keeps it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneSuccessorRootGui::Start() {
    NSceneGrowthRootGui::Start();
    // Puts the stage in its working state whatever the scene was saved with: the enhance views on
    // and the presentation views off.
    for (const auto& tween : m_EnhanceObjects) {
        if (tween) {
            tween->Owner().SetActive(true);
        }
    }
    for (const auto& tween : m_PresentObjects) {
        if (tween) {
            tween->Owner().SetActive(false);
        }
    }
    m_Target = NCardTroopInven::FindSelectCardInst();
    // The gauge starts at the points already held, with 0 added, so it does not run up from its
    // scene value when the stage opens.
    if (eng::GuiSlider* gauge = m_slPoint.Get()) {
        gauge->SetValue(m_Target ? m_Target->SuccessorProgress(0) : 0.0f);
    }
    // The road controls wait for the end of the frame, while the labels are filled at once by
    // UpdateGui.
    StartSetGui();
    UpdateGui();
}

void NSceneSuccessorRootGui::Update() {
    NSceneGrowthRootGui::Update();
    if (!m_Target) {
        return;
    }
    // The goal is read again on each frame from the chosen heroes, so picking or dropping one
    // moves the gauge without a separate notice.
    if (eng::GuiSlider* gauge = m_slPoint.Get()) {
        MoveSuccessorGauge(*gauge, m_Target->SuccessorProgress(NSuccessorManager::SelectTotalPoint()),
                           m_SliderSpped);
    }
    // Runs only while the presentation gauge is visible, which DirectStart arranges for the point
    // road. The goal is held plus added points over the need: 50 held, 30 added and 200 needed
    // give 0.4. The cast keeps the division from being cut to a whole number, and a need of zero
    // gives 0 instead of a division by zero.
    if (eng::GuiSlider* gauge = m_slPointPresent.Get(); gauge && gauge->Owner().ActiveInHierarchy()) {
        const int need = m_Target->NeedSuccessorPoint();
        const float goal =
            need > 0 ? static_cast<float>(m_PresentAddPoint + NSuccessorManager::sm_LastSuccessorPoint) / need
                     : 0.0f;
        MoveSuccessorGauge(*gauge, goal, m_SliderSpped);
    }
}

void NSceneSuccessorRootGui::UpdateGui() {
    // Made on the first call and then kept, so it stays with the successor skill of the target
    // known at that time. Without a target or its row it is made from null, so the code below can
    // use the instance either way.
    if (!m_DummyInst) {
        m_DummyInst = std::make_shared<NSkillInstance>(
            m_Target && m_Target->CardData() ? m_Target->CardData()->m_SuccessorSkill() : nullptr);
    }
    if (NSkillEnhanceInfo* skill = m_SkillEnhanceInfo.Get()) {
        m_DummyInst->SetSkillLevel(1);
        skill->SetCardInst(m_Target);
        // The dummy goes in after the hero, so the widget ends on the level 1 instance whatever
        // the hero call set before.
        skill->SetSkillInst(m_DummyInst);
    }
    if (NOnPressSkillGui* press = m_PressSkillGui.Get()) {
        NSuccessorManager* manager = NSuccessorManager::sm_Instance.Get();
        // Without a manager the player reference is cleared, so an old one is not kept.
        press->m_Player = manager ? manager->m_TargetPlayer : eng::Ref<NPlayer>();
        press->m_SkillInstance = m_DummyInst;
    }
    // The second group of labels shows the level after a step: a target at level 0 gives "0" and
    // "+1", one at level 2 gives "+2" and "+3".
    const int level = m_Target ? static_cast<int>(m_Target->SuccessorLevel()) : 0;
    for (const auto& label : m_Enhance) {
        SetSuccessorLabel(label, SuccessorLevelText(level));
    }
    for (const auto& label : m_EnhanceTo) {
        SetSuccessorLabel(label, SuccessorLevelText(level + 1));
    }
    SetSuccessorLabel(m_lbCurrentPoint, m_Target ? std::to_string(m_Target->SuccessorPoint()) : "0");
    SetSuccessorLabel(m_lbAddPoint, eng::TextFormat::Format("+{0}", NSuccessorManager::SelectTotalPoint()));
    SetSuccessorLabel(m_lbNeedPoint, m_Target ? std::to_string(m_Target->NeedSuccessorPoint()) : "0");
    // Laid out after the three point texts are set, since their widths may have changed.
    if (eng::GuiTable* table = m_PointTable.Get()) {
        table->Reposition();
    }
    SetSuccessorLabel(m_lbPointNeedGold,
                      NUtil::GetMoneyString(std::to_string(NSuccessorManager::NeedGold_Point())));
    // Uses the same level + 1 as TrySuccessorLevel, so the price shown is the price checked.
    // Change both together.
    SetSuccessorLabel(m_lbEnhanceNeedGold,
                      NUtil::GetMoneyString(std::to_string(NSuccessorManager::NeedGoldByLevel(level + 1))));
    UpdateCount();
}

void NSceneSuccessorRootGui::AddMat(const std::shared_ptr<NCardInstance>& inst) {
    // The slot is switched on before it is filled, since it may have been hidden. When each slot
    // already holds a hero, nothing is placed.
    for (const auto& ref : m_MatSlots) {
        if (NUpdateCardInstInfo* slot = ref.Get(); slot && !slot->Card_Inst()) {
            slot->Owner().SetActive(true);
            slot->SetCard_Inst(inst);
            return;
        }
    }
}

void NSceneSuccessorRootGui::RemoveMat(const std::shared_ptr<NCardInstance>& inst) {
    for (const auto& ref : m_MatSlots) {
        // The test for a null hero matters because empty slots hold null too and would match it.
        // Later slots do not move up: after removing B from A, B, C, the next AddMat fills the
        // gap, giving A, D, C.
        if (NUpdateCardInstInfo* slot = ref.Get(); slot && inst && slot->Card_Inst() == inst) {
            slot->SetCard_Inst(nullptr);
            slot->InitCardInfo();
            return;
        }
    }
}

// ---- the road controls and the picker ----

void NSceneSuccessorRootGui::StartSetGui() {
    // A run still waiting for its frame end is stopped first, so repeated calls leave a single
    // SetGui at work.
    StopTask("SetGui");
    StartTask(SetGui(), "SetGui");
}

eng::Task NSceneSuccessorRootGui::SetGui() {
    co_await eng::EndOfFrame();
    // A target without its data row counts as the point road for the controls, and the picker's
    // filters are left untouched for it.
    const bool withRow = m_Target && m_Target->CardData();
    const bool levelRoad = withRow && m_Target->IsSuccessorLevelUp();
    // Only the first two entries are switched, exactly one of them on; shorter lists and unset
    // entries are tolerated.
    for (std::size_t i = 0; i < m_SuccessorStateObj.size() && i < 2; ++i) {
        if (eng::SceneObject* state = m_SuccessorStateObj[i].Get()) {
            state->SetActive(levelRoad ? i == 1 : i == 0);
        }
    }
    NHeroDeckInvenGui* picker = NHeroDeckInvenGui::sm_Instance.Get();
    // The picker is built once and found again through its shared instance on later runs. The
    // settings in this block are therefore given only at creation, while those that depend on the
    // road are set again further down.
    if (!picker && m_HeroDeckInvenGuiPrefab && m_HeroDeckInvenParent) {
        eng::SceneObject* made = m_HeroDeckInvenGuiPrefab->Instantiate(m_HeroDeckInvenParent.Get());
        picker = made ? made->GetComponentInChildren<NHeroDeckInvenGui>(true) : nullptr;
        if (picker) {
            if (auto* widget = picker->Owner().GetComponent<eng::GuiWidget>()) {
                widget->TopAnchor().target = m_HeroDeckInvenParent;
                widget->TopAnchor().relative = 1.0f;
                widget->BottomAnchor().target = m_HeroDeckInvenParent;
                // Called after both edges have their new target, so the position is worked out
                // from the complete set.
                widget->UpdateAnchors();
            }
            if (eng::GuiToggle* highLow = picker->m_ToggleHighLow.Get()) {
                highLow->Set(false);
            }
            picker->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
            picker->SetFirstEnhanceAmpTopSort(true);
            picker->SetExceptMasterCard(true);
            picker->SetExceptSendGuild(true);
            picker->SetExceptSendTraining(true);
            picker->SetExceptPeriod(true);
            // Keeps the target out of the list, so it cannot be chosen as its own material.
            picker->SetExceptCardGuid(m_Target ? m_Target->CardGuid() : std::string());
            picker->SetExceptionTroop(false);
            picker->SetExceptLockCard(false);
            picker->SetSortType(GameSort::SortType::Grade);
        }
    }
    if (picker && withRow) {
        if (levelRoad) {
            // The picker outlives a change of road, so each branch drops the other's filter before
            // setting its own. Left in place, the group filter of the point road would still
            // narrow the choice of level materials.
            picker->SetGroupCheck(false);
            picker->ClearSelectCardGroup();
            picker->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_SuccessorLevel"));
            if (NDataManager* data = NDataManager::sm_Instance.Get()) {
                // Goes through the rows of the Core job and admits those that NSuccessorManager
                // accepts for this target, so the rule for valid cores stays in one place.
                for (const auto& row : data->FindCardDatasByJob(NJobType::Core)) {
                    if (row && NSuccessorManager::IsLevelUpCore(*m_Target, *row)) {
                        picker->SetSelectCardIndex(static_cast<std::uint32_t>(row->m_CardIndex));
                    }
                }
            }
        } else {
            picker->ClearSelectCardIndex();
            picker->SetGroupCheck(true);
            // Two groups are admitted for points: the target's own card group and the fixed
            // material group.
            picker->SetSelectCardGroup(m_Target->CardData()->m_CardGroup);
            picker->SetSelectCardGroup(static_cast<int>(SuccessorScreenRule::MATERIAL_CARD_GROUP_INDEX));
            picker->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_SuccessorExp"));
        }
        // Comes after the filters, so the list is built from the complete set of them.
        picker->UpdateGui();
    }
    // Also reached without a picker or a target, so materials picked under the earlier road are
    // not carried over.
    ClearMat();
}

// ---- buttons ----

bool NSceneSuccessorRootGui::CheckTarget() const {
    // Opens the condition box itself, so callers only have to return on false.
    if (!m_Target || !m_Target->IsTrySuccessor()) {
        NSuccessorManager::OpenNeedCondition();
        return false;
    }
    return true;
}

void NSceneSuccessorRootGui::OnClick_PreSceneStage() {
    if (NSuccessorManager* manager = NSuccessorManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneSuccessorRootGui::OnClick_Successor() {
    // The result is not used: for a hero that meets the condition this button does nothing,
    // otherwise the box explains why.
    CheckTarget();
}

void NSceneSuccessorRootGui::OnClick_SuccessorPoint() {
    if (!CheckTarget()) {
        return;
    }
    const NSession* session = NSession::sm_Session();
    if (!session || session->m_SelectCardInstList.empty()) {
        OpenSuccessorNoneSelected();
        return;
    }
    // One chosen hero of grade 5 or more is enough to ask first: grades 3, 4 and 5 open the
    // question, grades 3 and 4 go straight on. The box gets TrySuccessorPoint by name, so that
    // string has to match its ENG_OP entry.
    const bool highGrade =
        std::any_of(session->m_SelectCardInstList.begin(), session->m_SelectCardInstList.end(),
                    [](const auto& hero) { return hero && hero->GetCardGrade() >= 5; });
    if (highGrade) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Warring_Hero_Grade5_Successor"), this,
                                      "TrySuccessorPoint", nullptr, "");
        return;
    }
    TrySuccessorPoint();
}

void NSceneSuccessorRootGui::OnClick_SuccessorEnhance() {
    if (!CheckTarget()) {
        return;
    }
    const NSession* session = NSession::sm_Session();
    if (session && session->m_SelectCardInstList.empty()) {
        OpenSuccessorNoneSelected();
        return;
    }
    TrySuccessorLevel();
}

void NSceneSuccessorRootGui::OnClick_Help() {
    NWebPage::OpenHelpPage("help008");
}

// Neither try checks the road again: the picker, the material check and the road controls keep the choice to
// the road's kind.
void NSceneSuccessorRootGui::TrySuccessorPoint() {
    const int gold = NSuccessorManager::NeedGold_Point();
    // When gold is short, the dialog gets this method as its callback, so the cost is worked out
    // again for the heroes chosen by then.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, gold)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(gold), this, "TrySuccessorPoint",
                                           nullptr, "");
        return;
    }
    SendHeirEnhance(false);
}

void NSceneSuccessorRootGui::TrySuccessorLevel() {
    const int level = m_Target ? static_cast<int>(m_Target->SuccessorLevel()) : 0;
    // Priced by the level to be reached: a target at level 2 pays the cost of level 3.
    const std::uint32_t gold = NSuccessorManager::NeedGoldByLevel(level + 1);
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, gold)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, gold, this,
                                           "TrySuccessorLevel", nullptr, "");
        return;
    }
    SendHeirEnhance(true);
}

void NSceneSuccessorRootGui::SendHeirEnhance(bool isLevelUp) {
    NSession* session = NSession::sm_Session();
    // Tested again although the buttons did so, because a try method may be called from a box
    // after the selection has changed.
    if (!m_Target || !session || session->m_SelectCardInstList.empty()) {
        return;
    }
    std::vector<std::uint64_t> seqs;
    for (const auto& hero : session->m_SelectCardInstList) {
        // Null entries are skipped, so the request may carry fewer heroes than the list has
        // entries.
        if (hero) {
            seqs.push_back(hero->Card_Seq());
        }
    }
    session->StartTask(session->Process_CardHeirEnhance(m_Target->Card_Seq(), std::move(seqs), isLevelUp));
}

// ---- presentation ----

void NSceneSuccessorRootGui::DirectStart(bool isLevelUp) {
    // The no-touch box stays open until DirectEnd closes it, so each DirectStart needs its
    // DirectEnd or input stays blocked.
    NPopupNoTouchBox::OpenPopupNoTouchBoxV2(false);
    SetTweenFade(true);
    // Reset before the first DirectProcess, or the points of the previous presentation would be
    // counted again.
    m_PresentAddPoint = 0;
    if (eng::GuiSlider* gauge = m_slPointPresent.Get()) {
        gauge->Owner().SetActive(!isLevelUp);
        const int need = m_Target ? m_Target->NeedSuccessorPoint() : 0;
        if (!isLevelUp) {
            // The same formula as in Update with nothing added yet, so the gauge starts exactly at
            // its goal and moves only once a material is counted.
            gauge->SetValue(need > 0 ? static_cast<float>(NSuccessorManager::sm_LastSuccessorPoint) / need
                                     : 0.0f);
        }
    }
    if (eng::GuiLabel* label = m_lbPointPresent.Get()) {
        label->Owner().SetActive(!isLevelUp);
        label->SetText(std::to_string(NSuccessorManager::sm_LastSuccessorPoint));
    }
}

void NSceneSuccessorRootGui::DirectProcess(const NCardInstance* mat) {
    if (!mat) {
        return;
    }
    // Only the sum and the label change here; Update sees the new sum and moves the gauge. With 50
    // points before and materials worth 10 and 20, the label reads 60 and then 80.
    m_PresentAddPoint += mat->GiveSuccessorPoint();
    SetSuccessorLabel(m_lbPointPresent,
                      std::to_string(m_PresentAddPoint + NSuccessorManager::sm_LastSuccessorPoint));
}

void NSceneSuccessorRootGui::DirectEnd() {
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    SetTweenFade(false);
    // The step may have changed which road applies, so the controls and the picker are set again
    // along with the labels.
    StartSetGui();
    UpdateGui();
}
