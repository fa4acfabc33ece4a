#include "client/heroes/NUpdateAccountSkillInfoGui.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NAccountSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/NPanelAccountSkillInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <optional>
#include <utility>

namespace {

// The balance check's popup form that offers the shop.
constexpr int kShortBalancePopup = 2;

}  // namespace

NUpdateAccountSkillInfoGui::AccountSkillState NUpdateAccountSkillInfoGui::StateOf(int index, int skillType,
                                                                                  std::uint32_t learned,
                                                                                  int accountLevel,
                                                                                  int requiredLevel) {
    // Signed and wide: an index of 0 or below is never learned, and learned + 1 cannot wrap.
    const std::int64_t id = index;
    const std::int64_t done = learned;
    if (done >= id) {
        return AccountSkillState::Active;
    }
    if (id != done + 1) {
        return AccountSkillState::Impossible;
    }
    if (skillType == 0 && accountLevel >= requiredLevel) {
        return AccountSkillState::Possible;
    }
    return AccountSkillState::ShortageLevel;
}

void NUpdateAccountSkillInfoGui::Set(std::shared_ptr<const NAccountSkillData> row, int skillType) {
    m_Row = std::move(row);
    m_SkillType = skillType;
    UpdateGui();
}

void NUpdateAccountSkillInfoGui::UpdateGui() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!m_Row || !user) {
        m_ASState = AccountSkillState::Impossible;
    } else {
        const std::uint32_t learned = m_SkillType == 0 ? user->SkillIndex() : user->SpecialSkillIndex();
        m_ASState = StateOf(m_Row->m_Index, m_SkillType, learned, user->UserLevel(),
                            m_Row->RequestLevel(m_SkillType));
    }
    if (eng::GuiLabel* name = m_TxName.Get()) {
        name->SetText(m_Row ? NUtil::Localize(m_Row->NameNS(m_SkillType)) : std::string());
    }
    if (eng::GuiLabel* state = m_TxState.Get()) {
        state->SetText(std::string(eng::EnumName(m_ASState)));
    }
}

void NUpdateAccountSkillInfoGui::OnClick() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (m_ASState == AccountSkillState::Impossible || !manager) {
        return;
    }
    eng::SceneObject* object = manager->PushDialog(kDetailDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    if (auto* dialog = object ? object->GetComponent<NPanelAccountSkillInfoGui>() : nullptr) {
        dialog->Set(m_Row, m_SkillType);
    }
}

void NUpdateAccountSkillInfoGui::OnClick_SkillActive() {
    if (!m_Row) {
        return;
    }
    if (m_ASState == AccountSkillState::ShortageLevel) {
        const int price = m_Row->ActivePrice(m_SkillType);
        // The balance check shows its own box when the trophies fall short.
        if (!NUserInstance::CheckWealthBalance(WealthType::Trophy, price, kShortBalancePopup)) {
            return;
        }
        NMessageBoxYesNo::OpenMessageBoxYesNo(
            eng::TextFormat::Format(NUtil::Localize("Message_AcountSkill_LearnChkr"), price),
            NMessageBoxSlots::MakeRecord(this, "SendTrophyLearn"), NMessageBoxSlots::Record{});
        return;
    }
    // Only the next skill can be learned; an active or out-of-reach one asks nothing of the server.
    if (m_ASState == AccountSkillState::Possible) {
        SendLearn(false);
    }
}

void NUpdateAccountSkillInfoGui::SendTrophyLearn() {
    SendLearn(true);
}

void NUpdateAccountSkillInfoGui::SendLearn(bool byTrophy) {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_UserSkillLearn(byTrophy, static_cast<std::uint8_t>(m_SkillType)),
                           "Process_UserSkillLearn");
    }
}
