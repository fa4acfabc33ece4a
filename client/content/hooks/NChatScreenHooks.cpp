// The chat screens reach the hero and item info dialogs, the summon shop's tab and the developer console.
#include "client/gui/NManagerBase.h"
#include "client/content/NContentHooks.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/heroes/detail/NCardInfoDlg.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatGetInfoFormGui.h"
#include "client/social/chat/NChatInput.h"
#include "client/social/chat/NChatMessengerFormGui.h"
#include "client/social/chat/NPanelChatGMNoticeGui.h"
#include "client/social/friends/NUserInfoDlg.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <optional>

namespace {

void OpenItemInfo(std::int32_t index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NItemData> row =
        data ? std::shared_ptr<const NItemData>(data->FindItemData(index)) : std::shared_ptr<const NItemData>();
    if (!row) {
        return;
    }
    auto* dialog = dynamic_cast<NPanelItemInfoDlgGui*>(NPanelItemInfoBaseGui::sm_Instance.Get());
    if (!dialog) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* made =
            manager ? manager->PushDialog(NPanelItemInfoDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep)
                    : nullptr;
        dialog = made ? made->GetComponent<NPanelItemInfoDlgGui>() : nullptr;
    }
    if (dialog) {
        dialog->StartTask(dialog->UpdateItemDataCo(row));
    }
}

}  // namespace

void NContentHooks::InstallChatScreens() {
    NChatGetInfoFormGui::sm_OpenGainInfo = [](NChatType kind, std::int32_t index) {
        if (kind == NChatType::GainCard) {
            NCardInfoDlg::Open(index);
        } else if (kind == NChatType::GainItem) {
            OpenItemInfo(index);
        }
    };
    // A sender's name opens the player's information dialog.
    NChatMessengerFormGui::sm_OpenUserInfo = [](std::uint64_t seq, const std::string& nick) {
        NUserInfoDlg::Open(seq, nick, NUserInfoDlg::kChatPath);
    };
    NPanelChatGMNoticeGui::sm_SelectSummonTab = [](int tab) {
        NSceneSummonShopRootGui::sm_SelectSalePage = static_cast<NSceneSummonShopRootGui::NSalePage>(tab);
    };
    // A line that holds a console word stays on this device even when its command is refused (the reason
    // comes as a console line): a developer's command and its parameters are no message for the channel.
    NChatInput::sm_ConsoleCommandQuery = [](const std::string& text) {
        NCheatManager* cheats = NCheatManager::sm_Instance.Get();
        std::optional<NCheatManager::NCheatCommand> command =
            cheats ? NCheat::NCheatCommander::TransformationCommand(text) : std::nullopt;
        if (!command) {
            return false;
        }
        cheats->TryCommand(std::move(command));
        return true;
    };
}
