/*
 * Lays out a wheel by the level's percentages and turns it to a result already held in the event
 * record. A press sends the request, a successful reply marks a spin as due and redraws the page,
 * and that redraw starts the turn. The tween's end calls back to announce the result and mark the
 * level. Layout and spin share the section list and the promoted element, so a spin needs the
 * layout that is on screen. In the record, UserData1 counts the tickets, UserData2 is the level
 * reached and UserData3 the last outcome.
 */
#include "client/social/events/pages/NEventRouletteGui.h"

#include "client/app/NAudioManager.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/data/NWholeNumber.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NRewardNotice.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NEventRouletteHelp.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenRotation.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kElementCount = 6;

std::string SectionSprite(NAttribute attribute) {
    return attribute == NAttribute::None
               ? std::string("voidRune")
               : eng::TextFormat::Format("elemental_{0}", eng::EnumToString(attribute));
}

// The promote and other-element percentages of a level; other levels have neither.
std::pair<int, int> LevelPercentages(const NetEventInfo& info, int level) {
    // Levels 0 and 1 share one pair, so the wheel keeps its chances after the first level is won.
    // A level above 3 gets 0 and 0, which makes a wheel of void sections.
    switch (level) {
        case 0:
        case 1:
            return {info.Data3, info.Data4};
        case 2:
            return {info.Data5, info.Data7};
        case 3:
            return {info.Data8, info.Data10};
        default:
            return {0, 0};
    }
}

}  // namespace

int NEventRouletteGui::PromoteSections(int promote, std::size_t sections) {
    // A record's percentage is outside input: a share of the wheel lies within it.
    const int share = std::clamp(promote, 0, 100);
    // Dividing by 100.0 keeps the fraction that integer division would drop. On 16 sections, 20
    // percent is 3.2 and gives 3 sections.
    return NWholeNumber::RoundHalfEven<int>(share / 100.0 * static_cast<double>(sections));
}

int NEventRouletteGui::OtherSections(int promote, int other, std::size_t sections) {
    // The promoted share comes first and the other elements get at most what it leaves. With
    // promote 70 and other 50 the share is cut to 30, which on 16 sections is 4.8 and gives 5
    // beside the 11 promoted ones.
    const int share = std::clamp(std::min(other, 100 - std::clamp(promote, 0, 100)), 0, 100);
    return NWholeNumber::RoundHalfEven<int>(share / 100.0 * static_cast<double>(sections));
}

std::size_t NEventRouletteGui::TargetSection(const std::vector<NAttribute>& sections, NAttribute promote,
                                             int outcome) {
    // The scan stops at the first match, so equal sections further round are not used. With
    // promoted element 2 and the wheel None, 4, 2, 2, outcome 1 gives index 2, outcome 2 gives
    // index 0 and outcome 3 gives index 1.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const NAttribute att = sections[i];
        if ((outcome == 1 && att == promote) || (outcome == 2 && att == NAttribute::None) ||
            (outcome == 3 && att != NAttribute::None && att != promote)) {
            return i;
        }
    }
    return 0;
}

float NEventRouletteGui::EndAngle(std::size_t section, std::size_t sections) {
    // At least one section is assumed, so an empty wheel does not divide by zero. Section 4 of 16
    // ends at 720 + 90 = 810 degrees.
    const double count = static_cast<double>(std::max<std::size_t>(sections, 1));
    return static_cast<float>(720.0 + static_cast<double>(section) * 360.0 / count);
}

NAttribute NEventRouletteGui::GetAttributeRand(NAttribute exceptAtt) {
    std::vector<NAttribute> others;
    // Elements are the values 1 to 6. Leaving one out keeps five candidates, and passing None
    // keeps six, so the list is not empty when it is indexed below.
    for (int i = 1; i <= kElementCount; ++i) {
        if (static_cast<NAttribute>(i) != exceptAtt) {
            others.push_back(static_cast<NAttribute>(i));
        }
    }
    // The upper bound is taken as exclusive here and in the other draws of this page, so the
    // result can serve directly as an index.
    return others[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(others.size())))];
}

void NEventRouletteGui::Start() {
    UpdateGui();
}

void NEventRouletteGui::UpdateGui() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events) {
        // The pointer is dropped with its source, so the page does not go on holding a record from
        // an inventory that is gone.
        m_EventInfo = nullptr;
        return;
    }
    m_EventInfo = events->GetEnableEvent(NEventType::RouletteGame);
    if (!m_EventInfo) {
        return;
    }
    if (eng::GuiLabel* label = m_TxEventTime.Get()) {
        label->SetText(PeriodDates(*m_EventInfo));
    }
    if (eng::GuiLabel* label = m_TxRoulette.Get()) {
        label->SetText(
            eng::TextFormat::Format(NUtil::Localize("Tag_Event_Roulette"), m_EventInfo->UserData1));
    }
    // After a reward is taken, redraws lay the wheel out again for the record's level until the
    // next press of the spin button clears the flag. A due spin is taken up only outside that
    // state and once a first layout exists.
    if (m_IsRewardState) {
        SetRouletteTable(m_EventInfo->UserData2);
    } else if (m_InitRoulette && m_SpinDue && m_EventInfo->UserData3 > 0) {
        // The flag is cleared before the turn starts, so a later refresh with the same outcome in
        // the record does not turn the wheel again.
        m_SpinDue = false;
        Spin(m_EventInfo->UserData3);
    }
    // The first redraw with a running event makes the initial layout. Later ones leave it alone,
    // because a new shuffle would change the sections under a turning wheel.
    if (!m_InitRoulette) {
        m_InitRoulette = true;
        SetRouletteTable(m_EventInfo->UserData2);
    }
}

void NEventRouletteGui::Spin(int outcome) {
    eng::GuiTweenRotation* tween = m_TwRot.Get();
    // Without a layout there is no section to stop on, so the wheel stays still.
    if (!tween || m_SectionList.empty()) {
        return;
    }
    tween->SetFrom(eng::Vector3(0.0f));
    // The wheel goes back to zero first because EndAngle measures from there and not from where
    // the last spin stopped.
    tween->Owner().SetLocalEulerAngles(eng::Vector3(0.0f));
    const std::size_t section = TargetSection(m_SectionList, m_SelectAtt, outcome);
    tween->SetTo(eng::Vector3(0.0f, 0.0f, EndAngle(section, m_SectionList.size())));
    // The tween is rewound and enabled after both ends are set, so it runs from the new start.
    // While it is enabled, OnClick_Roulette refuses another press.
    tween->ResetToBeginning();
    tween->SetEnabled(true);
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (m_RouletteSound && audio) {
        audio->Play(m_RouletteSound, eng::Vector3(0.0f), "RouletteSound", NAudioManager::AudioKind::oneshot);
    }
}

void NEventRouletteGui::SetRouletteTable(int rewardLevel) {
    NEventInven* events = NEventInven::sm_Instance.Get();
    const NetEventInfo* info = events ? events->GetEnableEvent(NEventType::RouletteGame) : nullptr;
    const std::size_t sections = m_SpSectionList.size();
    // The wheel needs at least 13 section sprites. With fewer, or without a running event, the
    // previous layout and level marks stay as they are.
    if (sections <= kMinSections || !info) {
        return;
    }
    const auto [promote, other] = LevelPercentages(*info, rewardLevel);
    const int promoteCount = PromoteSections(promote, sections);
    const int otherCount = OtherSections(promote, other, sections);

    NDataManager* data = NDataManager::sm_Instance.Get();
    // Counts the rewards shown so far and is also the next free slot. An id that is zero or has no
    // row takes no slot: if the second of four is missing, the third is drawn in the second slot.
    std::size_t drawn = 0;
    for (int id : {info->Data11, info->Data12, info->Data13, info->Data14}) {
        const auto reward = id > 0 && data ? data->FindRewardData(id) : NRowRef<NRewardData>();
        if (!reward || drawn >= m_TgLevelList.size()) {
            continue;
        }
        NUpdateCardInstInfo* card = drawn < m_LevelCards.size() ? m_LevelCards[drawn].Get() : nullptr;
        NUpdateItemInfo* item = drawn < m_LevelItems.size() ? m_LevelItems[drawn].Get() : nullptr;
        events->UpdateReward(card, item, &*reward);
        ++drawn;
    }
    // OnClick_Roulette refuses a spin once the level reaches this number, so the highest level
    // follows the rewards that were found.
    m_MaxLevel = static_cast<int>(drawn);
    ShowLevel(rewardLevel);

    // Sections start out void, and those that neither placement below reaches stay so. At 20 and
    // 30 percent, 16 sections get 3 promoted, 5 of other elements and 8 void.
    m_SectionList.assign(sections, NAttribute::None);
    // Holds the indices of sections still free. Drawing from it and erasing the drawn index keeps
    // one section from being filled twice.
    std::vector<std::size_t> pool(sections);
    for (std::size_t i = 0; i < sections; ++i) {
        pool[i] = i;
    }
    // Must be drawn before the placement, which both writes this element and excludes it from the
    // other ones. Spin later compares the sections with it.
    m_SelectAtt = static_cast<NAttribute>(eng::Random::Range(1, kElementCount + 1));
    if (eng::GuiSprite* sprite = m_SpPromoteElement.Get()) {
        sprite->SetSpriteName(SectionSprite(m_SelectAtt));
    }
    const auto place = [this, &pool](int count, bool promoted) {
        // The pool can run out before the count does, because both shares are rounded separately:
        // 50 and 50 percent of 15 sections are 7.5 each and ask for 8 + 8 = 16.
        for (int n = 0; n < count && !pool.empty(); ++n) {
            const std::size_t at =
                pool.size() < 2
                    ? 0
                    : static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(pool.size())));
            m_SectionList[pool[at]] = promoted ? m_SelectAtt : GetAttributeRand(m_SelectAtt);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
    };
    place(promoteCount, true);
    place(otherCount, false);
    // Sprites are written after both placements, when the list is final, so the picture agrees
    // with what TargetSection will search.
    for (std::size_t i = 0; i < sections; ++i) {
        if (eng::GuiSprite* sprite = m_SpSectionList[i].Get()) {
            sprite->SetSpriteName(SectionSprite(m_SectionList[i]));
        }
    }
}

void NEventRouletteGui::ShowLevel(int level) {
    // Clearing the marks first leaves one set at most. Level 0, or one past the toggles, leaves
    // them cleared; level 3 sets the toggle at index 2.
    for (const eng::Ref<eng::GuiToggle>& toggle : m_TgLevelList) {
        if (eng::GuiToggle* tg = toggle.Get()) {
            tg->Set(false);
        }
    }
    if (level >= 1 && level <= static_cast<int>(m_TgLevelList.size())) {
        if (eng::GuiToggle* tg = m_TgLevelList[static_cast<std::size_t>(level) - 1].Get()) {
            tg->Set(true);
        }
    }
}

// Runs when the wheel's tween finishes, by the name bound in RegisterTemplates. The record is
// looked up again because the event may have ended during the turn.
void NEventRouletteGui::OnNotify_Roulette() {
    const NetEventInfo* info = RunningEvent(NEventType::RouletteGame);
    if (!info) {
        return;
    }
    // Outcome 3, another element, gets no notice of its own here; the level mark is refreshed for
    // whatever outcome came.
    if (info->UserData3 == 2) {
        NNotice::OpenNotice(NUtil::Localize("Tag_Event_Roulette_Nothing"));
    } else if (info->UserData3 == 1) {
        NRewardNotice::OpenNotice(NUtil::Localize("Tag_Event_Roulette_Promote"));
    }
    // The new level is marked here and not when the reply arrives, so the mark does not give the
    // result away while the wheel is turning.
    ShowLevel(info->UserData2);
}

void NEventRouletteGui::OnClick_Roulette() {
    // Cleared before the checks, so even a refused press ends the state that makes redraws lay out
    // the wheel again.
    m_IsRewardState = false;
    const eng::GuiTweenRotation* tween = m_TwRot.Get();
    const NetEventInfo* info = RunningEvent(NEventType::RouletteGame);
    // One spin at a time: a press while the wheel turns, or while a spin is on its way, would spend a
    // second ticket before the first outcome is seen.
    if ((tween && tween->Enabled()) || m_Requesting || !info) {
        return;
    }
    if (info->UserData1 < 1) {
        NOkMessageBox::OpenNotice("Tag_Event_Roulette_No_Ticket");
        return;
    }
    if (info->UserData2 >= m_MaxLevel) {
        NOkMessageBox::OpenNotice("Tag_Event_Roulette_Max");
        return;
    }
    // The first press uses the layout the page opened with. Later ones lay out the wheel for the
    // level reached by then, since the layout is left as it was after a spin.
    if (!m_FirstRoulette) {
        m_FirstRoulette = true;
    } else {
        SetRouletteTable(info->UserData2);
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    // Both flags are set before the task starts, because a reply handled at once would otherwise
    // have its own changes overwritten. Clearing the due flag keeps a refresh in the meantime from
    // turning to the old outcome.
    m_Requesting = true;
    m_SpinDue = false;
    session->StartTask(
        session->Process_EventRoulette([self = eng::Ref<NEventRouletteGui>(this)](bool success) {
            // The page may have been destroyed before the reply comes, so it is reached through
            // the reference and tested.
            NEventRouletteGui* page = self.Get();
            if (!page) {
                return;
            }
            // Cleared on failure too, otherwise a failed request would block the button for as
            // long as the page lives.
            page->m_Requesting = false;
            if (success) {
                // The window's redraw ran before this; the page redraws once more, now with its spin due.
                page->m_SpinDue = true;
                page->UpdateGui();
            }
        }),
        "Process_EventRoulette");
}

void NEventRouletteGui::OnClick_GetReward() {
    const NetEventInfo* info = RunningEvent(NEventType::RouletteGame);
    if (!info) {
        return;
    }
    if (info->UserData2 == 0) {
        NOkMessageBox::OpenNotice("Tag_Event_Need_Roulette");
        return;
    }
    // The answer comes back through the operation name, so GetReward has to stay in the header's
    // operation list under that name.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Tag_Event_Init_Roulette"),
                                          NMessageBoxSlots::MakeRecord(this, "GetReward"), std::nullopt);
}

void NEventRouletteGui::GetReward() {
    // Looked up afresh, because the event can end while the question is open.
    const NetEventInfo* info = RunningEvent(NEventType::RouletteGame);
    NSession* session = NSession::sm_Session();
    if (!info || !session) {
        return;
    }
    // Set before the request, so that a redraw following the reply lays out the wheel for the
    // level the record then holds.
    m_IsRewardState = true;
    session->StartTask(session->Process_GameEventClear(
        NEventType::RouletteGame, static_cast<int>(info->eventNum), info->UserData4, {}));
}

void NEventRouletteGui::RegisterTemplates() {
    NEventRouletteHelp::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventRouletteGui>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        page->m_TxRoulette = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxRoulette", -250.0f));
        // Sixteen sections round the wheel, the first at the top, in the wheel's turning order.
        eng::SceneObject* wheel = NMessageBoxSlots::AddChild(root, "Wheel", -150.0f, 0.0f);
        constexpr int kSections = 16;
        for (int i = 0; i < kSections; ++i) {
            // Sections stand at equal steps clockwise from the top, the same steps EndAngle counts
            // in. Index 4 of 16 lies at x 150, y 0, a quarter turn, which matches its end angle of
            // 720 + 90.
            const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / kSections;
            eng::SceneObject* section =
                NMessageBoxSlots::AddChild(*wheel, "Section" + std::to_string(i + 1),
                                           150.0f * std::sin(angle), 150.0f * std::cos(angle));
            auto* sprite = section->AddComponent<eng::GuiSprite>();
            sprite->SetDimensions(48, 48);
            page->m_SpSectionList.emplace_back(sprite);
        }
        auto* tween = wheel->AddComponent<eng::GuiTweenRotation>();
        tween->SetDuration(3.0f);
        tween->SetMethod(eng::GuiTweener::Method::EaseOut);
        // Starts disabled, because OnClick_Roulette takes an enabled tween for a turning wheel.
        tween->SetEnabled(false);
        tween->onFinished.emplace_back(page, "OnNotify_Roulette");
        page->m_TwRot = eng::Ref<eng::GuiTweenRotation>(tween);
        // A child of the root and not of the wheel, so it stays upright at the hub while the
        // sections turn.
        eng::SceneObject* promote = NMessageBoxSlots::AddChild(root, "SpPromoteElement", -150.0f, 0.0f);
        page->m_SpPromoteElement = eng::Ref<eng::GuiSprite>(promote->AddComponent<eng::GuiSprite>());
        // Four reward levels down the right side, level 1 lowest.
        for (int level = 1; level <= 4; ++level) {
            eng::GuiToggle* toggle =
                NMessageBoxSlots::AddToggle(root, "Level" + std::to_string(level), 250.0f,
                                            -150.0f + 90.0f * static_cast<float>(level - 1), 0);
            // The mark names its level.
            NMessageBoxSlots::AddLabelAt(toggle->Owner(), "TxLevel", 0.0f, 0.0f, 110)
                ->SetText(eng::TextFormat::Format(NUtil::Localize("Label_Event_Roulette_Level"), level));
            page->m_TgLevelList.emplace_back(toggle);
            // An empty entry is added to both lists per toggle, so that back() below is this
            // level's and the three lists share their indices.
            page->m_LevelItems.emplace_back();
            page->m_LevelCards.emplace_back();
            AddRewardSlots(toggle->Owner(), 100.0f, page->m_LevelItems.back(), page->m_LevelCards.back());
        }
        NMessageBoxSlots::AddButton(root, "Btn_Roulette", -150.0f, -200.0f, page, "OnClick_Roulette",
                                    "Label_Event_Roulette_Spin");
        NMessageBoxSlots::AddButton(root, "Btn_GetReward", 250.0f, -250.0f, page, "OnClick_GetReward",
                                    "Label_Reward");
    });
}
