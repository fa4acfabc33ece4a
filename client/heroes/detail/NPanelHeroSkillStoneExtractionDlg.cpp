#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The balance check's popup form that offers the shop.
constexpr int kShortBalancePopup = 2;

}  // namespace

void NPanelHeroSkillStoneExtractionDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelHeroSkillStoneExtractionDlg>(this);
}

void NPanelHeroSkillStoneExtractionDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelHeroSkillStoneExtractionDlg::OnClick_UseTicket() {
    SendExtraction(false);
}

void NPanelHeroSkillStoneExtractionDlg::OnClick_UseRuby() {
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NConstantsCS::SkillExtraction::NEED_RUBY_PRICE,
                                           kShortBalancePopup)) {
        return;
    }
    SendExtraction(true);
}

void NPanelHeroSkillStoneExtractionDlg::SendExtraction(bool isRuby) {
    NSession* session = NSession::sm_Session();
    if (!m_CardInst || !session) {
        return;
    }
    std::optional<std::vector<NetUseMaterial>> tickets;
    if (!isRuby) {
        tickets = NItemInven::Instance().GetNetUseMaterials(NItemType::Skill100Extract,
                                                            NConstantsCS::SkillExtraction::NEED_TICKET_MIN);
        if (!tickets) {
            eng::Log::Warning("skill extraction: too few tickets");
            return;
        }
    }
    const std::shared_ptr<NItemInstance> crystal = m_CardInst->GetEquipItem(NItemType::DevilCrystal);
    session->StartTask(
        session->Process_SkillExtraction(std::to_string(m_CardInst->Card_Seq()), std::move(tickets),
                                         crystal ? crystal->ItemSeq() : 0, isRuby),
        "Process_SkillExtraction");
    OnNotify_Close();
}
