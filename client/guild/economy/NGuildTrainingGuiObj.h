#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildTrainingInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NCardInstance;
class NUpdateCardInstInfo;

namespace eng {
class GuiLabel;
class GuiSlider;
class SceneObject;
}  // namespace eng

// One training slot: locked, open, a hero placed, training, or trained to the top level. It redraws itself
// once a second of unscaled time, so a running training turns into its end by itself.
class NGuildTrainingGuiObj : public NGuiBase {
    ENG_CLASS(NGuildTrainingGuiObj, NGuiBase)
public:
    enum class TrainingState : std::int32_t { Init = -1, Lock = 0, None = 1, Ready = 2, Training = 3, EndTraining = 4, Max = 5 };

    int SlotIndex = 0;
    std::vector<eng::Ref<eng::SceneObject>> m_TrainingStateObjs;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;
    eng::Ref<eng::GuiLabel> m_Lab_ReqLevel_Lock;
    eng::Ref<eng::GuiLabel> m_Lab_ReadyMaxLevel, m_Lab_ReadyTimer, m_Lab_ReadyExp;
    eng::Ref<eng::GuiSlider> m_Sl_ReadyExp;
    eng::Ref<eng::GuiLabel> m_Lab_TrainingCurLevel, m_Lab_TrainingMaxLevel, m_Lab_TrainingTimer, m_Lab_TrainingTotalExp;
    eng::Ref<eng::GuiSlider> m_Sl_TrainingTotalExp;
    eng::Ref<eng::GuiLabel> m_Lab_EndCurLevel, m_Lab_EndMaxLevel, m_Lab_EndTotalExp;
    eng::Ref<eng::GuiSlider> m_Sl_EndTotalExp;
    eng::Ref<eng::GuiLabel> m_lbNeedFlagCount;
    float m_ProcTime = 0.0f;

    // The row's training record (a copy of the guild model's) or none; setting it finds the hero and redraws.
    const std::optional<NetGuildTrainingInfo>& GuildTrainingInfo() const { return m_GuildTrainingInfo; }
    void SetGuildTrainingInfo(std::optional<NetGuildTrainingInfo> info);
    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    void SetCardInst(std::shared_ptr<NCardInstance> hero) { m_CardInst = std::move(hero); }
    TrainingState TState() const { return m_TrainingState; }
    // No record, no hero, and open.
    bool IsEmpty() const;
    NUpdateCardInstInfo* CurrentCardInfo() const;

    void Update() override;
    void UpdateGui();
    void UpdateGui_Lock();
    void UpdateGui_Ready();
    void UpdateGui_Training();
    void UpdateGui_EndTraining();

    void OnClick_StartTrain();
    void OnClick_StopTrain();
    void OnClick_Reset();

    // The maximum experience of the hero's top level at its grade.
    static int MaxExp(const NCardInstance& hero);
    // The experience a training record has earned at the laboratory's rate, added to the hero's own, rounded.
    static int TrainedExp(const NCardInstance& hero, const NetGuildTrainingInfo& record, float perStep);

    static constexpr const char* kPath = "bundle/gui/guild/NGuildTrainingGuiObj.prefab";
    static void RegisterTemplate();

private:
    std::optional<NetGuildTrainingInfo> m_GuildTrainingInfo;
    std::shared_ptr<NCardInstance> m_CardInst;
    TrainingState m_TrainingState = TrainingState::Init;
};

ENG_OPERATIONS(NGuildTrainingGuiObj, ENG_OP(OnClick_StartTrain), ENG_OP(OnClick_StopTrain), ENG_OP(OnClick_Reset))
