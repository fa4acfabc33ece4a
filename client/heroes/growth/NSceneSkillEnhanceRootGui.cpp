/*
 * Shows one hero's skills, lets the player pick one, previews its next level with stone and gold
 * costs, and sends the enhance request. InitSkillEnhance hands the hero to the players and widgets
 * and ends in OnClick_Skill, which stores the selection before UpdateSkillDesc draws from it. The
 * enhance button opens a confirmation box that calls StartSkillEnhace by name, where the limits,
 * stones and gold are checked. The hero, the selected widget and the stone data of
 * NSkillEnhanceManager are the shared state, so RefreshSkillInfo has to drop the selection before
 * it builds the screen again.
 */
#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NEventDelegate.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/heroes/growth/NPanelSkillEnhanceBoxYesNo.h"
#include "client/heroes/growth/NSkillEnhanceDesc.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSkillEnhanceManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kSkillScreenMaxSkillLevel = NConstantsCS::SkillDefine::MAX_SKILL_LEVEL;
// The extraction dialog's template (the dialog's own work names it too).

void SkillScreenRefusal(std::string_view caption, const std::string& content) {
    // The caption is a text key and is localized here, while the content has to arrive already
    // localized, since callers may have formatted values into it.
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), content, nullptr, "");
}

// Gives null for a negative index, one past the end, an unset reference and a widget without a
// skill, so callers need one test. With three widgets, index 3 gives null.
NSkillEnhanceInfo* WidgetAt(const std::vector<eng::Ref<NSkillEnhanceInfo>>& widgets, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= widgets.size()) {
        return nullptr;
    }
    NSkillEnhanceInfo* widget = widgets[static_cast<std::size_t>(index)].Get();
    return widget && widget->SkillInst() ? widget : nullptr;
}

// The stones of the next level by the skill's kind.
int StonesForNextLevel(const NSkillInstance& skill) {
    // Costs are looked up by the level to be reached: a skill at level 3 asks for the cost of
    // level 4.
    const int next = skill.SkillLevel() + 1;
    switch (skill.m_SkillType) {
        case NSKillInstType::Skill_Devil:
            return NSkillData::GetDevilSkillStoneCost(next);
        case NSKillInstType::Skill_Ultimate:
            return NSkillData::GetUltimateSkillStoneCost(next);
        default:
            return NSkillData::GetSkillStoneCost(next);
    }
}

// The gold of the next level by the widget's slot; a devil-crystal slot pays by the worn crystal's grade.
int GoldForNextLevel(const NSkillEnhanceInfo& widget, const NSkillInstance& skill) {
    const int next = skill.SkillLevel() + 1;
    // The slot's kind decides here, whereas StonesForNextLevel goes by the skill's own kind. The
    // devil price needs the hero as well, because the grade comes from the crystal worn.
    if (widget.m_SkillType == NSKillInstType::Skill_Devil) {
        return NSkillData::GetDevilSkillEnhanceGoldCost(
            next, NSkillEnhanceManager::WornDevilCrystalGrade(widget.CardInst().get()));
    }
    return skill.m_SkillType == NSKillInstType::Skill_Ultimate
               ? NSkillData::GetUltimateSkillEnhanceGoldCost(next)
               : NSkillData::GetSkillEnhanceGoldCost(next);
}

}  // namespace

void NSceneSkillEnhanceRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneSkillEnhanceRootGui>(this);
    NSession* session = NSession::sm_Session();
    if (session && NItemInven::Instance().Dirty) {
        session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
    }
}

void NSceneSkillEnhanceRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Clears the shared reference only while it still names this screen, so a later screen that
    // registered itself in Awake keeps its own.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneSkillEnhanceRootGui::InitSkillEnhance(std::shared_ptr<NCardInstance> cardInst, int skillIdx) {
    NSkillEnhanceManager* manager = NSkillEnhanceManager::sm_Instance.Get();
    // The manager's player replaces the stored one; without it, a player set earlier stays in use.
    if (manager && manager->m_Player) {
        m_Player = manager->m_Player;
    }
    NPlayer* player = m_Player.Get();
    if (!cardInst || !player) {
        return;
    }
    m_CardInst = cardInst;
    player->BuildPlayerNoModel(cardInst);
    if (NPlayer* inGui = m_PlayerInGui.Get()) {
        inGui->BuildPlayerNoModel(cardInst);
    }
    NUpdateCardInstInfo* card = m_CardInstInfo.Get();
    // By this point the hero is stored and the players are built, so a missing card view or
    // manager leaves out only the card, the stone picture and the widgets.
    if (!card || !manager) {
        return;
    }
    card->SetCard_Inst(cardInst);
    if (eng::GuiSprite* stone = m_spSkillStone.Get(); stone && manager->m_SkillStoneData) {
        if (const auto atlas = manager->m_SkillStoneData->GetItemAtlas()) {
            stone->SetAtlasName(atlas->path);
        }
        stone->SetSpriteName(manager->m_SkillStoneData->GetItemSpriteName());
    }
    // Position 0 is the fallback. Should several widgets match the row id, the last one wins.
    int selected = 0;
    for (std::size_t i = 0; i < m_SkillInfoLIst.size(); ++i) {
        NSkillEnhanceInfo* widget = m_SkillInfoLIst[i].Get();
        if (!widget) {
            continue;
        }
        // The hero goes in before the skill is read, so the comparison below is made against this
        // hero and not the one shown before.
        widget->SetCardInst(cardInst);
        if (widget->SkillInst() && widget->m_SkillData && widget->m_SkillData->m_SkillIndex == skillIdx) {
            selected = static_cast<int>(i);
        }
    }
    // Draws nothing when this widget is already the selected one, which is why RefreshSkillInfo
    // resets m_SelectSkill first.
    OnClick_Skill(selected);
}

void NSceneSkillEnhanceRootGui::OnClick_Skill(int index) {
    NSkillEnhanceInfo* widget = WidgetAt(m_SkillInfoLIst, index);
    if (!widget || widget == m_SelectSkill.Get()) {
        return;
    }
    // Has to be stored before UpdateSkillDesc, which takes the gold cost from m_SelectSkill and
    // would otherwise show the price of the previous skill.
    m_SelectSkill = eng::Ref<NSkillEnhanceInfo>(widget);
    SetSkillSelect(index);
    UpdateSkillDesc(widget->SkillInst());
}

void NSceneSkillEnhanceRootGui::SetSkillSelect(int index) {
    if (!WidgetAt(m_SkillInfoLIst, index)) {
        return;
    }
    // Frames and widgets are paired by position: index 2 turns on frame 2 and turns off the
    // others, so both lists must be kept in the same order.
    for (std::size_t i = 0; i < m_objSelect.size(); ++i) {
        if (eng::SceneObject* frame = m_objSelect[i].Get()) {
            frame->SetActive(static_cast<int>(i) == index);
        }
    }
}

void NSceneSkillEnhanceRootGui::UpdateSkillDesc(const std::shared_ptr<NSkillInstance>& skillInst) {
    if (!skillInst || !m_Player) {
        return;
    }
    const int level = skillInst->SkillLevel();
    if (NSkillEnhanceDesc* before = m_BeforeSkillDesc.Get()) {
        before->SetSkillInst(skillInst);
    }
    // The after text draws the next level, or the maximum text when the raised level cannot rise.
    skillInst->SetSkillLevel(level + 1);
    if (NSkillEnhanceDesc* after = m_AfterSkillDesc.Get()) {
        // The shared instance already carries the raised level here, so the present one is handed
        // over separately. For a skill at level 4, orgLevel is 4 while the instance says 5.
        after->orgLevel = level;
        after->SetSkillInst(skillInst);
    }
    // Puts the real level back on the instance that the widget and the hero's skill share. Without
    // this, the next preview and the costs in StartSkillEnhace would count from one level too
    // high. A return added between the raise and this line would leave the level raised.
    skillInst->m_SkillLevel = level;
    const NSkillEnhanceInfo* selected = m_SelectSkill.Get();
    if (eng::GuiLabel* gold = m_SkillUpCostGold.Get()) {
        gold->SetText(NUtil::GetMoneyString(std::to_string(selected ? selected->m_GoldCost : 0)));
    }
    UpdateStoneCount();
    if (eng::GuiButton* button = m_EnhanceButton.Get()) {
        // The level limit applies to each kind. A successor skill also needs a hero that is a
        // successor, and an ultimate one needs grade 4 or more, so a grade 3 hero's ultimate stays
        // disabled at any level. Without a stored hero only the level limit counts.
        bool enabled = level < kSkillScreenMaxSkillLevel;
        if (m_CardInst && skillInst->m_SkillType == NSKillInstType::Skill_Successor) {
            enabled = enabled && m_CardInst->IsSuccessor();
        } else if (m_CardInst && skillInst->m_SkillType == NSKillInstType::Skill_Ultimate) {
            enabled = enabled && m_CardInst->GetCardGrade() > 3;
        }
        button->SetIsEnabled(enabled);
    }
}

void NSceneSkillEnhanceRootGui::UpdateStoneCount() {
    eng::GuiLabel* label = m_lbHaveSotne.Get();
    const NSkillEnhanceManager* manager = NSkillEnhanceManager::sm_Instance.Get();
    if (!label || !manager) {
        return;
    }
    const std::int64_t held = manager->UpdateSkillStoneCount();
    // The pattern holds only optional digits, so zero gets its own text; 12345 becomes 12,345.
    label->SetText(held < 1 ? std::string("0") : eng::TextFormat::Format("{0:#,###}", held));
}

void NSceneSkillEnhanceRootGui::RefreshSkillInfo() {
    const NSession* session = NSession::sm_Session();
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    // The session's skill index serves only when no widget with skill data is selected; with
    // neither, the id is 0.
    int skillIdx = session ? session->m_SelectSkillIndex : 0;
    if (const NSkillEnhanceInfo* selected = m_SelectSkill.Get(); selected && selected->m_SkillData) {
        skillIdx = selected->m_SkillData->m_SkillIndex;
    }
    // Must come after the id is read and before InitSkillEnhance. OnClick_Skill ignores the widget
    // that is already selected, so the new values would not be drawn.
    m_SelectSkill.Reset();
    InitSkillEnhance(hero, skillIdx);
    // Counted here as well, because InitSkillEnhance reaches the count only when a widget gets
    // selected.
    UpdateStoneCount();
}

void NSceneSkillEnhanceRootGui::OnClick_UpgradeSkill() {
    if (NSkillEnhanceInfo* selected = m_SelectSkill.Get()) {
        // The callback is found by its text, so renaming StartSkillEnhace means changing this
        // string, the one given to the exchange dialog and the ENG_OP entry together.
        NPanelSkillEnhanceBoxYesNo::OpenSkillEnhanceBoxYesNo(
            selected, NEventDelegate(this, "StartSkillEnhace"), NEventDelegate());
    }
}

void NSceneSkillEnhanceRootGui::StartSkillEnhace() {
    const NSkillEnhanceInfo* widget = m_SelectSkill.Get();
    if (!widget) {
        return;
    }
    // The maximum is tested first, so a finished skill gets its own message and not the one that
    // names a required level.
    if (widget->m_bEnhanceMax) {
        SkillScreenRefusal("Label_Common_Notify", NUtil::Localize("Message_SkillEnhance_MaxLevel"));
        return;
    }
    if (!widget->m_bEnhancePossibility) {
        SkillScreenRefusal("Label_Common_Notify",
                           eng::TextFormat::Format(NUtil::Localize("Message_SkillEnhance_LevelError"),
                                                   widget->m_possibleLevel));
        return;
    }
    const NSkillEnhanceManager* manager = NSkillEnhanceManager::sm_Instance.Get();
    if (!manager || !manager->m_SkillStoneData) {
        SkillScreenRefusal("Label_Common_Notify", NUtil::Localize("NotExistItem"));
        return;
    }
    const std::shared_ptr<NSkillInstance>& skill = widget->SkillInst();
    // Zero stones are needed when there is no skill or the stone type is None, and the count test
    // below then passes even with nothing held.
    const int stones = skill && manager->m_SkillStoneType != NItemType::None ? StonesForNextLevel(*skill) : 0;
    const int stoneIndex = manager->m_SkillStoneData->m_ItemIndex;
    const NItemInven& items = NItemInven::Instance();
    // Stays unset when too few stones are held. With 5 held and 8 needed no materials are
    // gathered, and the refusal below names the missing item.
    std::optional<std::vector<NetUseMaterial>> materials;
    if (items.GetHaveItemCount(stoneIndex) >= stones) {
        materials = items.GetNetUseMaterials(stoneIndex, stones);
    }
    if (!materials) {
        SkillScreenRefusal("Message_SkillRf_NeedMaterialErr_Name",
                           eng::TextFormat::Format(NUtil::Localize("Message_SkillRf_NeedMaterialErr"),
                                                   manager->m_SkillStoneData->GetItemNameNS()));
        return;
    }
    const int gold = skill ? GoldForNextLevel(*widget, *skill) : 0;
    // Gold comes after the stones, so an exchange is offered only when the materials are already
    // there. The dialog gets this same method as its callback, and each check then runs again on
    // the current values.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, gold)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(gold), this, "StartSkillEnhace",
                                           nullptr, "");
        return;
    }
    NSession* session = NSession::sm_Session();
    // A widget without a skill passes the checks above with zero costs and is stopped here, before
    // a request is made.
    if (session && skill && skill->m_SkillData) {
        session->StartTask(session->Process_SkillEnhance(skill->m_SkillData->m_SkillIndex,
                                                         skill->m_SkillType == NSKillInstType::Skill_Devil,
                                                         std::move(*materials)),
                           "Process_SkillEnhance");
    }
}

void NSceneSkillEnhanceRootGui::OnClick_OpenHelp() {
    NWebPage::OpenHelpPage(kHelpPage);
}

void NSceneSkillEnhanceRootGui::OnClick_SkillStoneExtraction() {
    // An extraction dialog that is already open is left alone, so a second click does not stack
    // another on top.
    if (!m_CardInst || NPanelHeroSkillStoneExtractionDlg::sm_Instance) {
        return;
    }
    NPanelHeroSkillStoneExtractionDlg::Open(m_CardInst);
}

void NSceneSkillEnhanceRootGui::OnClick_PrepStage() {
    if (NSkillEnhanceManager* manager = NSkillEnhanceManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
