#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"

#include "client/app/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kMaxSkillLevel = NConstantsCS::SkillDefine::MAX_SKILL_LEVEL;

std::string LevelLine(int level, const NSkillData& row) {
    return eng::TextFormat::Format("Lv.{0} {1}", level, row.GetSkillName());
}

int GoldForNextLevel(const NSkillInstance& skill, int next) {
    switch (skill.m_SkillType) {
        case NSKillInstType::Skill_Devil: {
            const NSession* session = NSession::sm_Session();
            const NItemInven::ItemPtr crystal =
                session ? NItemInven::FindItemByEquipType(session->SelectCardGuid(), NItemType::DevilCrystal)
                        : nullptr;
            return NSkillData::GetDevilSkillEnhanceGoldCost(next, crystal ? crystal->GetItemGrade() : 0);
        }
        case NSKillInstType::Skill_Ultimate:
            return NSkillData::GetUltimateSkillEnhanceGoldCost(next);
        default:
            return NSkillData::GetSkillEnhanceGoldCost(next);
    }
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
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneSkillEnhanceRootGui::UpdateSkillDesc(const std::shared_ptr<NSkillInstance>& skill) {
    if (!skill || !skill->m_SkillData) {
        return;
    }
    const int level = skill->SkillLevel();
    const bool atMax = level >= kMaxSkillLevel;
    if (eng::GuiLabel* current = m_lbCurrentDesc.Get()) {
        current->SetText(LevelLine(level, *skill->m_SkillData));
    }
    if (eng::GuiLabel* next = m_lbNextDesc.Get()) {
        next->SetText(atMax ? NUtil::Localize("Label_SkillEnhance_MaxLevel")
                            : LevelLine(level + 1, *skill->m_SkillData));
    }
    if (eng::GuiLabel* price = m_lbGoldCost.Get()) {
        const int gold = atMax ? 0 : GoldForNextLevel(*skill, level + 1);
        price->SetText(gold > 0 ? eng::TextFormat::Format("{0:#,###}", gold) : std::string());
    }
    if (eng::GuiButton* button = m_EnhanceBtn.Get()) {
        button->SetIsEnabled(!atMax);
    }
}

void NSceneSkillEnhanceRootGui::RefreshSkillInfo() {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    // The selection is made again from the skill it held, else from the skill the screen opened with.
    int skillIndex = session->m_SelectSkillIndex;
    if (const NSkillEnhanceInfo* selected = m_SelectSkill.Get(); selected && selected->m_SkillData) {
        skillIndex = selected->m_SkillData->m_SkillIndex;
    }
    m_SelectSkill.Reset();
    for (const eng::Ref<NSkillEnhanceInfo>& ref : m_SkillList) {
        NSkillEnhanceInfo* row = ref.Get();
        if (!row) {
            continue;
        }
        row->SetCardInst(hero);
        if (!m_SelectSkill && row->m_SkillData && row->m_SkillData->m_SkillIndex == skillIndex) {
            m_SelectSkill = ref;
        }
    }
    if (NSkillEnhanceInfo* selected = m_SelectSkill.Get()) {
        UpdateSkillDesc(selected->SkillInst());
    }
    if (eng::GuiLabel* stones = m_lbHaveSotne.Get()) {
        const std::int64_t held =
            hero && hero->CardData()
                ? NItemInven::Instance().GetItemInstCountByType(
                      NDataManager::GetAttributeToItemType(hero->CardData()->m_Attribute), 0)
                : 0;
        stones->SetText(held < 1 ? std::string("0") : eng::TextFormat::Format("{0:#,###}", held));
    }
}
