#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"

#include "client/app/NUtil.h"
#include "client/data/NCardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"

void NPanelGuildSendDeckTroopDlg::Awake() {
    sm_Instance = eng::Ref<NPanelGuildSendDeckTroopDlg>(this);
}

void NPanelGuildSendDeckTroopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildSendDeckTroopDlg::UpdateGuildSendDeckTroopDlg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    m_SendCards.clear();
    if (!guilds) {
        return;
    }
    for (const std::uint64_t seq : guilds->MySendTroops()) {
        if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(seq)) {
            m_SendCards.push_back(std::move(hero));
        }
    }
}

bool NPanelGuildSendDeckTroopDlg::AddSelectCard(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero) {
        return false;
    }
    const auto row = hero->CardData();
    for (const std::shared_ptr<NCardInstance>& chosen : m_SelectCards) {
        if (chosen && row && chosen->CardData() && chosen->CardData()->m_CardGroup == row->m_CardGroup) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("GuildSendTroop_SamHeroError"), nullptr, "");
            return false;
        }
    }
    for (std::shared_ptr<NCardInstance>& slot : m_SelectCards) {
        if (!slot) {
            slot = hero;
            return true;
        }
    }
    return false;
}

bool NPanelGuildSendDeckTroopDlg::RemoveSelectCard(const NCardInstance& hero) {
    for (std::shared_ptr<NCardInstance>& slot : m_SelectCards) {
        if (slot && slot->Card_Seq() == hero.Card_Seq()) {
            slot.reset();
            return true;
        }
    }
    return false;
}

bool NPanelGuildSendDeckTroopDlg::IsFullTroopSend() const {
    for (const std::shared_ptr<NCardInstance>& slot : m_SelectCards) {
        if (!slot) {
            return false;
        }
    }
    return true;
}
