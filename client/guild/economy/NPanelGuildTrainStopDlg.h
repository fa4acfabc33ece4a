/*
 * Declares the dialog for ending a hero's training: the owner hands over a training record, the
 * dialog derives its texts from it, and a per-frame update keeps the countdown current.
 */
#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildTrainingInfo.h"

#include <memory>
#include <optional>
#include <string>

class NCardInstance;

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// Stopping a hero's training: the level it will have, the time left, and the stop, refused in the last
// 10 minutes.
class NPanelGuildTrainStopDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildTrainStopDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildTrainStopDlg_Path;
    static inline eng::Ref<NPanelGuildTrainStopDlg> sm_Instance;

    eng::Ref<eng::SceneObject> m_HeroCardInfoGuiParent;
    // The template used for the hero's small card; it is looked up by this path at refresh, and no
    // card is made if it is not found.
    std::string m_HeroCardInfoGuiPrefab = NConstants::Hero_CardInfoSmall_Path;
    eng::Ref<eng::GuiLabel> m_TxRemainTime, m_TxTrainHelp, m_TxBeforelevel, m_TxAfterlevel;
    // Null until a refresh finds the hero named by the training record, so users have to test it.
    std::shared_ptr<NCardInstance> m_CardInst;
    // Seconds gathered since the countdown was last written; at 1 or more the text is due again.
    float m_ProcTime = 0.0f;

    const std::optional<NetGuildTrainingInfo>& GuildTrainingInfo() const { return m_GuildTrainingInfo; }
    void SetGuildTrainingInfo(std::optional<NetGuildTrainingInfo> info);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGuildTrainStopDlg();
    void OnClick_StopTraining();

    static void RegisterTemplate();

private:
    // Private so that it changes only through SetGuildTrainingInfo, which also refreshes the
    // dialog. It is empty until a record is given.
    std::optional<NetGuildTrainingInfo> m_GuildTrainingInfo;
};

ENG_OPERATIONS(NPanelGuildTrainStopDlg, ENG_OP(OnClick_StopTraining))
