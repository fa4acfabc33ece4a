// The master (leader) hero change, as the leader dialog starts it.
#include "client/app/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/packets/heroes/WebPacketCardMasterChange.h"
#include "client/net/session/NSession.h"

#include <memory>

eng::Task NSession::Process_CardMasterChange(std::uint64_t old_card_seq, std::uint64_t new_card_seq) {
    auto packet = std::make_shared<WebPacket::CardMasterChange>();
    packet->SendPacket().old_card_seq = old_card_seq;
    packet->SendPacket().new_card_seq = new_card_seq;
    packet->Send([packet] {
        NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(packet->SendPacket().new_card_seq);
        if (!hero) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Message_Troop_Wrong_Info"), nullptr, {});
            return;
        }
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->MasterCardInst = hero;
        }
        const NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
        if (NPlayer* detailPlayer = heroScene ? heroScene->PlayerDetail() : nullptr;
            detailPlayer && detailPlayer->m_Ability) {
            detailPlayer->m_Ability->BuildAbility(detailPlayer->CardInst());
        }
        if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
            deckScene->UpdateDeckAbility();
        }
        if (NSceneDetailRootGui* detailRoot = NSceneDetailRootGui::sm_Instance.Get()) {
            detailRoot->UpdateGui();
        }
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
            root->UpdateGui();
        }
        if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
            list->UpdateHeroDeckInvenBySession(false);
        }
        if (NHeroDetailInfoGui* pane = NHeroDetailInfoGui::sm_Instance.Get()) {
            pane->UpdateDetailAbility();
        }
        if (NSceneHeroRootGui::sm_Instance) {
            NNotice::OpenNotice(NUtil::Localize("Message_Change_Leader"));
        }
    });
    co_return;
}
