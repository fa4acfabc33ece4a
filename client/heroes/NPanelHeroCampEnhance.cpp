/*
 * Lets the player choose how many levels to add to one formation, shows the price and the
 * abilities before and after, and sends the request. SelectCampType sets the formation and its
 * level, the plus and minus buttons change m_EnhanceNum, and each change goes through
 * UpdateForcus, which recomputes m_CampEnhanceCost and redraws everything. StartHeroCampEnhance
 * pays by that stored cost, so a change of level or count needs an UpdateForcus before it.
 * NPanelHeroCamp opens this dialog and refuses formations already at the highest level.
 */
#include "client/heroes/NPanelHeroCampEnhance.h"

#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NHeroCampTypeGui.h"
#include "client/heroes/NPanelHeroCamp.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

// The upper bound that the plus buttons keep for m_CampLevel + m_EnhanceNum.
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

// Sums the price level by level, since it is not linear: the division is a whole-number one, so
// the rate steps up when k + 1 reaches a multiple of 10. From level 8 by 2 levels: k = 8 costs 8 *
// 1000 = 8000, k = 9 costs 9 * 1300 = 11700, together 19700. A count of 0 costs 0.
std::int64_t NPanelHeroCampEnhance::EnhancePrice(int level, std::uint32_t count) {
    std::int64_t price = 0;
    for (std::uint32_t i = 1; i <= count; ++i) {
        // The level is widened before the unsigned i is added, so the sum stays signed and a level
        // of 0 gives k = 0, which the maximum lifts to 1.
        const std::int64_t k = std::max<std::int64_t>(1, std::int64_t{level} + i - 1);
        price += k * (300 * ((k + 1) / 10) + 1000);
    }
    return price;
}

void NPanelHeroCampEnhance::SelectCampType(NFormationType type, int level) {
    m_CampType = type;
    // A formation without a level yet arrives as 0 and is shown and priced as level 1.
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
    // Computed before the price label, which compares it with the gold, and kept for
    // StartHeroCampEnhance.
    m_CampEnhanceCost = EnhancePrice(m_CampLevel, m_EnhanceNum);
    if (m_txCampPirce) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        const bool short_ = !user || user->Gold() < m_CampEnhanceCost;
        // The bracketed prefix is a colour tag: red when the gold is short or there is no user
        // data, white otherwise. A cost of 19700 reads 19,700.
        m_txCampPirce->SetText((short_ ? "[FF0000]" : "[FFFFFF]") +
                               eng::TextFormat::Format("{0:#,###}", m_CampEnhanceCost));
    }
    const TroopType troop = NCardTroopInven::SelectedTroopType();
    // For a formation of value 0 the subtraction wraps to the largest size_t, so no index matches
    // and all pictures stay hidden.
    const auto shown = static_cast<std::size_t>(m_CampType) - 1;
    // The loop runs to the longer list and checks each index, so the two lists may differ in
    // length. At most one picture is left on, from the list that fits the troop type.
    for (std::size_t i = 0; i < std::max(m_spBaseCamp.size(), m_spInvadeCamp.size()); ++i) {
        if (i < m_spBaseCamp.size() && m_spBaseCamp[i]) {
            m_spBaseCamp[i]->SetActive(troop != TroopType::Troop_Invade && i == shown);
        }
        if (i < m_spInvadeCamp.size() && m_spInvadeCamp[i]) {
            m_spInvadeCamp[i]->SetActive(troop == TroopType::Troop_Invade && i == shown);
        }
    }
    SetCampAbilityValue(m_CampType, 0, m_CampLevel);
    // Column 1 previews the level after the enhancement: level 5 with 3 levels to add shows the
    // values of level 8.
    SetCampAbilityValue(m_CampType, 1, m_CampLevel + static_cast<int>(m_EnhanceNum));
}

void NPanelHeroCampEnhance::SetCampAbilityValue(NFormationType formation, int idx, int level) {
    // The lists go in the same order as the rows built in RegisterTemplate. A negative column is
    // taken as 0 before the cast, which would otherwise make it a huge index.
    NHeroCampTypeGui::WriteAbilityRows({&m_txLevel, &m_txLife, &m_txDef, &m_txApReg, &m_txAdAtk, &m_txApAtk},
                                       formation, static_cast<std::size_t>(std::max(idx, 0)), level);
}

void NPanelHeroCampEnhance::RegisterTemplate() {
    NObjectTemplate::Register(NPanelHeroCamp::kEnhancePath, "UI", [](eng::SceneObject& root) {
        root.SetName("NPanelHeroCampEnhance");
        auto* dialog = root.AddComponent<NPanelHeroCampEnhance>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 460);
        dialog->m_CampName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "CampName", 0, 190, 300));
        for (int i = 1; i <= 4; ++i) {
            for (auto* pictures : {&dialog->m_spBaseCamp, &dialog->m_spInvadeCamp}) {
                const std::string name =
                    std::string(pictures == &dialog->m_spBaseCamp ? "BaseCamp_" : "InvadeCamp_") + std::to_string(i);
                eng::SceneObject* picture = NMessageBoxSlots::AddChild(root, name, 0, 150);
                picture->AddComponent<eng::GuiSprite>()->SetSpriteName("formation_" + std::to_string(i));
                // Every picture starts hidden, both sets at the same place; UpdateForcus turns on
                // the one that applies.
                picture->SetActive(false);
                pictures->emplace_back(picture);
            }
        }
        struct Row {
            const char* name;
            std::vector<eng::Ref<eng::GuiLabel>>* labels;
            float y;
        };
        const Row rows[] = {{"txLevel", &dialog->m_txLevel, 100},  {"txLife", &dialog->m_txLife, 70},
                            {"txDef", &dialog->m_txDef, 40},       {"txApReg", &dialog->m_txApReg, 10},
                            {"txAdAtk", &dialog->m_txAdAtk, -20},  {"txApAtk", &dialog->m_txApAtk, -50}};
        for (const Row& row : rows) {
            // The left label is appended first, which makes it index 0, the level now, and the
            // right one index 1.
            for (int side = 0; side < 2; ++side) {
                const std::string name = std::string(row.name) + (side == 0 ? "Now" : "After");
                row.labels->emplace_back(
                    NMessageBoxSlots::AddLabelAt(root, name.c_str(), side == 0 ? -160.0f : 160.0f, row.y, 240));
            }
        }
        dialog->m_txEnhanceNum =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "txEnhanceNum", 0, -100, 120));
        dialog->m_txCampPirce =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "txCampPirce", 0, -140, 240));
        const auto button = [&](const char* name, float x, float y, const char* operation, const char* term) {
            NMessageBoxSlots::ShowButtonTerm(*NMessageBoxSlots::AddButton(root, name, x, y, dialog, operation, "Label"),
                                             term);
        };
        button("Btn_Minus", -140, -100, "EnhanceNumMinus", "Label_Minus");
        button("Btn_Plus", 140, -100, "EnhanceNumPlus", "Label_Plus");
        button("Btn_PlusMax", 280, -100, "EnhanceNumPlusMax", "Label_Max");
        button("Btn_Enhance", -100, -190, "StartHeroCampEnhance", "Label_Enhance");
        button("Btn_Close", 100, -190, "OnClick_Close", "Label_Close");
    });
}

void NPanelHeroCampEnhance::EnhanceNumPlus() {
    // The check is made before the step, so the target level can reach kMaxLevel but not pass it:
    // three levels below the limit, the count stops at 3.
    if (m_CampLevel + static_cast<int>(m_EnhanceNum) < kMaxLevel) {
        ++m_EnhanceNum;
        UpdateForcus();
    }
}

void NPanelHeroCampEnhance::EnhanceNumPlusMax() {
    if (m_CampLevel + static_cast<int>(m_EnhanceNum) < kMaxLevel) {
        // The check above makes this difference larger than the current count, so it is positive
        // and the cast cannot wrap.
        m_EnhanceNum = static_cast<std::uint32_t>(kMaxLevel - m_CampLevel);
        UpdateForcus();
    }
}

void NPanelHeroCampEnhance::EnhanceNumMinus() {
    // Stops at 1, which keeps the price above zero and the unsigned count from wrapping.
    if (m_EnhanceNum > 1) {
        --m_EnhanceNum;
        UpdateForcus();
    }
}

void NPanelHeroCampEnhance::StartHeroCampEnhance() {
    // On a shortage the dialog stays open, because the exchange calls this method on it again by
    // name, and the balance is then checked anew.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, m_CampEnhanceCost)) {
        // Ruby may buy the missing gold; the exchange's answer tries again.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(m_CampEnhanceCost), this,
                                           "StartHeroCampEnhance", nullptr, "");
        return;
    }
    NSession* session = NSession::Existing();
    if (session && m_CampType != NFormationType::FormationType_None) {
        // Only the formation and the count are sent, not the price shown here.
        session->StartTask(session->Process_CampTypeEnhance(m_CampType, m_EnhanceNum));
    }
    OnClick_Close();
}
