/*
 * Animates a hero's experience bar from m_FromExp to m_ToExp. A task begun in Start puts the bar
 * at its starting level and position, waits, then writes the target; Update moves the bar towards
 * that target and counts levels on the way. The two share m_From, m_To, m_CurPos and m_ToPos, and
 * both experience values have to be set before the task reads them.
 */
#include "client/battle/screen/results/NCardBattleRewardGui.h"

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"

#include <algorithm>
#include <string>

void NCardBattleRewardGui::Start() {
    NUpdateCardInstInfo::Start();
    StartTask(UpdateExpSliderFormTo());
}

void NCardBattleRewardGui::InitCardInfo() {
    NUpdateCardInstInfo::InitCardInfo();
    if (eng::SceneObject* levelUp = m_LevelUpObj.Get()) {
        levelUp->SetActive(false);
    }
}

int NCardBattleRewardGui::Grade() const {
    const NCardInstance* hero = Card_Inst().get();
    return hero && hero->CardData() ? hero->CardData()->m_InitGrade : 0;
}

int NCardBattleRewardGui::LevelCap() const {
    const NCardInstance* hero = Card_Inst().get();
    const int transcendence = hero ? hero->m_CardTranscendence() : 0;
    return static_cast<int>(NConstantsCS::Restriction::MaxCardLevel) +
           transcendence * NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_ADD_LEVEL;
}

// Divides the experience earned within the level by the level's size. With a level starting at 100
// and the next at 300, an experience of 150 gives 50 / 200 = 0.25. Nothing earned, or a level
// without size, gives 0, and the result stops at 1.
float NCardBattleRewardGui::LevelPosition(std::int32_t exp, int level) const {
    const int start = NDataManager::GetCardLevelExp(level, Grade());
    const int earned = exp - start;
    const int size = NDataManager::GetCardLevelExp(level + 1, Grade()) - start;
    if (earned < 1 || size < 1) {
        return 0.0f;
    }
    return std::min(1.0f, static_cast<float>(earned) / static_cast<float>(size));
}

void NCardBattleRewardGui::ShowLevel(int level) {
    if (eng::GuiLabel* label = TxLevel.Get()) {
        label->SetText(m_LvPrefix ? "Lv." + std::to_string(level) : std::to_string(level));
    }
}

void NCardBattleRewardGui::SetSlider(float value) {
    if (eng::GuiSlider* slider = m_ExpSlider.Get()) {
        slider->SetValue(value);
    }
}

eng::Task NCardBattleRewardGui::UpdateExpSliderFormTo() {
    const NCardInstance* hero = Card_Inst().get();
    if (!hero) {
        co_return;
    }
    if (eng::SceneObject* death = m_spDeath.Get()) {
        death->SetActive(!m_isLive);
    }
    const auto transcendence = static_cast<std::uint8_t>(hero->m_CardTranscendence());
    m_From = NDataManager::GetCardLevel(Grade(), m_FromExp, transcendence);
    // A target equal to the start keeps Update idle until the wait is over.
    m_To = m_From;
    if (m_From >= LevelCap()) {
        m_CurPos = m_ToPos = 1.0f;
        SetSlider(1.0f);
        co_return;
    }
    m_CurPos = LevelPosition(m_FromExp, m_From);
    m_ToPos = m_CurPos;
    SetSlider(m_CurPos);
    ShowLevel(m_From);
    if (m_fWaitTime > 0.0f) {
        co_await eng::Seconds(m_fWaitTime);
    }
    m_To = NDataManager::GetCardLevel(Grade(), m_ToExp, transcendence);
    m_ToPos = LevelPosition(m_ToExp, m_To);
}

void NCardBattleRewardGui::Update() {
    if (!Card_Inst() || !m_ExpSlider.Get()) {
        return;
    }
    if (m_From >= LevelCap()) {
        ShowLevel(m_From);
        SetSlider(1.0f);
        return;
    }
    // The exact float comparison works because the final step within a level clamps to m_ToPos
    // itself.
    if (m_From == m_To && m_CurPos == m_ToPos) {
        return;
    }
    // At the default speed of 1.2 bars a second, going from level 3 at 0.5 to level 5 at 0.25
    // covers 1.75 bars, about 1.5 s.
    const float step = m_SliderSpeed * eng::Time::DeltaTime();
    if (m_From < m_To) {
        m_CurPos += step;
        // What runs past 1 is dropped, and a frame gains at most one level.
        if (m_CurPos >= 1.0f) {
            m_CurPos = 0.0f;
            ++m_From;
            ShowLevel(m_From);
            if (eng::SceneObject* mark = m_LevelUpObj.Get()) {
                mark->SetActive(true);
                if (m_LevelUpEffect) {
                    eng::SceneObject* effect = m_LevelUpEffect->Instantiate(mark);
                    effect->SetLayer(mark->Layer());
                    effect->SetLocalPosition({0.0f, 0.0f, 0.0f});
                }
            }
        }
    } else if (m_From > m_To) {
        m_CurPos -= step;
        if (m_CurPos <= 0.0f) {
            m_CurPos = 1.0f;
            --m_From;
        }
    } else {
        m_CurPos =
            m_CurPos < m_ToPos ? std::min(m_ToPos, m_CurPos + step) : std::max(m_ToPos, m_CurPos - step);
    }
    SetSlider(m_CurPos);
}
