/*
 * Creates and fills the popup that lists granted rewards. Push makes the dialog from the template
 * RegisterTemplate stores under kPath and can return null, so a caller checks it before filling
 * anything. UpdateGui then writes the rows and either form of UpdateMessage the text; rows and
 * text use separate widgets, so their order is free, but a later message replaces an earlier one.
 */
#include "client/heroes/NAchieveRewardResultDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NRewardName.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

// Leaves the caption alone; only the other form sets it.
void NAchieveRewardResultDlg::UpdateMessage(bool isExceeding, bool isRewardPost) {
    eng::GuiLabel* label = m_TxMessage.Get();
    if (!label) {
        return;
    }
    std::string message;
    if (isRewardPost) {
        message = NUtil::Localize("Message_Achievement_Get_DirectPost");
    }
    if (isExceeding) {
        const std::string full = NUtil::Localize("Message_Goods_FullErr_MailAll");
        // The storage text stands alone or goes on a second line below the post text.
        message = message.empty() ? full : eng::TextFormat::Format("{0}\n{1}", message, full);
    }
    const std::string touch = NUtil::Localize("Touch_Screen");
    // The touch prompt is always last: with both flags set it is the third line, with neither it
    // is the only one.
    label->SetText(message.empty() ? touch : message + "\n" + touch);
}

void NAchieveRewardResultDlg::UpdateMessage(const std::string& caption, const std::string& message) {
    if (eng::GuiLabel* label = m_TxCaption.Get()) {
        label->SetText(caption);
    }
    if (eng::GuiLabel* label = m_TxMessage.Get()) {
        label->SetText(message);
    }
}

void NAchieveRewardResultDlg::UpdateGui(const std::vector<NetRewardData>& rewards) {
    // Old rows go first, so a second call replaces the list instead of adding to it.
    NLabelRows::Clear(m_RewardList.Get());
    for (const NetRewardData& reward : rewards) {
        NLabelRows::Add(m_RewardList.Get(),
                        NRewardName::Line(reward.RewardReposit, reward.RewardIndex, reward.RewardCount));
    }
}

NAchieveRewardResultDlg* NAchieveRewardResultDlg::Push() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    // Null also when the pushed object does not carry this component.
    return object ? object->GetComponent<NAchieveRewardResultDlg>() : nullptr;
}

void NAchieveRewardResultDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAchieveRewardResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        dialog->m_TxCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCaption", 170.0f));
        dialog->m_TxMessage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxMessage", -150.0f));
        dialog->m_RewardList = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("RewardList", &root));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -190.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
}
