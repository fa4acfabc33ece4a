#include "client/battle/screen/NSceneGameRootGui.h"

#include "client/app/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NGuiBase.h"
#include "client/modes/NRepeatGameInven.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>
#include <cmath>

void NSceneGameRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneGameRootGui>(this);
}

void NSceneGameRootGui::Update() {
    if (m_BtnUltiSkipOffTime <= 0.0f) {
        return;
    }
    m_BtnUltiSkipOffTime -= eng::Time::UnscaledDeltaTime();
    if (m_BtnUltiSkipOffTime <= 0.0f) {
        m_BtnUltiSkipOffTime = 0.0f;
        ShowBtnUltiSkipObj(false);
    }
}

void NSceneGameRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneGameRootGui::SetGameGui(const std::optional<NObjectTemplate>& guiRes) {
    if (!guiRes) {
        eng::Log::Error("NSceneGameRootGui::SetGameGui::guiRes is null.");
        return;
    }
    if (!m_GameStepGroup) {
        eng::Log::Error("NSceneGameRootGui::SetGameGui::m_GameStepGroup is null.");
        return;
    }
    NUtil::DestroyChildren(m_GameStepGroup.Get());
    NGuiBase::AddChild(m_GameStepGroup.Get(), *guiRes, false);
}

void NSceneGameRootGui::AddGameGui(const std::optional<NObjectTemplate>& guiRes) {
    if (!guiRes) {
        eng::Log::Error("NSceneGameRootGui::AddGameGui::guiRes is null.");
        return;
    }
    if (!m_GameStepGroup) {
        eng::Log::Error("NSceneGameRootGui::AddGameGui::m_GameStepGroup is null.");
        return;
    }
    NGuiBase::AddChild(m_GameStepGroup.Get(), *guiRes, false);
}

void NSceneGameRootGui::ClearGameGui() {
    NUtil::DestroyChildren(m_GameStepGroup.Get());
}

void NSceneGameRootGui::SetTime(float fTime) {
    const int seconds = static_cast<int>(std::floor(std::max(fTime, 0.0f)));
    // The battle calls this every frame; the text changes only with the shown second.
    if (seconds == m_ShownSecond) {
        return;
    }
    m_ShownSecond = seconds;
    m_TimeText = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void NSceneGameRootGui::ShowGameGuiGroup(bool show) {
    if (m_GameGuiGroup) {
        m_GameGuiGroup->SetActive(show);
    }
}

void NSceneGameRootGui::ShowGameDragTacticalGroup(bool show) {
    if (m_GameDragTacticalGroup) {
        m_GameDragTacticalGroup->SetActive(show);
    }
}

void NSceneGameRootGui::ShowBtnUltiSkipObj(bool show) {
    if (m_BtnUltiSkipObj) {
        m_BtnUltiSkipObj->SetActive(show);
    }
}

void NSceneGameRootGui::EnableSkillGui(NPlayer* /*nPlayer*/, bool /*enableFalg*/) {}

eng::Task NSceneGameRootGui::SpawnDropGuiCo(float waitTime, eng::SceneObject* /*spawnObj*/,
                                            NPlayerStateInfo::NDeathSpawnType /*deathSpawnType*/) {
    co_await eng::Seconds(waitTime);
}

void NSceneGameRootGui::InitDeckInfoGuiAllPlayer() {
    for (const eng::Ref<NDeckInfoGui>& card : m_DeckInfoGuiList) {
        if (card) {
            card->Owner().SetActive(false);
        }
    }
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return;
    }
    for (std::size_t at = 0; at < m_DeckInfoGuiList.size(); ++at) {
        NDeckInfoGui* card = m_DeckInfoGuiList[at].Get();
        if (!card) {
            continue;
        }
        for (const NCardManager::RecordPtr& record : deck->m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            if (unit && !unit->m_OwnerPlayer && record->m_DeckSlot == static_cast<int>(at) + 1) {
                card->SetAttachPlayer(unit);
                card->Owner().SetActive(true);
                break;
            }
        }
    }
}

void NSceneGameRootGui::ShowDeckInfo(bool show) {
    m_ShowDeckInfo = show;
    if (m_DeckInfoGroup) {
        m_DeckInfoGroup->SetActive(show);
    }
}

void NSceneGameRootGui::ShowTactical(bool show) {
    m_ShowTactical = show;
    if (m_TacticalGroup) {
        m_TacticalGroup->SetActive(show);
    }
}

void NSceneGameRootGui::UpdateAutoRepeat() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    const NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    const bool repeating = battle && repeat && repeat->IsRepeatGame(battle->GetGameMode());
    if (eng::SceneObject* display = m_AutoRepeatObj.Get()) {
        display->SetActive(repeating);
    }
    eng::GuiLabel* label = m_TxAutoRepeat.Get();
    if (!label) {
        return;
    }
    using Option = NRepeatGameInven::StopOption;
    const int target = repeating ? repeat->GetStopOptionTarget(Option::RepeatCount) : 0;
    label->SetText(target > 0
                       ? fmt::format("{}/{}", repeat->GetStopOptionCurrent(Option::RepeatCount), target)
                       : std::string());
}
