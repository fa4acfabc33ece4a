/*
 * Shows the enhance level the target would reach and lets a gauge run towards it. m_FromEnhance
 * with m_CurPos is what the gauge shows, m_ToEnhance with m_ToPos is its goal, and UpdateSlider
 * works on the gap every frame. InitHeroEnhanceGui sets both pairs from the stored points, while
 * UpdateHeroEnhanceGui moves only the goal, adding the session's chosen materials. A presentation
 * calls DirectStart, then DirectProcess for each material, then DirectEnd, and these share the
 * point counters that InitHeroEnhanceGui zeroes.
 */
#include "client/heroes/growth/NHeroEnhanceGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NGrowthGauge.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kEnhancePanelMaxLevel = NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL;

// Refers to the session's live list, not a copy. Without a session it refers to a static empty
// list, so the reference stays valid after the return.
const std::vector<std::shared_ptr<NCardInstance>>& EnhancePanelChosen() {
    static const std::vector<std::shared_ptr<NCardInstance>> none;
    const NSession* session = NSession::sm_Session();
    return session ? session->m_SelectCardInstList : none;
}

// Holds the sum inside the unsigned range: -5 becomes 0, where a plain cast would give 4294967291.
std::uint32_t EnhancePanelPoints(std::int64_t points) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(points, 0, 0xFFFFFFFFll));
}

void SetEnhancePanelText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

}  // namespace

void NHeroEnhanceGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroEnhanceGui>(this);
}

void NHeroEnhanceGui::Start() {
    NGuiBase::Start();
    InitHeroEnhanceGui();
}

void NHeroEnhanceGui::Update() {
    UpdateSlider();
}

void NHeroEnhanceGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NHeroEnhanceGui::IsSlideComplete() const {
    return NGrowthGauge::IsSlideComplete(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos);
}

int NHeroEnhanceGui::TargetGrade(const NCardInstance& card) {
    return NEnhanceManager::EnhanceGrade(card);
}

void NHeroEnhanceGui::SetBars(float value) {
    for (const eng::Ref<eng::GuiProgressBar>& bar : m_EnhanceSlider) {
        if (eng::GuiProgressBar* live = bar.Get()) {
            live->SetValue(value);
        }
    }
}

void NHeroEnhanceGui::InitHeroEnhanceGui() {
    m_OwnerCard = NCardTroopInven::FindSelectCardInst();
    if (!m_OwnerCard) {
        return;
    }
    if (NUpdateCardInstInfo* card = m_BaseCardInfo.Get()) {
        card->SetCard_Inst(m_OwnerCard);
    }
    const auto grade = static_cast<std::uint16_t>(TargetGrade(*m_OwnerCard));
    const std::uint32_t points = m_OwnerCard->EnhancePoint();
    m_EnhancePosiible = NCardData::IsEnhancePossible(grade, points);
    NCardData::EnhanceCalculator(grade, points, m_FromEnhance, m_CurPos);
    m_ToEnhance = m_FromEnhance;
    m_ToPos = m_CurPos;
    // The text takes an int, so the points are capped at 2147483647; a plain cast of 3000000000
    // would show a negative number.
    UpdateEnhanceText(static_cast<int>(std::min<std::uint32_t>(points, 0x7FFFFFFF)), 0);
    SetBars(m_CurPos);
    // Brings back the choosing speed, which DirectProcess replaces during a presentation.
    SetSliderSpeed(m_SliderSpeed);
    SetDirectPoint(0);
    SetDirectAddPoint(0);
}

void NHeroEnhanceGui::UpdateHeroEnhanceGui() {
    if (!m_OwnerCard) {
        return;
    }
    const auto grade = static_cast<std::uint16_t>(TargetGrade(*m_OwnerCard));
    const std::uint32_t base = m_OwnerCard->EnhancePoint();
    // Added in 64 bits before the clamp: 4294967290 plus 10 would wrap to 4 in 32 bits, but is
    // held at 4294967295 here.
    const std::uint32_t total = EnhancePanelPoints(
        static_cast<std::int64_t>(base) + NDataManager::GetHeroEnhanceAddPoint(EnhancePanelChosen()));
    m_EnhancePosiible = NCardData::IsEnhancePossible(grade, total);
    // Writes only the goal, so the bars glide on from where they stand instead of jumping.
    NCardData::EnhanceCalculator(grade, total, m_ToEnhance, m_ToPos);
    UpdateEnhanceText(static_cast<int>(std::min<std::uint32_t>(base, 0x7FFFFFFF)), 0);
    m_EnhanceSuccess = true;
}

// Prints m_ToEnhance, so callers set the goal first. The arguments go to m_EnhancePersent, where
// 300 and 50 give "300+[00FE00]50"; the m_CardEnchantPoint labels and the gold price are worked
// out from the session's chosen list at the time of the call.
void NHeroEnhanceGui::UpdateEnhanceText(int current_point, int add_enhance_point) {
    const std::string toText = eng::TextFormat::Format("+{0}", m_ToEnhance);
    if (m_OwnerCard) {
        SetEnhancePanelText(m_Enhance, eng::TextFormat::Format("+{0}", m_OwnerCard->GetCardEnhance()));
    }
    SetEnhancePanelText(m_EnhanceTo, toText);
    SetEnhancePanelText(m_EnhancePersent,
                        eng::TextFormat::Format("{0}+[00FE00]{1}", current_point, add_enhance_point));
    if (m_OwnerCard) {
        const std::string chosen = eng::TextFormat::Format(
            "{0}+[00FE00]{1}", current_point, NDataManager::GetHeroEnhanceAddPoint(EnhancePanelChosen()));
        for (const eng::Ref<eng::GuiLabel>& label : m_CardEnchantPoint) {
            SetEnhancePanelText(label, chosen);
        }
    }
    const int gold = NDataManager::GetPriceHeroEnhanceGold(m_OwnerCard.get(), EnhancePanelChosen());
    SetEnhancePanelText(m_NeedGold, NUtil::GetMoneyString(std::to_string(gold)));
}

void NHeroEnhanceGui::UpdateSlider() {
    // At the default 1.2 levels per second, a frame of 0.05 seconds allows 0.06 of a level.
    const float step = SliderSpeed() * eng::Time::DeltaTime();
    const std::optional<float> shown =
        NGrowthGauge::Step(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos, step, kEnhancePanelMaxLevel);
    if (!shown) {
        return;
    }
    SetEnhancePanelText(m_EnhancePresent, eng::TextFormat::Format("+{0}", m_FromEnhance));
    SetBars(*shown);
}

void NHeroEnhanceGui::DirectStart() {
    // DirectEnd undoes this and the fade. Both happen before the target is looked up, so DirectEnd
    // is needed even when no target is found.
    NPopupNoTouchBox::OpenPopupNoTouchBoxV2(false);
    if (NSceneEnhanceRootGui* root = NSceneEnhanceRootGui::sm_Instance.Get()) {
        root->SetTweenFade(true);
    }
    m_OwnerCard = NCardTroopInven::FindSelectCardInst();
    if (!m_OwnerCard) {
        return;
    }
    const auto grade = static_cast<std::uint16_t>(TargetGrade(*m_OwnerCard));
    // Starts from the remembered points, as the target's own may already include the consumed
    // materials.
    NCardData::EnhanceCalculator(grade, EnhancePanelPoints(NEnhanceManager::sm_LastSelectEnhancePoint),
                                 m_FromEnhance, m_CurPos);
    m_ToEnhance = m_FromEnhance;
    m_ToPos = m_CurPos;
    // m_DirectAddPoint is not reset here; it has to be 0 already, as InitHeroEnhanceGui leaves it
    // at Start and after each DirectEnd.
    SetDirectPoint(NEnhanceManager::sm_LastSelectEnhancePoint);
    UpdateEnhanceText(DirectPoint(), 0);
    SetBars(m_CurPos);
}

// Starting at 100 points with materials worth 30 and 20, the first call aims at 130 and prints 100
// and 30, the second aims at 150 and prints 130 and 20. The goal comes from the running total, so
// it stays right even if the gauge has not caught up.
float NHeroEnhanceGui::DirectProcess(const NCardInstance* mat) {
    if (!mat) {
        return 0.0f;
    }
    const int points = NEnhanceManager::GetMaterialEnhancePoint(mat);
    SetDirectAddPoint(DirectAddPoint() + points);
    if (m_OwnerCard) {
        const auto grade = static_cast<std::uint16_t>(TargetGrade(*m_OwnerCard));
        NCardData::EnhanceCalculator(
            grade,
            EnhancePanelPoints(static_cast<std::int64_t>(NEnhanceManager::sm_LastSelectEnhancePoint) +
                               DirectAddPoint()),
            m_ToEnhance, m_ToPos);
    }
    NEnhanceManager::sm_LastPersentPoint = points;
    UpdateEnhanceText(DirectPoint(), points);
    // Raised only after the text is set, which has to show the points before this material.
    SetDirectPoint(DirectPoint() + points);
    // Worked out anew for each material from the gauge's present place, so a distance left over
    // from the last one is counted in.
    SetSliderSpeed(NGrowthGauge::PresentSpeed(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos, m_SliderTime,
                                              m_SliderMinSpeed));
    return m_SliderTime;
}

void NHeroEnhanceGui::DirectEnd() {
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    if (NSceneEnhanceRootGui* root = NSceneEnhanceRootGui::sm_Instance.Get()) {
        root->SetTweenFade(false);
    }
    InitHeroEnhanceGui();
}
