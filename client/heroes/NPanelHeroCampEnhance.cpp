#include "client/heroes/NPanelHeroCampEnhance.h"

#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

constexpr int kMaxLevel = NConstantsCS::Troops::maxLevel;

}  // namespace

void NPanelHeroCampEnhance::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelHeroCampEnhance>(this);
}

void NPanelHeroCampEnhance::Start() {
    NGuiBase::Start();
    UpdateForcus();
}

void NPanelHeroCampEnhance::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::int64_t NPanelHeroCampEnhance::EnhancePrice(int level, std::uint32_t count) {
    std::int64_t price = 0;
    for (std::uint32_t i = 1; i <= count; ++i) {
        const std::int64_t k = std::max<std::int64_t>(1, std::int64_t{level} + i - 1);
        price += k * (300 * ((k + 1) / 10) + 1000);
    }
    return price;
}

void NPanelHeroCampEnhance::SelectCampType(NFormationType type, int level) {
    m_CampType = type;
    m_CampLevel = std::max(1, level);
    UpdateForcus();
}

void NPanelHeroCampEnhance::UpdateForcus() {
    if (m_CampName) {
        m_CampName->SetText(NConstants::GetCampName(m_CampType));
    }
    if (m_txEnhanceNum) {
        m_txEnhanceNum->SetText(std::to_string(m_EnhanceNum));
    }
    m_CampEnhanceCost = EnhancePrice(m_CampLevel, m_EnhanceNum);
    if (m_txCampPirce) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        const bool short_ = !user || user->Gold() < m_CampEnhanceCost;
        m_txCampPirce->SetText((short_ ? "[FF0000]" : "[FFFFFF]") +
                               eng::TextFormat::Format("{0:#,###}", m_CampEnhanceCost));
    }
    // The formation pictures and skill values before and after come with the hero screen's look.
}

void NPanelHeroCampEnhance::EnhanceNumPlus() {
    if (m_CampLevel + static_cast<int>(m_EnhanceNum) < kMaxLevel) {
        ++m_EnhanceNum;
        UpdateForcus();
    }
}

void NPanelHeroCampEnhance::EnhanceNumPlusMax() {
    if (m_CampLevel + static_cast<int>(m_EnhanceNum) < kMaxLevel) {
        m_EnhanceNum = static_cast<std::uint32_t>(kMaxLevel - m_CampLevel);
        UpdateForcus();
    }
}

void NPanelHeroCampEnhance::EnhanceNumMinus() {
    if (m_EnhanceNum > 1) {
        --m_EnhanceNum;
        UpdateForcus();
    }
}

void NPanelHeroCampEnhance::StartHeroCampEnhance() {
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, m_CampEnhanceCost)) {
        // Ruby may buy the missing gold; the exchange's answer tries again.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(m_CampEnhanceCost), this,
                                           "StartHeroCampEnhance", nullptr, "");
        return;
    }
    NSession* session = NSession::Existing();
    if (session && m_CampType != NFormationType::FormationType_None) {
        session->StartTask(session->Process_CampTypeEnhance(m_CampType, m_EnhanceNum));
    }
    OnClick_Close();
}
