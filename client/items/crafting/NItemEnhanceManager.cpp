/*
 * Takes the enhance button through a price question to the session's request, and moves between
 * stages. ItemEnhance checks the screen's target and materials, puts them on the session and opens
 * the price dialog, whose answer comes back by name to Process_ItemEnhancePoint. Stage changes
 * first tell the session where to go and then call LoadToSceneStage.
 */
#include "client/items/crafting/NItemEnhanceManager.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "client/shop/screens/NOkPriceDlg.h"

#include <algorithm>
#include <string>

namespace item_enhance_manager {

void Notify(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

}  // namespace item_enhance_manager

void NItemEnhanceManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemEnhanceManager>(this);
}

void NItemEnhanceManager::Start() {
    NManagerBase::Start();
    m_bStartEffectAni = false;
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_ItemEnhance);
    }
}

void NItemEnhanceManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NItemEnhanceManager::ItemEnhance() {
    NSceneItemEnhanceRootGui* screen = NSceneItemEnhanceRootGui::sm_Instance.Get();
    NSession* session = NSession::Existing();
    const std::shared_ptr<NItemInstance> target = screen ? NSceneItemEnhanceRootGui::TargetItem() : nullptr;
    if (!screen || !session || !target) {
        item_enhance_manager::Notify("NotExistItem");
        return;
    }
    const std::vector<std::shared_ptr<NItemInstance>> materials = screen->GetMatItemInsts();
    if (materials.empty()) {
        item_enhance_manager::Notify("NoItemMaterialForEnhance");
        return;
    }
    const int gold = screen->GetNeedGold();
    // The session's selection is filled before the dialog opens, since the answer arrives later
    // and the request is started without arguments.
    session->m_SelectItemInstList = materials;
    // One material at the warning grade is enough to change the question's text; the price and the
    // steps after it stay the same.
    const bool warn = std::any_of(materials.begin(), materials.end(), [](const auto& material) {
        return material->GetItemGrade() >= NConstants::ITEM_WARNING_GRADE;
    });
    // This holds the item's sequence as decimal text, not the value of ItemGuid.
    session->m_SelectItemGuid = std::to_string(target->ItemSeq());
    NOkPriceDlg* dialog = NOkPriceDlg::Push();
    if (!dialog) {
        return;
    }
    dialog->SetEvent(this, "Process_ItemEnhancePoint");
    dialog->m_strCaption = NUtil::Localize("ItemEnhance");
    dialog->m_strBtnDesc = NUtil::Localize("TutoName05");
    dialog->m_strContent =
        NUtil::Localize(warn ? "Message_Item_Are_you_enhance_over_grade" : "BeginItemEnhance");
    dialog->AddPrice(WealthType::Gold, gold);
}

void NItemEnhanceManager::Process_ItemEnhancePoint() {
    const NSceneItemEnhanceRootGui* screen = NSceneItemEnhanceRootGui::sm_Instance.Get();
    // The price is read from the screen again and not carried over from the dialog. The exchange
    // dialog also calls back here, so the balance is tested once more before anything is sent.
    const int gold = screen ? screen->GetNeedGold() : 0;
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, gold)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(gold), this, "Process_ItemEnhancePoint",
                                           nullptr, "");
        return;
    }
    NSession* session = NSession::Existing();
    // The task is started on the session and not on this manager, so it does not run as one of
    // this component's own tasks.
    if (screen && session && !screen->m_EnhanceProcess) {
        session->StartTask(session->Process_ItemEnhancePoint());
    }
}

void NItemEnhanceManager::ChangePreStage() {
    // The fade is tested before the pop, so a second click during the fade cannot take another
    // stage off the stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

// Unlike ChangePreStage, this names the next stage directly, with no pop and no fade test.
void NItemEnhanceManager::ChangeToItemEnhancePresent() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ItemEnhancePresent);
    }
    LoadToSceneStage();
}
