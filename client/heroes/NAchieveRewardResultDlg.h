#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetRewardData.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The rewards-received dialog: the rewards a claim granted, one row each, with a message on how they were
// delivered.
class NAchieveRewardResultDlg : public NGuiBase {
    ENG_CLASS(NAchieveRewardResultDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/achievement/NAchieveRewardResultDlgPrefab.prefab";

    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxMessage;
    // One row per reward.
    eng::Ref<eng::SceneObject> m_RewardList;

    // The delivery message: rewards sent by post, rewards held back because their storage is full (both
    // joined on two lines), then the touch to close.
    void UpdateMessage(bool isExceeding, bool isRewardPost);
    // A caption and message of the caller's own (texts already localised). Takes std::string so that two
    // literals never pick the flag form.
    void UpdateMessage(const std::string& caption, const std::string& message);
    void UpdateGui(const std::vector<NetRewardData>& rewards);

    // The dialog pushed on the current manager's dialog stack; null without a manager or a template.
    static NAchieveRewardResultDlg* Push();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NAchieveRewardResultDlg)
