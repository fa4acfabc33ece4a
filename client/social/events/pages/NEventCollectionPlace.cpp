/*
 * Draws one collecting place of the exchange event and takes the player there on a press. Init
 * stores the index and the amount, and the later calls work from those two alone. The index ties
 * the name table to the switch in OnClick_Shotcut, so adding or moving a place means changing
 * both. The battle screens with an unlock stage go through ToLockedContent first.
 */
#include "client/social/events/pages/NEventCollectionPlace.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <array>

namespace {

// Indexed by place: 0 is the adventure, 1 PvP, 2 the raid, and 3 and 4 are the two lottery rows,
// which lead to the same shop.
constexpr std::array<const char*, 5> kPlaceNames = {
    "Label_Lobby_Menu_Adventure", "Label_BattleMenu_PvP", "Label_BattleMenu_Raid",
    "Event_CollectionPlace_1_Lottery", "Event_CollectionPlace_10_Lottery"};

// The battle screens behind an unlock stage: their name, the stage and the log line when the player model
// is missing.
void ToLockedContent(const char* nameKey, int stage, NSceneStage target, const char* missing) {
    // Without a session or a manager the press ends silently; the log line is kept for a missing
    // player model or missing constants.
    NSession* session = NSession::Existing();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!session || !manager) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !NConstants::sm_Instance) {
        eng::Log::Error(missing);
        return;
    }
    // Locked: the check has shown its message.
    if (user->UserLevelMessage(NUtil::Localize(nameKey), stage)) {
        return;
    }
    NEventPage::LoadStage(target, false);
}

}  // namespace

void NEventCollectionPlace::Init(int index, const NetEventInfo&, int rewardCount) {
    m_index = index;
    m_rewardCount = rewardCount;
    if (eng::GuiLabel* count = m_TxCount.Get()) {
        count->SetText(eng::TextFormat::Format("x {0}", rewardCount));
    }
    if (NDataManager* data = NDataManager::sm_Instance.Get(); data && m_SpIcon) {
        if (const auto row = data->FindItemData(
                static_cast<int>(NConstantsCS::EventGame::EVENT_EXCHANGEOBJECT_ITEM_INDEX))) {
            m_SpIcon->SetSpriteName(row->GetItemSpriteName());
        }
    }
    // An index outside 0 to 4 would read past the name table, so the label is left as it is; a
    // press on such a row does nothing either.
    if (eng::GuiLabel* name = m_TxPlaceName.Get(); name && index >= 0 && index < 5) {
        name->SetText(NUtil::Localize(kPlaceNames[static_cast<std::size_t>(index)]));
    }
}

// The amount was fixed by Init, so a refresh writes the same figure again and does not read the
// record.
void NEventCollectionPlace::UpdateGui(const NetEventInfo&) {
    if (eng::GuiLabel* count = m_TxCount.Get()) {
        count->SetText(eng::TextFormat::Format("x {0}", m_rewardCount));
    }
}

void NEventCollectionPlace::OnClick_Shotcut() {
    switch (m_index) {
        case 0:
            NEventPage::LoadStage(NSceneStage::SceneStage_Aventure, false);
            break;
        case 1:
            ToLockedContent("Label_BattleMenu_PvP", NConstantsCS::ContentsLock_Tarn::pvpStage,
                            NSceneStage::SceneStage_Challenge,
                            "OnClick_Pvp NUserInstance.sm_Instance is null");
            break;
        case 2:
            ToLockedContent("Label_BattleMenu_Raid", NConstantsCS::ContentsLock_Tarn::raidStageEasy,
                            NSceneStage::SceneStage_Raid, "OnClick_Raid NUserInstance.sm_Instance is null");
            break;
        case 3:
        case 4:
            // The shop has no unlock check here and is entered through the manager instead of
            // LoadStage.
            if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
                manager->ChangeSceneNotify(NSceneStage::SceneStage_SummonShop);
            }
            break;
        default:
            break;
    }
}
