/*
 * Sets up one order button, previews its skill's damage and turns a tap into a tactical mode. The
 * ring creates the button, sets its action type and then calls SetTacticalActionGui, which caches
 * the player, the skill row and the skill instance that the other methods read. A tap checks
 * whether the unit may take the order, then passes it to the tactical system and has the ring
 * fold. Folding comes back to the buttons: the chosen one slides to the ring's start point through
 * MoveTacticalActionGui, while the others go through CloseTacticalActionGui.
 */
#include "client/battle/screen/tactical/NTacticalActionGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/NDamageDryRun.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/math/Quaternion.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cstdlib>

namespace {

void Show(eng::Component* widget, bool show) {
    if (widget) {
        widget->Owner().SetActive(show);
    }
}

void SetText(eng::GuiLabel* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void AddGameLog(const std::string& text) {
    if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
        game->AddGameLog(text);
    }
}

}  // namespace

// The action type must be set before this call, since the switch below picks the icon and texts by
// it. A null player still replaces the stored references but leaves the widgets as they were.
void NTacticalActionGui::SetTacticalActionGui(NTacticalCommandGui* tacticalCommandGui, NPlayer* nPlayer,
                                              std::shared_ptr<const NSkillData> nSkillData) {
    m_TacticalCommandGui = eng::Ref<NTacticalCommandGui>(tacticalCommandGui);
    m_Player = eng::Ref<NPlayer>(nPlayer);
    m_SkillData = std::move(nSkillData);
    m_SkillInst =
        nPlayer && nPlayer->m_SkillInven ? nPlayer->m_SkillInven->FindSkillInst(m_SkillData.get()) : nullptr;
    if (!nPlayer) {
        return;
    }
    // Everything optional is hidden or emptied first; the steps below only turn on what applies,
    // so a button that is set again shows nothing of its former order.
    Show(m_Attritute.Get(), false);
    SetText(m_TxSkillInfoName.Get(), "");
    SetText(m_TxSkillInfoDamage.Get(), "");
    Show(m_SpPassive.Get(), false);
    Show(m_SpResponse.Get(), false);
    Show(m_SpSwitch.Get(), false);
    Show(m_SpDisable.Get(), false);

    if (m_Lock) {
        const NCardInstance* card = nPlayer->CardInst();
        // The lock mark concerns ultimates alone, on cards below the minimum grade. It is display
        // only: a tap asks the unit's AI about the lock separately.
        const bool locked = m_SkillInst && m_SkillInst->m_SkillType == NSKillInstType::Skill_Ultimate &&
                            card && card->GetCardGrade() < NConstantsCS::SkillDefine::MIN_CARD_GRADE;
        m_Lock->SetActive(locked);
    }

    // The name and damage texts depend on the icon too: without an icon sprite the switch is
    // skipped and both stay empty.
    if (eng::GuiSprite* icon = m_SpSkill.Get()) {
        switch (m_TacticalActionType) {
            case NTacticalActionType::Hold:
                icon->SetSpriteName(m_HoldSpriteName);
                SetText(m_TxSkillInfoName.Get(), NUtil::Localize("Label_Hold"));
                SetText(m_TxSkillInfoDamage.Get(), NUtil::Localize("Label_Hold"));
                break;
            case NTacticalActionType::Move:
                icon->SetSpriteName(m_MoveSpriteName);
                SetText(m_TxSkillInfoName.Get(), NUtil::Localize("Label_Movement"));
                SetText(m_TxSkillInfoDamage.Get(), NUtil::Localize("Label_Movement"));
                break;
            case NTacticalActionType::Skill:
                if (m_SkillData) {
                    if (const auto atlas = m_SkillData->GetSkillAtlas()) {
                        icon->SetAtlasName(atlas->path);
                    }
                    icon->SetSpriteName(m_SkillData->GetSkillSpriteName());
                    if (eng::GuiSprite* element = m_Attritute.Get()) {
                        element->Owner().SetActive(true);
                        // The sprite name is built from the enumerator's text, so renaming a
                        // damage type also changes which sprite is looked up.
                        element->SetSpriteName("elemental_" + eng::EnumToString(m_SkillData->m_DamageType));
                    }
                    SetText(m_TxSkillInfoName.Get(), m_SkillData->GetSkillName());
                    SetText(m_TxSkillInfoDamage.Get(), DamagePreview(*nPlayer, m_SkillInst));
                }
                break;
            case NTacticalActionType::None:
                break;
        }
    }
    ShowCoolTime();

    if (m_SkillData && nPlayer->m_Ability) {
        // The response mark appears when the unit itself carries the skill's target buff and that
        // buff has reached phase 2 or higher.
        const auto tarBuff = m_SkillData->TarBuffData();
        const auto inst = tarBuff ? nPlayer->m_Ability->FindBuffInst(tarBuff.get(), false) : nullptr;
        if (inst && inst->BuffPhase() >= 2) {
            Show(m_SpResponse.Get(), true);
        }
    }
}

// Called only while the button is being set up, so the fill and the number are a snapshot of that
// moment.
void NTacticalActionGui::ShowCoolTime() {
    if (!m_SpCooling || !m_Player || !m_Player->m_SkillInven) {
        return;
    }
    const NSkillInstance* inst = m_SkillInst.get();
    // The test for a positive cool time also protects the division below from a zero divisor.
    const bool show = inst && inst->Cooling() && inst->CoolTime() > 0.0f;
    Show(m_SpCooling.Get(), show);
    Show(m_SpCoolTime.Get(), show);
    if (!show) {
        return;
    }
    // The overlay shows the part still to wait: with a cool time of 8 and 2 elapsed the fill is
    // 0.75 and the label reads 6.0. The clamp keeps the fill within 0 and 1 if the elapsed time
    // overshoots.
    m_SpCooling->SetFillAmount(1.0f - std::clamp(inst->CoolProcTime() / inst->CoolTime(), 0.0f, 1.0f));
    SetText(m_SpCoolTime.Get(), eng::TextFormat::Format("{0:0.0}", inst->CoolTime() - inst->CoolProcTime()));
}

std::string NTacticalActionGui::DamagePreview(NPlayer& nPlayer,
                                              const std::shared_ptr<NSkillInstance>& skillInst) {
    int ad = 0;
    int ap = 0;
    NVitalDealType deal = NVitalDealType::AdDamage;
    {
        // Looking at a skill must not change the battle: the buffs the road passes only compute.
        const NDamageDryRun dryRun;
        // This call has to stay inside the block, because the dry run lasts only as long as the
        // guard object above it.
        nPlayer.GetTotalSkillDamage(skillInst, nullptr, ad, ap, deal, nullptr, nullptr, 0, true);
    }
    // Sums in 64 bits: two large figures must not wrap.
    const long long sum = static_cast<long long>(ad) + ap;
    const std::string buff = NUtil::Localize("Label_Buff");
    // Skills with damage disabled always read as a buff, followed by the sum only when it is at
    // least 1.
    if (skillInst && skillInst->m_SkillData && skillInst->m_SkillData->m_DamageDisable) {
        return sum >= 1 ? eng::TextFormat::Format("{0} {1}", buff, sum) : buff;
    }
    // An attack-damage skill shows its ad part alone: ad 50 and ap 70 give "50". Under any other
    // deal type the same pair falls through to the sum, "120".
    if (deal == NVitalDealType::AdDamage && ad >= 1) {
        return std::to_string(ad);
    }
    if (ad >= 1 || ap >= 1) {
        return std::to_string(sum);
    }
    // Reached only when neither part is 1 or more, so the sum is negative here and is shown as a
    // gain: ad -200 and ap -100 give "+300". Two zeros pass this test by and end as the plain buff
    // label.
    if (ad < 0 || ap < 0) {
        return "+" + std::to_string(std::llabs(sum));
    }
    return buff;
}

void NTacticalActionGui::OnClick_TacticalAction() {
    NPlayer* player = m_Player.Get();
    NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    NTacticalCommandGui* ring = m_TacticalCommandGui.Get();
    // This refusal comes before the switch and so covers every action type. Move and hold buttons
    // ask it with a null skill.
    if (player && player->m_Ability && !player->m_Ability->GetCommandEnableState(m_SkillData.get())) {
        AddGameLog(NUtil::Localize("Format_Tactical_CantCommnad"));
        return;
    }
    switch (m_TacticalActionType) {
        case NTacticalActionType::Hold:
        case NTacticalActionType::Move: {
            const NGameManager* game = NGameManager::sm_GameManager.Get();
            // Move and hold are accepted only in the BattleBegin state. In any other state the tap
            // logs a message and switches the tactical mode, and the ring is not folded from here.
            // Without a game manager the state test is passed over.
            if (game && game->GetGameState() != NGameState::NGameState_BattleBegin) {
                AddGameLog(NUtil::Localize("Label_Ingame_Command_MoveErr"));
                if (tactical) {
                    tactical->SwitchTacticalMode(eng::Vector3(0.0f));
                }
                return;
            }
            if (tactical) {
                tactical->SetTacticalMode(m_TacticalActionType == NTacticalActionType::Hold
                                              ? NTacticalMode::Select_Hold
                                              : NTacticalMode::Select_Move);
            }
            if (ring) {
                // Passing this button as the exception makes it slide back to the start point
                // while its neighbours fade out.
                ring->CloseTacticalAction(this);
            }
            return;
        }
        case NTacticalActionType::Skill: {
            if (!m_SkillData || !player || !player->m_Ai) {
                return;
            }
            NAiBase& ai = *player->m_Ai;
            // Success is not the only answer that lets the order through: the State and Reserve
            // results continue as well. Any other result is reported to the player and ends the
            // tap.
            const NSkillPermission sp = ai.SkillPermission(*m_SkillData, false);
            if (sp != NSkillPermission::SkillPermission_Success &&
                sp != NSkillPermission::SkillPermission_State &&
                sp != NSkillPermission::SkillPermission_Reserve) {
                NGameManager::PrintSkillPermission(sp);
                return;
            }
            // Passive skills have a button but cannot be ordered, so a tap on one only logs a
            // message.
            if (m_SkillData->m_SkillType == NSkillType::Passive) {
                AddGameLog(NUtil::Localize("Label_PassiveSkill"));
                return;
            }
            if (ai.IsLockSkill(m_SkillData.get())) {
                NGameManager::PrintSkillPermission(NSkillPermission::SkillPermission_Lock);
                return;
            }
            // The ring may close under the new state: keep what the fold needs first.
            const eng::Ref<NTacticalActionGui> self(this);
            const eng::Ref<NTacticalCommandGui> ringRef(ring);
            if (tactical) {
                tactical->OpenTacticalModeForSkill(m_SkillData);
            }
            if (ringRef && self) {
                ringRef->CloseTacticalAction(self.Get());
            }
            return;
        }
        case NTacticalActionType::None:
            if (ring) {
                ring->CloseTacticalAction(this);
            }
            return;
    }
}

void NTacticalActionGui::CloseTacticalActionGui() {
    // Folding the ring and closing it can both reach the same button. The flag keeps the second
    // call from restarting the animation and the fade.
    if (m_ClosedGui) {
        return;
    }
    m_ClosedGui = true;
    if (m_ClosePos) {
        m_ClosePos->ResetToBeginning();
        m_ClosePos->PlayForward();
    }
    // A closed button is gone once its fade ends.
    NGuiBase::FadeOutThenDestroy(m_CloseAlpha.Get(), &Owner());
}

void NTacticalActionGui::MoveTacticalActionGui(const eng::Vector3& from, const eng::Vector3& to,
                                               bool isSelect) {
    if (eng::GuiTweenPosition* move = m_MovePos.Get()) {
        move->SetFrom(from);
        move->SetTo(to);
        move->ResetToBeginning();
        move->PlayForward();
    }
    eng::SceneObject* info = m_SkillInfoFrame.Get();
    if (!info) {
        return;
    }
    const eng::Vector3 d = to - from;
    // The frame's present height serves as its distance from the button; the steps below turn that
    // distance toward the direction of travel.
    const float h = info->LocalPosition().y;
    // The screen's x and y are laid onto x and z, so that the look rotation turns about the
    // vertical axis only. For a move of (30, 40) and a height of 50 the turned offset is 30 across
    // and 40 up.
    const eng::Vector3 flat(d.x, 0.0f, d.y);
    // A move of zero length has no direction to look along. The identity rotation then leaves the
    // offset pointing straight up at full height.
    const eng::Quaternion look =
        eng::Magnitude(flat) > 0.0f ? eng::Quaternion::LookRotation(flat) : eng::Quaternion::Identity();
    const eng::Vector3 w = look * eng::Vector3(0.0f, 0.0f, h);
    // A selected button keeps its info frame centred, dropping the sideways part and using only
    // the height.
    info->SetLocalPosition({isSelect ? 0.0f : w.x, w.z, w.z});
}

void NTacticalActionGui::DestroySelf() {
    eng::World::Destroy(&Owner());
}
