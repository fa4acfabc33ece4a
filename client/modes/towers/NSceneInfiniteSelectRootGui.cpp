/*
 * Draws the tower select screen from the tower state in NInfiniteInven, the saved side in
 * NConfigManager and the user's stage depth. A full rebuild and a switch by the toggle share the
 * same path: gates first, then UpdateSwitchTower, then the attribute. UpdateSwitchTower stores the
 * side, starts the turn and asks for the floor panel, which a named task opens after a short wait.
 * The toggle is the inverse of the saved side: on means dragon, while a saved value of true means
 * angel.
 */
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/towers/NAngelTowerInfoDlg.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/modes/towers/NInfiniteTowerSpin.h"
#include "client/modes/towers/NTowerEnterGui.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

// A missing manager or turntable counts as no turn, so the screen still works without them.
bool SpinRuns() {
    const NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    const NInfiniteTowerSpin* spin = manager ? manager->m_TowerSpin.Get() : nullptr;
    return spin && spin->SpinProgress();
}

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

int Depth(NStageDepth kind) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? user->GetStageDepth(kind) : 0;
}

}  // namespace

void NSceneInfiniteSelectRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneInfiniteSelectRootGui>(this);
    m_TowerEnterObjList.clear();
}

void NSceneInfiniteSelectRootGui::Start() {
    NSceneRootGuiBase::Start();
    NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    // The toggle must agree with the saved side before the first draw, since the gates and the
    // switch below read the toggle, not the saved value.
    if (eng::GuiToggle* toggle = m_tgSwitchTower.Get(); toggle && towers) {
        toggle->Set(!NConfigManager::LastTower());
    }
    // Without a request the held state is drawn now; a request's answer draws it instead.
    if (towers && !towers->Request_InfinityTowerInfo()) {
        SetUpdateTime(towers->NextUpdateTime());
        UpdateTowerGui();
    }
}

void NSceneInfiniteSelectRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneInfiniteSelectRootGui::UpdateTowerGui() {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    // The models are not replaced in the middle of a turn: a call made while one runs returns
    // without drawing.
    if (!towers || !towers->TowerData() || SpinRuns()) {
        return;
    }
    const NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    if (NInfiniteTowerSpin* spin = manager ? manager->m_TowerSpin.Get() : nullptr) {
        spin->CreateTower(static_cast<int>(towers->TowerData()->m_Attribute) - 1);
    }
    UpdateSceneInfiniteGateGui();
    UpdateSwitchTower();
    UpdateAttribute();
}

void NSceneInfiniteSelectRootGui::OnToggle_SwitchTower() {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    if (!towers || !towers->TowerData()) {
        return;
    }
    eng::GuiToggle* toggle = m_tgSwitchTower.Get();
    if (!toggle) {
        return;
    }
    // The toggle stands for "not the saved tower": a value equal to the saved side is a real switch.
    if (toggle->Value() != NConfigManager::LastTower() || SpinRuns()) {
        toggle->Set(!NConfigManager::LastTower());
        return;
    }
    UpdateSceneInfiniteGateGui();
    UpdateSwitchTower();
    UpdateAttribute();
}

void NSceneInfiniteSelectRootGui::UpdateSwitchTower() {
    eng::GuiToggle* toggle = m_tgSwitchTower.Get();
    if (!toggle) {
        return;
    }
    const bool angel = !toggle->Value();
    // From here the toggle is again the inverse of the saved side, which is what
    // OnToggle_SwitchTower compares; saving earlier would make a real switch look like none.
    NConfigManager::SetLastTower(angel);
    if (NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get()) {
        towers->IsAngelTower = angel;
    }
    NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    if (manager) {
        // With a turntable the camera moves when the turn ends, in NInfiniteTowerSpin::Update;
        // without one nothing would trigger it, so it moves now.
        if (NInfiniteTowerSpin* spin = manager->m_TowerSpin.Get()) {
            spin->SpinForward(angel);
        } else {
            manager->MoveHeightCamera(true);
        }
    }
    int floor = 0;
    if (NUserInstance::sm_Instance) {
        // Index of the last floor, and 0 for an empty list. With 10 floors, a depth of 10 (all
        // cleared) is held at 9.
        const auto lastOf = [](std::size_t count) { return std::max(static_cast<int>(count) - 1, 0); };
        if (angel) {
            floor = Depth(NStageDepth::Infinity);
            if (manager) {
                floor = std::min(floor, lastOf(manager->m_AngelTowerFloorList.size()));
            }
        } else {
            floor = Depth(NStageDepth::Dragon);
            if (manager) {
                floor = std::min(floor, lastOf(manager->m_DragonTowerFloorList.size()));
            }
            // While this content is locked, a depth of 5 or more shows the panel one floor lower:
            // 5 becomes 4.
            if (floor >= 5 && NUserInstance::IsLockContent(NPolicyLockContent::DragonTower_Over_6, false)) {
                --floor;
            }
        }
    }
    Show(m_AngelTowerFlag, angel);
    Show(m_DragonTowerFlag, !angel);
    // Only the visibility follows the side here; UpdateAttribute writes the text for either tower.
    if (eng::GuiLabel* join = m_lbAttrJoin.Get()) {
        join->Owner().SetActive(!angel);
    }
    OpenTowerInfo(angel, floor);
}

void NSceneInfiniteSelectRootGui::ClearTowerEnterObjList() {
    for (const eng::Ref<NTowerEnterGui>& gate : m_TowerEnterObjList) {
        // A gate may already be gone while its reference is still listed, so only live ones are
        // closed.
        if (NTowerEnterGui* live = gate.Get()) {
            live->OnClick_Close();
        }
    }
    m_TowerEnterObjList.clear();
}

void NSceneInfiniteSelectRootGui::UpdateSceneInfiniteGateGui() {
    // Read from the toggle and not from IsAngelTower, because this runs before UpdateSwitchTower
    // stores the new side there.
    const eng::GuiToggle* toggle = m_tgSwitchTower.Get();
    const bool dragon = toggle && toggle->Value();
    // Cleared before the checks below, so gates of the other tower don't stay when no new ones can
    // be made.
    ClearTowerEnterObjList();
    const int progress = Depth(dragon ? NStageDepth::Dragon : NStageDepth::Infinity);
    const NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    if (!manager || !m_TowerEnterPrefab) {
        return;
    }
    const auto& anchors = dragon ? manager->m_DragonTowerFloorList : manager->m_AngelTowerFloorList;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        eng::SceneObject* anchor = anchors[i].Get();
        // A missing anchor is skipped but still counts, so a gate's floor remains its position in
        // the list.
        if (!anchor) {
            continue;
        }
        eng::SceneObject* made = NGuiBase::AddChild(&Owner(), *m_TowerEnterPrefab, false);
        NTowerEnterGui* gate = made ? made->GetComponent<NTowerEnterGui>() : nullptr;
        if (!gate) {
            continue;
        }
        gate->m_AttachObj = eng::Ref<eng::SceneObject>(anchor);
        gate->SetIsAngelTower(!dragon);
        const int floor = static_cast<int>(i);
        gate->SetFloor(floor);
        // With a progress of 3, floors 0 to 3 pass true as the first value and floor 3 alone
        // passes true as the second. A progress past the last floor marks none as the current one.
        gate->OpenGate(progress >= floor, progress == floor);
        m_TowerEnterObjList.emplace_back(gate);
    }
}

void NSceneInfiniteSelectRootGui::UpdateAttribute() {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    if (!towers || !towers->TowerData()) {
        return;
    }
    const NAttribute attribute = towers->TowerData()->m_Attribute;
    // The enum's name is part of the sprite names, so renaming a value changes which sprites are
    // looked up: Fire gives "elemental_Fire" and "infi_Fire_top_flag".
    const std::string name(eng::EnumName(attribute));
    for (const eng::Ref<eng::GuiSprite>& icon : m_Attribute) {
        if (eng::GuiSprite* sprite = icon.Get()) {
            sprite->SetSpriteName(eng::TextFormat::Format("elemental_{0}", name));
        }
    }
    if (eng::GuiSprite* flag = m_AttributeFlag.Get()) {
        flag->SetSpriteName(eng::TextFormat::Format("infi_{0}_top_flag", name));
    }
    for (eng::GuiSprite* mark : {m_SelectAttribute.Get(), m_UnSelectAttribute.Get()}) {
        if (mark) {
            mark->SetSpriteName(eng::TextFormat::Format("infi_attribute_{0}_top", name));
        }
    }
    if (eng::GuiLabel* join = m_lbAttrJoin.Get()) {
        join->SetText(AttrJoinText(attribute));
    }
}

std::string NSceneInfiniteSelectRootGui::AttrJoinText(NAttribute attribute) {
    if (attribute == NAttribute::None) {
        return {};
    }
    return eng::TextFormat::Format(NUtil::Localize("DragonTower_Desc"), AttributeName(attribute));
}

std::string NSceneInfiniteSelectRootGui::AttributeName(NAttribute attribute) {
    return eng::TextFormat::Format("[{0}]{1}", NUtil::ToRGBHex(NCardData::GetAttributeColor(attribute, 1.0f)),
                                   NUtil::Localize(eng::TextFormat::Format(
                                       "Label_Attribute_{0}", std::string(eng::EnumName(attribute)))));
}

void NSceneInfiniteSelectRootGui::OpenTowerInfo(bool isAngelTower, int floor) {
    // Asking again for the same tower and floor changes nothing, even while the panel still waits
    // to open. The floor starts at -1, so a first request for floor 0 gets through. CloseTowerInfo
    // leaves this pair as it is, so closing alone doesn't make the same request count as new.
    if (isAngelTower == m_TowerInfoAngel && floor == m_TowerInfoFloor) {
        return;
    }
    CloseTowerInfo();
    m_TowerInfoAngel = isAngelTower;
    m_TowerInfoFloor = floor;
    // A panel still waiting to open was asked for another floor or tower: only the latest one opens.
    StopTask("OpenTowerInfoCo");
    // StopTask finds the waiting task by this name, so the two strings must stay equal.
    StartTask(OpenTowerInfoCo(0.3f, isAngelTower, floor), "OpenTowerInfoCo");
}

eng::Task NSceneInfiniteSelectRootGui::OpenTowerInfoCo(float waitTime, bool isAngelTower, int floor) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // Closed again after the wait, so that a panel set in the meantime is not left behind when
    // m_TowerInfoDlg is overwritten.
    CloseTowerInfo();
    const std::optional<NObjectTemplate>& prefab =
        isAngelTower ? m_AngelTowerInfoPrefab : m_DragonTowerInfoPrefab;
    if (!prefab) {
        co_return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(&Owner(), *prefab, false);
    if (NAngelTowerInfoDlg* panel = made ? made->GetComponent<NAngelTowerInfoDlg>() : nullptr) {
        m_TowerInfoDlg = eng::Ref<NAngelTowerInfoDlg>(panel);
        panel->m_IsAngelTower = isAngelTower;
        panel->m_Floor = std::max(floor, 0);
    }
}

void NSceneInfiniteSelectRootGui::CloseTowerInfo() {
    if (NAngelTowerInfoDlg* panel = m_TowerInfoDlg.Get()) {
        panel->OnClick_Close();
    }
    m_TowerInfoDlg.Reset();
}

void NSceneInfiniteSelectRootGui::SetUpdateTime(const eng::DateTime& update_time) {
    // The flag stays set once the loop has started, which keeps a second loop from writing the
    // same label. A later pattern needs no new task, since the loop reads the time afresh on each
    // pass.
    if (update_time > NSession::ServerNow() && !m_CountdownRuns) {
        m_CountdownRuns = true;
        StartTask(UpdateRemainder(), "UpdateRemainder");
    }
}

eng::Task NSceneInfiniteSelectRootGui::UpdateRemainder() {
    for (;;) {
        const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
        // Without tower state the smallest date makes the remainder negative, and the label keeps
        // its last text, as it does once the time has passed.
        const eng::DateTime next = towers ? towers->NextUpdateTime() : eng::DateTime::MinValue();
        const eng::TimeSpan left = next - NSession::ServerNow();
        if (eng::GuiLabel* label = m_RemainTime.Get(); label && left.TotalSeconds() >= 0.0) {
            // Whole days are cut, not rounded: 2.9 days shows 2. Below one day the text changes to
            // a time string.
            label->SetText(left.TotalDays() < 1.0
                               ? NUtil::GetTimeString(left)
                               : eng::TextFormat::Format(NUtil::Localize("Time_Value_Day"),
                                                         static_cast<int>(left.TotalDays())));
        }
        co_await eng::RealSeconds(1.0f);
    }
}

void NSceneInfiniteSelectRootGui::OnClick_ChangeToPreSceneStage() {
    if (NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneInfiniteSelectRootGui::OnClick_OpenHelp() {
    NWebPage::OpenHelpPage("help011");
}

eng::Vector3 NSceneInfiniteSelectRootGui::GetTutoTowerPosition() const {
    // The first gate still alive is used; with none the result is the zero position, which a
    // caller can't tell from a real one.
    for (const eng::Ref<NTowerEnterGui>& gate : m_TowerEnterObjList) {
        if (const NTowerEnterGui* live = gate.Get()) {
            return live->Owner().Position();
        }
    }
    return eng::Vector3{0.0f};
}
