/*
 * Draws one battle-log row from an optional log entry. Setting an entry and Start both run
 * Load_Gui, which calls Fill, so the row is drawn whether the entry comes before or after Start.
 * RegisterTemplate builds the row's object and binds the widgets that Fill writes to.
 */
#include "client/modes/invade/NInvadeObjectBaseGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/modes/invade/NInvadeSceneParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

void NInvadeObjectBaseGui::SetINVADE_LOGINFO(std::optional<NInvadeBattleLogInfo> info) {
    m_loginfo = std::move(info);
    // An empty value starts no redraw, so the labels keep what they last showed.
    if (m_loginfo) {
        StartTask(Load_Gui(), "Load_Gui");
    }
}

void NInvadeObjectBaseGui::Start() {
    StartTask(Load_Gui(), "Load_Gui");
}

eng::Task NInvadeObjectBaseGui::Load_Gui() {
    Fill();
    co_return;
}

void NInvadeObjectBaseGui::Fill() {
    using NInvadeGuiParts::SetText;
    using NInvadeGuiParts::Show;
    // Start can run before an entry is set; the row then waits for SetINVADE_LOGINFO.
    if (!m_loginfo) {
        return;
    }
    const NInvadeBattleLogInfo& log = *m_loginfo;
    // Exactly 1 means an attack; other values are drawn as a defence.
    const bool attack = log.attack == 1;
    // The opponent's name is its own text, never markup.
    SetText(m_TxUserName, eng::GuiLabel::EscapeMarkup(log.enemy_nick_name));
    // Zero experience shows level 1 without consulting the level lookup.
    SetText(m_TxUserLevel,
            std::to_string(log.enemy_user_exp == 0 ? 1 : NDataManager::GetUserLevel(static_cast<int>(log.enemy_user_exp))));
    // A defence flips the sign and colours the number red: 120 becomes -120, while an attack shows
    // 120 plainly. Widening to 64 bits before negating keeps the lowest 32-bit value from
    // overflowing.
    const auto signedText = [attack](std::int32_t value) {
        return attack ? std::to_string(value) : "[ff1212]" + std::to_string(-static_cast<std::int64_t>(value)) + "[-]";
    };
    SetText(m_TxUserHonor, signedText(log.get_point));
    SetText(m_TxUserGold, signedText(log.get_gold));
    SetText(m_TxTime, log.battle_time.ToString("yyyy/MM/dd HH:mm:ss"));
    const std::string kind = NUtil::Localize(attack ? kAttackKey : kDefenceKey);
    SetText(m_TxAorD, log.clear_step == 3 ? kind + " " + NUtil::Localize(kSuccessKey)
                                          : "[ff1212]" + kind + " " + NUtil::Localize(kFailureKey) + "[-]");
    Show(m_BtnRevenge, !attack);
    NInvadeGuiParts::SwitchButton(m_BtnReplay, false);
    // The stars fill from the first: a clear_step of 2 shows indexes 0 and 1 and hides index 2.
    for (std::size_t i = 0; i < m_GradeSprites.size(); ++i) {
        Show(m_GradeSprites[i], i < log.clear_step);
    }
}

void NInvadeObjectBaseGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(460, 90);
        auto* row = root.AddComponent<NInvadeObjectBaseGui>();
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 140));
        };
        row->m_TxUserName = label("lbUserName", -160.0f, 20.0f);
        row->m_TxUserLevel = label("lbUserLevel", -160.0f, -15.0f);
        row->m_TxUserHonor = label("lbUserHonor", -20.0f, 20.0f);
        row->m_TxUserGold = label("lbUserGold", -20.0f, -15.0f);
        row->m_TxTime = label("lbTime", 120.0f, 20.0f);
        row->m_TxAorD = label("lbAorD", 120.0f, -15.0f);
        // Buttons find their handler by name, so the string must match an operation listed for the
        // row in its header.
        row->m_BtnRevenge = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Revenge", 200.0f, 20.0f, row, "OnClick_Revenge", "Label",
                                         "Label_Invade_Revenge")->Owner());
        row->m_BtnReplay = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Replay", 200.0f, -20.0f, row, "OnClick_Replay", "Label")->Owner());
        // Appended in order, so index 0 is spGrade1, as Fill expects. Mark creates them hidden,
        // and they stay so until an entry is drawn.
        for (int star = 1; star <= 3; ++star) {
            row->m_GradeSprites.emplace_back(invade_parts::Mark(root, ("spGrade" + std::to_string(star)).c_str()));
        }
    });
}
