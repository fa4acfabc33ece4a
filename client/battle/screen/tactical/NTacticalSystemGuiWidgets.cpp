// What the tactical mode's states put on the screen and on the units: markers, rings, captions, outlines,
// faded units and the range display. Each list owns its objects; clearing destroys them.
#include "client/app/NManagerBase.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalReserveGui.h"
#include "client/battle/screen/tactical/NTacticalSelectGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>

void NTacticalSystemGui::ClearTacticalCommandGuiList() {
    for (eng::Ref<NTacticalCommandGui>& ring : m_TacticalCommandGuiList) {
        if (!ring) {
            continue;
        }
        if (ring->m_CommandFrame && !ring->m_CommandFrame->ActiveSelf()) {
            eng::World::Destroy(&ring->Owner());
        } else {
            ring->CloseTacticalCommand(0.4f);
        }
    }
    m_TacticalCommandGuiList.clear();
}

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

void NTacticalSystemGui::SetDisappear(const std::vector<NPlayer*>& list) {
    ClearDisappear();
    for (NPlayer* unit : list) {
        if (unit) {
            m_DisappearList.emplace_back(unit);
        }
    }
}

void NTacticalSystemGui::ClearDisappear() {
    m_DisappearList.clear();
}

void NTacticalSystemGui::SetPlayerHighlighter(const std::vector<NPlayer*>& list, const eng::Color& color) {
    for (NPlayer* unit : list) {
        if (unit) {
            unit->SetRimColor(color, false);
            m_HighlighterList.emplace_back(unit);
        }
    }
}

void NTacticalSystemGui::ClearPlayerHighlighter() {
    const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    const eng::Color rim = manager ? manager->m_PlayerRimColor : eng::Color{0.0f, 0.0f, 0.0f, 1.0f};
    for (eng::Ref<NPlayer>& unit : m_HighlighterList) {
        if (unit) {
            unit->SetRimColor(rim, false);
        }
    }
    m_HighlighterList.clear();
}

void NTacticalSystemGui::SetRangeAttack(NPlayer* nPlayer, const NSkillData& /*skill*/) {
    ClearRangeAttack();
    if (!nPlayer || !m_RangeAttackEff) {
        return;
    }
    m_RangeAttack = eng::Ref<eng::SceneObject>(m_RangeAttackEff->Instantiate(&nPlayer->Owner()));
}

void NTacticalSystemGui::ClearRangeAttack() {
    if (m_RangeAttack) {
        eng::World::Destroy(m_RangeAttack.Get());
    }
    m_RangeAttack.Reset();
}

void NTacticalSystemGui::ShowLimetedCaptionObj(bool show) {
    ShowCaption(m_LimitedCaptionObj.Get(), show, 0.0f);
}

void NTacticalSystemGui::ShowSelectHeroCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectHeroCaptionObj.Get(), show, delay);
}

void NTacticalSystemGui::ShowSelectActionCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectActionCaptionObj.Get(), show, delay);
}

void NTacticalSystemGui::ShowSelectTargetCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectTargetCaptionObj.Get(), show, delay);
}

void NTacticalSystemGui::ShowSelectPositionCaptionObj(bool show, float delay) {
    ShowCaption(m_SelectPositionCaptionObj.Get(), show, delay);
}

void NTacticalSystemGui::ShowCaption(eng::SceneObject* caption, bool show, float delay) {
    if (!caption) {
        return;
    }
    // A caption shown later must not come back after it was hidden meanwhile.
    const std::string taskName = "ShowCaption:" + caption->Name();
    StopTask(taskName);
    if (!show || delay <= 0.0f) {
        caption->SetActive(show);
        return;
    }
    caption->SetActive(false);
    StartTask(ShowCaptionCo(eng::Ref<eng::SceneObject>(caption), delay), taskName);
}

eng::Task NTacticalSystemGui::ShowCaptionCo(eng::Ref<eng::SceneObject> caption, float delay) {
    co_await eng::RealSeconds(delay);
    if (caption) {
        caption->SetActive(true);
    }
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

void NTacticalSystemGui::SpawnPickEff(const std::optional<NObjectTemplate>& eff, const eng::Vector3& pos) {
    if (!eff) {
        return;
    }
    if (eng::SceneObject* obj = eff->Instantiate()) {
        obj->SetPosition(pos);
        auto* updater = obj->GetComponent<NZeroTimeUpdater>();
        if (!updater) {
            updater = obj->AddComponent<NZeroTimeUpdater>();
        }
        updater->m_ForceActive = true;
        updater->StartZeroTimeUpdater();
    }
}
