/*
 * Shows what the next level of a guild formation brings and costs, and starts the enhancement. The
 * opener passes formation and level to SelectCampType, which stores them and has UpdateForcus
 * rewrite the name, the marks, both columns of figures and the price. StartGuildCampEnhance then
 * checks the gold against that stored price, so the figure shown and the one checked are the same.
 */
#include "client/guild/war/NPanelGuildCampEnhance.h"

#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/heroes/NHeroCampTypeGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelGuildCampEnhance::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildCampEnhance>(this);
    m_CampEnhanceCost = 0;
}

void NPanelGuildCampEnhance::Start() {
    NGuiBase::Start();
    UpdateForcus();
}

void NPanelGuildCampEnhance::OnDestroy() {
    NGuiBase::OnDestroy();
    // Leaves the reference alone when another panel has been published since.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The division drops its remainder, so the VARIABLE_1 part grows in steps of ten levels: level 8
// costs 8 * VARIABLE_2_GUIlD, while level 9 costs 9 * (VARIABLE_1 + VARIABLE_2_GUIlD).
std::int64_t NPanelGuildCampEnhance::EnhanceCost(int level) {
    using Define = NConstantsCS::CampEnhanceDefine;
    // Widened first, so that the product is computed in 64 bits.
    const std::int64_t l = level;
    return l * ((l + 1) / 10 * Define::VARIABLE_1 + Define::VARIABLE_2_GUIlD);
}

void NPanelGuildCampEnhance::SelectCampType(NFormationType type, int level) {
    m_CampType = type;
    // Level 0 or below is raised to 1; a level of 0 would make the price 0.
    m_CampLevel = std::max(1, level);
    UpdateForcus();
}

void NPanelGuildCampEnhance::UpdateForcus() {
    // Without marks the whole refresh is skipped, price included.
    if (m_spForcusCamp.empty()) {
        return;
    }
    const NFormationType shown =
        m_CampType == NFormationType::FormationType_None ? NFormationType::FormationType_32 : m_CampType;
    NGuildScreenParts::SetText(m_CampName, NConstants::GetCampName(shown));
    // Without a formation the first mark is shown, in line with the name of 32 above; formation 4
    // shows index 3.
    const int focus = m_CampType == NFormationType::FormationType_None ? 0 : static_cast<int>(m_CampType) - 1;
    for (std::size_t i = 0; i < m_spForcusCamp.size(); ++i) {
        NGuildScreenParts::Show(m_spForcusCamp[i], static_cast<int>(i) == focus);
    }
    // Column 0 takes the current level and column 1 the next: at level 5 they show 5 and 6.
    SetCampAbilityValue(m_CampType, 0, m_CampLevel);
    SetCampAbilityValue(m_CampType, 1, m_CampLevel + 1);
    m_CampEnhanceCost = EnhanceCost(m_CampLevel);
    NGuildScreenParts::SetText(m_txCampPirce, eng::TextFormat::Format("{0:#,###}", m_CampEnhanceCost));
}

void NPanelGuildCampEnhance::SetCampAbilityValue(NFormationType formation, std::size_t idx, int level) {
    NHeroCampTypeGui::WriteAbilityRows({&m_txLevel, &m_txLife, &m_txDef, &m_txApReg, &m_txAdAtk, &m_txApAtk},
                                       formation, idx, level);
}

void NPanelGuildCampEnhance::StartGuildCampEnhance() {
    // With too little gold the panel stays open and nothing is sent.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, m_CampEnhanceCost, 1)) {
        return;
    }
    NSession* session = NSession::Existing();
    if (session && m_CampType != NFormationType::FormationType_None) {
        // Only the formation is sent, neither the level nor the price shown here.
        session->StartTask(session->Process_GuildTroopFormationEnhance(m_CampType));
    }
    // Closes as soon as the task is started, and also when there was no session or formation to
    // send.
    OnClick_Close();
}

void NPanelGuildCampEnhance::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGuildCampEnhance>();
        NMessageBoxSlots::BuildFrame(root, *panel, 600, 420);
        panel->m_CampName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "CampName", 0, 170, 300));
        // The four marks share one position, so only one may be visible at a time.
        for (int i = 1; i <= 4; ++i) {
            eng::SceneObject* focus =
                NMessageBoxSlots::AddChild(root, "ForcusCamp_" + std::to_string(i), 0, 130);
            focus->SetActive(false);
            panel->m_spForcusCamp.emplace_back(focus);
        }
        // Adds one label to each of the six lists per call, so the number of calls before it
        // becomes the column index used by SetCampAbilityValue.
        const auto column = [&root](const char* side, float x, std::vector<eng::Ref<eng::GuiLabel>>* rows[]) {
            eng::SceneObject* parent = NMessageBoxSlots::AddChild(root, side, x, 0);
            static constexpr const char* kNames[] = {"txLevel", "txLife",  "txDef",
                                                     "txApReg", "txAdAtk", "txApAtk"};
            for (int r = 0; r < 6; ++r) {
                rows[r]->emplace_back(
                    NMessageBoxSlots::AddLabelAt(*parent, kNames[r], 0, 90.0f - 30.0f * r, 200));
            }
        };
        // Must follow the order of kNames: entry 2 gets the "txDef" label at y = 30.
        std::vector<eng::Ref<eng::GuiLabel>>* rows[] = {&panel->m_txLevel, &panel->m_txLife,
                                                        &panel->m_txDef,   &panel->m_txApReg,
                                                        &panel->m_txAdAtk, &panel->m_txApAtk};
        // "Current" has to come before "Next", or the two levels would swap sides.
        column("Current", -150, rows);
        column("Next", 150, rows);
        panel->m_txCampPirce =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "txCampPirce", 0, -120, 200));
        NMessageBoxSlots::AddButton(root, "Btn_Enhance", -100, -170, panel, "StartGuildCampEnhance",
                                    "Label_Enhance");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100, -170, panel, "OnClick_Close", "Tag_Close");
    });
}
