/*
 * Drives the hero level-up stage from picking materials through the request to the presentation.
 * The gauge is held as two level-and-fraction pairs: m_FromEnhance with m_CurPos is what is shown,
 * m_ToEnhance with m_ToPos is the target, and Update moves the first towards the second. While
 * choosing, UpdateGui recomputes the target from the card's experience plus the session's chosen
 * list. A level-up goes through OnClick_LevelUp to SendPacket_LevelUp, which hands the request to
 * the session. The presentation runs DirectStart, then DirectProcess per material, then DirectEnd,
 * and relies on the totals kept in NCardLevelUpManager.
 */
#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NGrowthGauge.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <vector>

namespace {

// The result is a reference, so the case without a session needs an empty list that outlives the
// call; the static one provides it.
const std::vector<std::shared_ptr<NCardInstance>>& LevelUpChosen() {
    static const std::vector<std::shared_ptr<NCardInstance>> none;
    const NSession* session = NSession::sm_Session();
    return session ? session->m_SelectCardInstList : none;
}

// The content is a text key, not finished text; it is localized here. OnClick_Help uses the same
// box for its notice.
void LevelUpRefusal(std::string_view content) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(content), nullptr,
                                  "");
}

void SetLevelUpText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

// Clamps before narrowing, because a plain cast would wrap: -1 would become 4294967295 and read as
// huge experience, while here it becomes 0. Larger totals stop at 4294967295.
std::uint32_t LevelUpPoints(std::int64_t exp) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(exp, 0, 0xFFFFFFFFll));
}

}  // namespace

void NSceneCardLevelUpRootGui::Awake() {
    NSceneGrowthRootGui::Awake();
    sm_Instance = eng::Ref<NSceneCardLevelUpRootGui>(this);
}

void NSceneCardLevelUpRootGui::Start() {
    NSceneGrowthRootGui::Start();
    ShowSelectionView();
    // The target has to be found before InitHeroEnhanceGui and UpdateGui, which both return at
    // once without it. InitHeroEnhanceGui puts both ends of the gauge at the current state, and
    // UpdateGui afterwards moves only the target end.
    m_OwnerCard = NCardTroopInven::FindSelectCardInst();
    InitHeroEnhanceGui();
    StartTask(InitHeroDeckInven(), "InitHeroDeckInven");
    ClearMat();
    UpdateCount();
    UpdateGui();
}

void NSceneCardLevelUpRootGui::Update() {
    UpdateSlider();
}

void NSceneCardLevelUpRootGui::OnDestroy() {
    NSceneGrowthRootGui::OnDestroy();
    // Another screen may have registered itself in Awake before this one is destroyed; its
    // registration must survive.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NSceneCardLevelUpRootGui::MaxMaterialCount() const {
    return NConstantsCS::CardLevelUpDefine::MAX_CARD_METERIAL_CNT;
}

bool NSceneCardLevelUpRootGui::IsSlideComplete() const {
    return NGrowthGauge::IsSlideComplete(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos);
}

int NSceneCardLevelUpRootGui::ExpCap() const {
    // Without a target the cap is 0, so no added experience is shown for a non-negative total.
    return m_OwnerCard ? NDataManager::GetCardLevelExp(m_OwnerCard->MaxLevel(), m_OwnerCard->GetCardGrade())
                       : 0;
}

eng::Task NSceneCardLevelUpRootGui::InitHeroDeckInven() {
    // Waiting for the end of the frame lets the rest of Start finish before the list is created.
    // The options below are set before the list's own UpdateGui so that this refresh already has
    // them.
    co_await eng::EndOfFrame();
    if (NHeroDeckInvenGui* list = CreateMaterialList(m_HeroInvenGuiPrefab, m_HeroInvenParent.Get())) {
        list->SetFirstExpAmpTopSort(true);
        list->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_LevelUp"));
        list->UpdateGui();
    }
}

void NSceneCardLevelUpRootGui::AddMat(const std::shared_ptr<NCardInstance>& inst) {
    // ListMat decides whether the hero joins the chosen list; when it refuses, no slot may be
    // filled, or slots and list would disagree.
    if (!inst || !ListMat(inst)) {
        return;
    }
    for (const eng::Ref<NUpdateCardInstInfo>& ref : m_MatSlots) {
        if (NUpdateCardInstInfo* slot = ref.Get(); slot && !slot->Card_Inst()) {
            slot->Owner().SetActive(true);
            slot->SetCard_Inst(inst);
            return;
        }
    }
}

void NSceneCardLevelUpRootGui::RemoveMat(const std::shared_ptr<NCardInstance>& inst) {
    if (!inst) {
        return;
    }
    // The hero leaves the list even if no slot shows it. Slots are not moved up afterwards: with
    // A, B, C shown, removing B leaves a gap in the middle, and the next AddMat fills that gap
    // first.
    UnlistMat(*inst);
    for (const eng::Ref<NUpdateCardInstInfo>& ref : m_MatSlots) {
        if (NUpdateCardInstInfo* slot = ref.Get(); slot && slot->Card_Inst() == inst) {
            slot->SetCard_Inst(nullptr);
            slot->InitCardInfo();
            return;
        }
    }
}

void NSceneCardLevelUpRootGui::UpdateGui() {
    if (!m_OwnerCard) {
        return;
    }
    const std::int64_t exp = m_OwnerCard->m_CardExp();
    // The sum is made in 64 bits, so experience plus gain cannot overflow before it is compared
    // with the cap.
    const std::int64_t gain = NCardLevelUpManager::GetHeroLevelUpPoint(m_OwnerCard.get(), LevelUpChosen());
    const std::int64_t cap = ExpCap();
    // The material that crosses the top level's experience is still taken; after it nothing more is.
    m_LevelUpPosiible = exp + gain <= cap;
    // The gauge target is cut at the cap. With a cap of 1000, 900 held and 150 gained, the flag
    // above turns false because 1050 exceeds 1000, and the target is computed from 1000.
    NCardLevelUpManager::LevelUpCalculator(m_OwnerCard.get(), LevelUpPoints(std::min(exp + gain, cap)),
                                           m_ToEnhance, m_ToPos);
    // Must follow the calculator, since the text prints m_ToEnhance. The 0 affects one label only;
    // the labels in m_CardEnchantPoint work out the chosen gain themselves.
    UpdateLevelUpText(static_cast<int>(exp), 0);
    m_EnhanceSuccess = true;
}

void NSceneCardLevelUpRootGui::UpdateLevelUpText(int current_point, int add_enhance_point) {
    const std::int64_t cap = ExpCap();
    // What is added never goes past the top level's experience.
    const auto capped = [&](std::int64_t added) {
        if (static_cast<std::int64_t>(current_point) + added > cap) {
            // With a cap of 1000 and 900 held, an added 150 is shown as 100. If the total already
            // exceeds the cap, the max gives 0 instead of a negative number.
            added = std::max<std::int64_t>(cap - current_point, 0);
        }
        return added;
    };
    if (m_OwnerCard) {
        SetLevelUpText(m_Enhance, std::to_string(m_OwnerCard->Level()));
    }
    SetLevelUpText(m_EnhanceTo, std::to_string(m_ToEnhance));
    // This label shows the amount the caller passes, which is the single material's points during
    // the presentation; the labels below show the whole chosen list.
    SetLevelUpText(m_EnhancePersent,
                   eng::TextFormat::Format("{0}+[00FE00]{1}", current_point, capped(add_enhance_point)));
    const std::string chosen = eng::TextFormat::Format(
        "{0}+[00FE00]{1}", current_point,
        capped(NCardLevelUpManager::GetHeroLevelUpPoint(m_OwnerCard.get(), LevelUpChosen())));
    for (const eng::Ref<eng::GuiLabel>& label : m_CardEnchantPoint) {
        SetLevelUpText(label, chosen);
    }
    const int gold = NCardLevelUpManager::GetHeroLevelUpNeedGold(m_OwnerCard.get(), LevelUpChosen());
    SetLevelUpText(m_NeedEnhanceGold, NUtil::GetMoneyString(std::to_string(gold)));
}

void NSceneCardLevelUpRootGui::UpdateSlider() {
    if (IsSlideComplete() || !NConstants::sm_Instance) {
        return;
    }
    const int top = m_OwnerCard ? m_OwnerCard->MaxLevel() : 0;
    // Movement is speed times frame time, so it does not depend on the frame rate: 1.2 over a
    // frame of 0.05 seconds asks for 0.06. The bars draw the value Step returns; an empty result
    // leaves label and bars untouched.
    const std::optional<float> shown = NGrowthGauge::Step(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos,
                                                          SliderSpeed() * eng::Time::DeltaTime(), top);
    if (!shown) {
        return;
    }
    SetLevelUpText(m_EnhancePresent, eng::TextFormat::Format("+{0}", m_FromEnhance));
    UpdateSlider(*shown);
}

void NSceneCardLevelUpRootGui::UpdateSlider(float pos) {
    for (const eng::Ref<eng::GuiProgressBar>& bar : m_EnhanceSlider) {
        if (eng::GuiProgressBar* live = bar.Get()) {
            live->SetValue(pos);
        }
    }
}

void NSceneCardLevelUpRootGui::InitHeroEnhanceGui() {
    if (!m_OwnerCard) {
        return;
    }
    m_LevelUpPosiible = m_OwnerCard->IsPossibleLevelUp();
    NCardLevelUpManager::LevelUpCalculator(m_OwnerCard.get(), LevelUpPoints(m_OwnerCard->m_CardExp()),
                                           m_FromEnhance, m_CurPos);
    // Equal ends leave the gauge nothing to animate until a later call moves the target.
    m_ToEnhance = m_FromEnhance;
    m_ToPos = m_CurPos;
    UpdateLevelUpText(m_OwnerCard->m_CardExp(), 0);
    UpdateSlider(m_CurPos);
    // DirectProcess replaces the running speed with its own, so the normal one is restored here
    // for choosing.
    SetSliderSpeed(m_SliderSpeed);
    SetDirectPoint(0);
    // DirectStart sets the shown total but leaves this running sum alone; without this reset the
    // next presentation would add to the points of the last one.
    SetDirectAddPoint(0);
}

// ---- The presentation ----

void NSceneCardLevelUpRootGui::DirectStart() {
    // The touch block stays open until DirectEnd closes it, so each DirectStart needs its
    // DirectEnd, even when no target is found below.
    NPopupNoTouchBox::OpenPopupNoTouchBoxV2(false);
    SetTweenFade(true);
    if (!m_OwnerCard) {
        m_OwnerCard = NCardTroopInven::FindSelectCardInst();
    }
    if (!m_OwnerCard) {
        return;
    }
    // The gauge jumps back to the state before the level-up.
    NCardLevelUpManager::LevelUpCalculator(m_OwnerCard.get(),
                                           LevelUpPoints(NCardLevelUpManager::sm_LastSelectExpPoint),
                                           m_FromEnhance, m_CurPos);
    // The target is rewound as well, so the gauge rests until the first DirectProcess.
    m_ToEnhance = m_FromEnhance;
    m_ToPos = m_CurPos;
    SetDirectPoint(NCardLevelUpManager::sm_LastSelectExpPoint);
    UpdateLevelUpText(DirectPoint(), 0);
    UpdateSlider(m_CurPos);
}

// Plays one material and returns the time its gauge movement is given, or 0 for none. Starting
// from 500 with materials worth 100 and 50, the first call shows 500 plus 100 and aims at 600, the
// second shows 600 plus 50 and aims at 650.
float NSceneCardLevelUpRootGui::DirectProcess(const NCardInstance* mat) {
    if (!mat) {
        return 0.0f;
    }
    const int points = NCardLevelUpManager::GetHeroLevelUpPoint(m_OwnerCard.get(), mat);
    SetDirectAddPoint(DirectAddPoint() + points);
    NCardLevelUpManager::LevelUpCalculator(m_OwnerCard.get(),
                                           LevelUpPoints(static_cast<std::int64_t>(DirectAddPoint()) +
                                                         NCardLevelUpManager::sm_LastSelectExpPoint),
                                           m_ToEnhance, m_ToPos);
    NCardLevelUpManager::sm_LastPersentPoint = points;
    // Written before the total grows; after the next line the text would count this material
    // twice.
    UpdateLevelUpText(DirectPoint(), points);
    SetDirectPoint(DirectPoint() + points);
    // Needs the new target, and measures from where the gauge stands now, which may still be short
    // of the previous target.
    SetSliderSpeed(NGrowthGauge::PresentSpeed(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos, m_SliderTime,
                                              m_SliderMinSpeed));
    return m_SliderTime;
}

void NSceneCardLevelUpRootGui::DirectEnd() {
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    SetTweenFade(false);
    UpdateEnd();
}

void NSceneCardLevelUpRootGui::UpdateEnd() {
    // Starts again from the card's own experience, so the card must already carry the result of
    // the level-up.
    InitHeroEnhanceGui();
    ClearMat();
    UpdateCount();
    UpdateGui();
    // UpdateGui may have moved the target if materials are still chosen; copying it over leaves no
    // distance to animate.
    m_FromEnhance = m_ToEnhance;
    m_CurPos = m_ToPos;
    // The snap moves the gauge without a frame of its animation, which alone writes the gauge's level: the
    // presentation ends before the gauge has caught up, and the text would keep a level passed long ago.
    SetLevelUpText(m_EnhancePresent, eng::TextFormat::Format("+{0}", m_FromEnhance));
    UpdateSlider(m_CurPos);
}

// ---- Buttons ----

void NSceneCardLevelUpRootGui::OnClick_LevelUp() {
    const NSession* session = NSession::sm_Session();
    if (!session || !m_OwnerCard) {
        return;
    }
    // The level check comes before the empty-list check, so a card that cannot level up gets that
    // message whether or not anything is chosen.
    if (!m_OwnerCard->IsPossibleLevelUp()) {
        LevelUpRefusal("CardLevelUp_War_CantLevelUp");
        return;
    }
    if (session->m_SelectCardInstList.empty()) {
        LevelUpRefusal("Message_HeroRf_NoneSelectErr");
        return;
    }
    const int cost =
        NCardLevelUpManager::GetHeroLevelUpNeedGold(m_OwnerCard.get(), session->m_SelectCardInstList);
    if (NUserInstance::CheckWealthBalance(WealthType::Gold, cost)) {
        SendPacket_LevelUp();
        return;
    }
    // Receives the full cost, not just the missing part, and calls back by name: the string must
    // match the SendPacket_LevelUp entry in ENG_OPERATIONS.
    NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, static_cast<std::uint32_t>(cost),
                                       this, "SendPacket_LevelUp", nullptr, "");
}

void NSceneCardLevelUpRootGui::SendPacket_LevelUp() {
    // This can run later through the exchange dialog, so the session and the target are checked
    // again instead of relying on the click.
    NSession* session = NSession::sm_Session();
    if (!session || !m_OwnerCard) {
        return;
    }
    std::vector<std::uint64_t> seqs;
    for (const std::shared_ptr<NCardInstance>& mat : session->m_SelectCardInstList) {
        // Skips empty entries and repeats while keeping the order chosen: 7, 9, 7 is sent as 7, 9.
        if (mat && std::find(seqs.begin(), seqs.end(), mat->Card_Seq()) == seqs.end()) {
            seqs.push_back(mat->Card_Seq());
        }
    }
    if (m_OwnerCard->Card_Seq() == 0 || seqs.empty()) {
        return;
    }
    session->StartTask(session->Process_CardLevelUp(m_OwnerCard->Card_Seq(), std::move(seqs)),
                       "Process_CardLevelUp");
}

void NSceneCardLevelUpRootGui::OnClick_PreSceneStage() {
    if (NCardLevelUpManager* manager = NCardLevelUpManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneCardLevelUpRootGui::OnClick_Help() {
    LevelUpRefusal("Message_Common_ComingSoon");
}
