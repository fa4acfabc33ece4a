// What the tactical mode's states put on the screen and on the units: markers, rings, captions, outlines,
// faded units and the range display. Each list owns its objects; clearing destroys them.
#include "client/app/NMainCamera.h"
#include "client/gui/NManagerBase.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalReserveGui.h"
#include "client/battle/screen/tactical/NTacticalSelectGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

#include <algorithm>
#include <string>

// Puts tactical mode's feedback on screen and takes it off again: interface markers created under
// the manager's UI camera, and shader, rim colour and range effects on the battle units. Markers
// and altered units are remembered in member lists, and the matching clear method walks its list
// to undo the change before emptying it. Captions work differently: ShowCaption or
// ShowLimetedCaptionObj starts a fade, and an OnNotify_ method later switches the object off
// through EndCaptionFade if that fade was a fade-out.
void NTacticalSystemGui::ClearTacticalCommandGuiList() {
    for (eng::Ref<NTacticalCommandGui>& ring : m_TacticalCommandGuiList) {
        if (!ring) {
            continue;
        }
        // A ring whose command frame is already inactive is destroyed without a closing step; the
        // others, including a ring with no frame, are asked to close. Both kinds leave the list
        // now, so FindTacticalCommandGui can't return a closing ring.
        if (ring->m_CommandFrame && !ring->m_CommandFrame->ActiveSelf()) {
            eng::World::Destroy(&ring->Owner());
        } else {
            ring->CloseTacticalCommand(0.4f);
        }
    }
    m_TacticalCommandGuiList.clear();
}

// Compares the scene object a ring is attached to with the unit's owner. Null means either no unit
// or no ring for it.
NTacticalCommandGui* NTacticalSystemGui::FindTacticalCommandGui(const NPlayer* selectedPlayer) const {
    if (!selectedPlayer) {
        return nullptr;
    }
    for (const eng::Ref<NTacticalCommandGui>& ring : m_TacticalCommandGuiList) {
        if (ring && ring->m_AttachObj.Get() == &selectedPlayer->Owner()) {
            return ring.Get();
        }
    }
    return nullptr;
}

// Markers are asked to close while the list forgets them immediately, so showing, hiding and
// searching no longer reach a marker that is closing.
void NTacticalSystemGui::ClearTacticalSelectGuiList() {
    for (eng::Ref<NTacticalSelectGui>& marker : m_TacticalSelectGuiList) {
        if (marker) {
            marker->CloseTacticalSelect();
        }
    }
    m_TacticalSelectGuiList.clear();
}

void NTacticalSystemGui::ShowTacticalSelectGuiList(bool show) {
    for (eng::Ref<NTacticalSelectGui>& marker : m_TacticalSelectGuiList) {
        if (marker) {
            marker->ShowIndicate(show);
        }
    }
}

// A missing unit, card or card data makes the entry a non-match. If several marked units share a
// group, the one marked first is returned.
NTacticalSelectGui* NTacticalSystemGui::FindTacticalSelectGuiByCardGroup(int cardGroup) const {
    for (const eng::Ref<NTacticalSelectGui>& marker : m_TacticalSelectGuiList) {
        const NPlayer* unit = marker ? marker->Player() : nullptr;
        const NCardInstance* card = unit ? unit->CardInst() : nullptr;
        if (card && card->CardData() && card->CardData()->m_CardGroup == cardGroup) {
            return marker.Get();
        }
    }
    return nullptr;
}

// Nothing checks for an existing marker, so a second call for the same unit adds a second one.
void NTacticalSystemGui::AddSelectMarker(NPlayer* unit) {
    NManagerBase* game = NGameManager::sm_GameManager.Get();
    if (!game || !m_TacticalSelectPrefab || !unit) {
        return;
    }
    eng::SceneObject* obj = NGuiBase::AddChild(game->m_UiCam.Get(), *m_TacticalSelectPrefab, false);
    if (NTacticalSelectGui* marker = obj ? obj->GetComponent<NTacticalSelectGui>() : nullptr) {
        marker->InitTacticalSelectGui(&unit->Owner());
        m_TacticalSelectGuiList.emplace_back(marker);
    }
}

void NTacticalSystemGui::ClearTacticalReserveGuiList() {
    for (eng::Ref<NTacticalReserveGui>& marker : m_TacticalReserveGuiList) {
        if (marker) {
            eng::World::Destroy(&marker->Owner());
        }
    }
    m_TacticalReserveGuiList.clear();
}

void NTacticalSystemGui::ClearTacticalReserveGuiList(const eng::SceneObject* deckObj) {
    auto it = std::find_if(m_TacticalReserveGuiList.begin(), m_TacticalReserveGuiList.end(),
                           [deckObj](const eng::Ref<NTacticalReserveGui>& marker) {
                               return marker && marker->m_AttachObj.Get() == deckObj;
                           });
    if (it != m_TacticalReserveGuiList.end()) {
        eng::World::Destroy(&(*it)->Owner());
        m_TacticalReserveGuiList.erase(it);
    }
}

void NTacticalSystemGui::UpdateTacticalReserveGui(const std::vector<NPlayer*>& deckObjList) {
    const NManagerBase* game = NGameManager::sm_GameManager.Get();
    // Because this test precedes the clear, a missing prefab, manager or camera leaves the old
    // markers in place instead of removing them without replacements.
    if (!m_TacticalReservePrefab || !game || !game->m_UiCam) {
        return;
    }
    ClearTacticalReserveGuiList();
    for (NPlayer* unit : deckObjList) {
        AddTacticalReserveGui(unit);
    }
}

void NTacticalSystemGui::AddTacticalReserveGui(NPlayer* unit) {
    NManagerBase* game = NGameManager::sm_GameManager.Get();
    const NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    // A marker needs something pending: the unit must be moving or have a reserved skill. Moving
    // with an empty reserve list passes; not moving with an empty list doesn't.
    if (!ai || !game || !m_TacticalReservePrefab ||
        (ai->AiState() != NAiState::AiState_Move && ai->SkillReserveInfoList().empty())) {
        return;
    }
    eng::SceneObject* obj = NGuiBase::AddChild(game->m_UiCam.Get(), *m_TacticalReservePrefab, false);
    if (NTacticalReserveGui* marker = obj ? obj->GetComponent<NTacticalReserveGui>() : nullptr) {
        marker->InitTacticalReserve(unit);
        m_TacticalReserveGuiList.emplace_back(marker);
    }
}

// The old list is recovered before the new one is faded, so a unit in both lists ends up faded,
// not restored.
void NTacticalSystemGui::SetDisappear(const std::vector<NPlayer*>& list) {
    ClearDisappear();
    for (NPlayer* unit : list) {
        if (!unit) {
            continue;
        }
        if (NConstants::sm_Instance) {
            unit->SetFadeShader();
        }
        m_DisappearList.emplace_back(unit);
    }
}

void NTacticalSystemGui::ClearDisappear() {
    for (eng::Ref<NPlayer>& unit : m_DisappearList) {
        // While LockShader is set the shader is left alone, and the unit still drops off the list,
        // so a later clear will not come back to it.
        if (unit && !unit->LockShader) {
            unit->RecoverShader();
        }
    }
    m_DisappearList.clear();
}

// Adds to the units already highlighted, so several groups can be lit in different colours at
// once. A unit passed twice shows the later colour.
void NTacticalSystemGui::SetPlayerHighlighter(const std::vector<NPlayer*>& list, const eng::Color& color) {
    for (NPlayer* unit : list) {
        if (unit) {
            unit->SetRimColor(color, false);
            m_HighlighterList.emplace_back(unit);
        }
    }
}

void NTacticalSystemGui::SetPlayerHighlighter(const std::vector<NPlayer*>& list) {
    for (NPlayer* unit : list) {
        if (unit) {
            unit->SetRimColor(unit->GetTeamFlag() == NTeamFlag::User ? m_TargetHeroColor : m_TargetEnemyColor,
                              false);
            m_HighlighterList.emplace_back(unit);
        }
    }
}

void NTacticalSystemGui::ClearPlayerHighlighter() {
    const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Opaque black is the fallback when there is no base manager to ask.
    const eng::Color rim = manager ? manager->m_PlayerRimColor : eng::Color{0.0f, 0.0f, 0.0f, 1.0f};
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->SetRimColor(rim);
    }
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemy->SetRimColor(rim);
    }
    // Units outside both sides' lists (none in a normal battle) are put back too.
    for (eng::Ref<NPlayer>& unit : m_HighlighterList) {
        if (unit) {
            unit->SetRimColor(rim, false);
        }
    }
    m_HighlighterList.clear();
}

void NTacticalSystemGui::SetRangeAttack(NPlayer* nPlayer, const NSkillData& skill) {
    ClearRangeAttack();
    if (!m_RangeAttackEff || !nPlayer) {
        return;
    }
    eng::SceneObject* range = m_RangeAttackEff->Instantiate();
    if (!range) {
        return;
    }
    m_RangeAttack = eng::Ref<eng::SceneObject>(range);
    range->SetPosition(nPlayer->Owner().Position());
    // The scale is a full width, hence the doubling: an m_AttackRage of 4 gives 8. For the unit's
    // base skill the sight rate is multiplied in, so a rate of 1.25 makes it 10.
    float size = 2.0f * skill.m_AttackRage;
    if (nPlayer->m_Ai && nPlayer->m_Ability && nPlayer->m_Ai->IsBaseSkill(skill, -1)) {
        size *= nPlayer->m_Ability->GetTotalSightRate();
    }
    range->SetLocalScale(eng::Vector3(size, 1.0f, size));
    NZeroTimeUpdater::StartForced(*range);
    if (m_MainCamera && IsSpotSkill(skill)) {
        m_MainCamera->AddChaseObj(range);
    }
}

void NTacticalSystemGui::ClearRangeAttack() {
    eng::SceneObject* range = m_RangeAttack.Get();
    if (!range) {
        return;
    }
    // The camera has to let go before the object is destroyed. This is asked for after every
    // skill, since the kind isn't remembered.
    if (m_MainCamera) {
        m_MainCamera->RemoveChaseObj(range);
    }
    // Enabling the component hands the effect's end over to it, so nothing is destroyed here.
    if (auto* autoDestruct = range->GetComponent<NcAutoDestruct>()) {
        autoDestruct->SetEnabled(true);
        return;
    }
    eng::World::Destroy(range);
    m_RangeAttack.Reset();
}

// Fades alpha only, with no delay or movement. Without a tween the caption switches at once; with
// one, a fade-out leaves it active until OnNotify_LimitedCaption. Hiding an inactive caption does
// nothing.
void NTacticalSystemGui::ShowLimetedCaptionObj(bool show) {
    eng::SceneObject* caption = m_LimitedCaptionObj.Get();
    if (!caption) {
        return;
    }
    if (show && !caption->ActiveSelf()) {
        caption->SetActive(true);
    }
    eng::GuiTweenAlpha* alpha = m_TwAlphaLimited.Get();
    if (!caption->ActiveSelf()) {
        return;
    }
    if (!alpha) {
        caption->SetActive(show);
        return;
    }
    alpha->SetFrom(show ? 0.0f : 1.0f);
    alpha->SetTo(show ? 1.0f : 0.0f);
    alpha->SetDelay(0.0f);
    alpha->ResetToBeginning();
    alpha->PlayForward();
}

void NTacticalSystemGui::ShowSelectHeroCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectHeroCaptionObj.Get(), m_TwAlphaSelectHero.Get(), m_TwPosSelectHero.Get(), show,
                delay);
}

void NTacticalSystemGui::ShowSelectActionCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectActionCaptionObj.Get(), m_TwAlphaSelectAction.Get(), m_TwPosSelectAction.Get(), show,
                delay);
}

void NTacticalSystemGui::ShowSelectTargetCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectTargetCaptionObj.Get(), m_TwAlphaSelectTarget.Get(), m_TwPosSelectTarget.Get(), show,
                delay);
}

void NTacticalSystemGui::ShowSelectPositionCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectPositionCaptionObj.Get(), m_TwAlphaSelectPosition.Get(), m_TwPosSelectPosition.Get(),
                show, delay);
}

void NTacticalSystemGui::ShowCaption(eng::SceneObject* caption, eng::GuiTweenAlpha* alpha,
                                     eng::GuiTweenPosition* pos, bool show, float delay) {
    if (!caption) {
        return;
    }
    // Activation comes before the tweens restart. After it, the next check can only stop a request
    // to hide a caption that is already off.
    if (show && !caption->ActiveSelf()) {
        caption->SetActive(true);
    }
    if (!caption->ActiveSelf()) {
        return;
    }
    // Without a fade to end it, a hidden caption goes at once.
    if (!alpha && !show) {
        caption->SetActive(false);
        return;
    }
    // A caption drops into place from above as it fades in, and further down as it fades out.
    const eng::Vector3 rest = m_SelectInitPos();
    // With a rest height of 100 and a move distance of 20, showing runs from 120 to 100 and hiding
    // from 100 to 80.
    const eng::Vector3 above(rest.x, rest.y + m_CaptionMoveDist, rest.z);
    const eng::Vector3 below(rest.x, rest.y - m_CaptionMoveDist, rest.z);
    if (alpha) {
        alpha->SetFrom(show ? 0.0f : 1.0f);
        alpha->SetTo(show ? 1.0f : 0.0f);
        alpha->SetDelay(delay);
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (pos) {
        pos->SetFrom(show ? above : rest);
        pos->SetTo(show ? rest : below);
        pos->SetDelay(delay);
        pos->ResetToBeginning();
        pos->PlayForward();
    }
}

// Called for fades in both directions, it tells them apart by the tween's target: 0 after hiding,
// 1 after showing. Only the first is below 0.01, so a caption that has just appeared stays active.
void NTacticalSystemGui::EndCaptionFade(eng::SceneObject* caption, const eng::GuiTweenAlpha* alpha) {
    if (caption && alpha && alpha->To() < 0.01f) {
        caption->SetActive(false);
    }
}

void NTacticalSystemGui::OnNotify_SelectHeroCaption() {
    EndCaptionFade(m_SelectHeroCaptionObj.Get(), m_TwAlphaSelectHero.Get());
}

void NTacticalSystemGui::OnNotify_SelectActionCaptionObj() {
    EndCaptionFade(m_SelectActionCaptionObj.Get(), m_TwAlphaSelectAction.Get());
}

void NTacticalSystemGui::OnNotify_SelectTargetCaptionObj() {
    EndCaptionFade(m_SelectTargetCaptionObj.Get(), m_TwAlphaSelectTarget.Get());
}

// Despite the different name, this ends the caption that ShowSelectPositionCaptionObj starts.
void NTacticalSystemGui::OnNotify_SelectMoveCaptionObj() {
    EndCaptionFade(m_SelectPositionCaptionObj.Get(), m_TwAlphaSelectPosition.Get());
}

void NTacticalSystemGui::OnNotify_LimitedCaption() {
    EndCaptionFade(m_LimitedCaptionObj.Get(), m_TwAlphaLimited.Get());
}

void NTacticalSystemGui::ClearTargetConnectInfoList(const NPlayer* nPlayer) {
    // Only the first: the drag control may keep a line of its own for the same unit.
    NTargetConnectInfo* info = FindTargetConnectInfoList(nPlayer);
    if (!info) {
        return;
    }
    if (info->m_EffObj) {
        eng::World::Destroy(info->m_EffObj.Get());
    }
    // The found pointer lies inside the vector, so subtracting data() gives its index: the third
    // entry yields 2. Erasing moves later entries down, so info must not be used afterwards.
    m_TargetConnectInfoList.erase(m_TargetConnectInfoList.begin() + (info - m_TargetConnectInfoList.data()));
}

void NTacticalSystemGui::ClearTargetConnectInfoList() {
    for (NTargetConnectInfo& info : m_TargetConnectInfoList) {
        if (info.m_EffObj) {
            eng::World::Destroy(info.m_EffObj.Get());
        }
    }
    m_TargetConnectInfoList.clear();
}

// The effect is placed and started but not stored, so none of the clear methods here can remove
// it.
void NTacticalSystemGui::SpawnPickEff(const std::optional<NObjectTemplate>& eff, const eng::Vector3& pos) {
    if (!eff) {
        return;
    }
    if (eng::SceneObject* obj = eff->Instantiate()) {
        obj->SetPosition(pos);
        NZeroTimeUpdater::StartForced(*obj);
    }
}
