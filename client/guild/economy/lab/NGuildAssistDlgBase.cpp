/*
 * Common part of the dialogs in which a player offers gold and rubies to shorten a guild research.
 * The derived dialog supplies the record, its completion date, its full length and the request;
 * this class keeps the offer in m_Gold and m_Ruby. The step and maximum buttons change the offer
 * through ProcessAsisstWealth, which checks funds and remaining time before it stores anything.
 * Update follows the countdown and closes the dialog when no assistance is possible any more.
 * Assist checks the time once more, then sends the offer and closes.
 */
#include "client/guild/economy/lab/NGuildAssistDlgBase.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Lab = NConstantsCS::GuildLaboratory;
// An offer moves in these steps: the down and up buttons change it by one, and the maximum is
// rounded down to a whole number of them.
constexpr std::int64_t kGoldStep = Lab::BASE_RESEARCH_ASSIST_GOLD;
constexpr std::int64_t kRubyStep = Lab::BASE_RESEARCH_ASSIST_RUBY;

std::int64_t ClampOffer(std::int64_t amount) {
    // The lower bound lets a step down from 0 stay at 0. The upper one is the most the
    // std::int32_t offer fields can hold, so storing a clamped amount loses nothing.
    return std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int32_t>::max());
}

// An offer as the request carries it (the clamp keeps it at 0 or more).
std::uint32_t Offer(std::int64_t amount) {
    return static_cast<std::uint32_t>(ClampOffer(amount));
}

// The wealth check's caption and message, unless a one-button box is already open.
bool CanPay(WealthType type, std::int64_t amount) {
    std::string name;
    std::string error;
    if (NUserInstance::CheckWealthBalance(type, amount, name, error)) {
        return true;
    }
    if (!NOkMessageBox::sm_OkMessageBox) {
        NOkMessageBox::OpenMessageBox(name, error, nullptr, "");
    }
    return false;
}

void Impossible() {
    NGuildLabScreens::NotifyUnlessOpen(NUtil::Localize("Label_Guild_Assist_Impossible"));
}

}  // namespace

void NGuildAssistDlgBase::Start() {
    m_ProcTime = 1.0f;
}

eng::TimeSpan NGuildAssistDlgBase::RemainTimer() const {
    // Measured against server time, and negative once the completion date has passed.
    return CompletionDate() - NSession::ServerNow();
}

int NGuildAssistDlgBase::Redude_RemainTime() const {
    // The cast drops the started minute: with 90.7 minutes left and an offer worth 30, the result
    // is 90 - 30 = 60. FillMax uses this as the time that more gold or rubies could still cover.
    const auto whole = static_cast<int>(RemainTimer().TotalMinutes());
    return whole - NGuildInven::AssistMinutes(Offer(m_Gold), Offer(m_Ruby));
}

std::int64_t NGuildAssistDlgBase::TimeToGold() const {
    const auto minutes = static_cast<std::int64_t>(RemainTimer().TotalMinutes());
    // The constant is used as gold per minute. The integer division followed by the multiplication
    // rounds down to whole steps, so the order of the operations matters: 7 minutes at 150 a
    // minute make 1050, which with a step of 500 becomes 2 steps, or 1000.
    return minutes * Lab::ASSIST_MIN_PER_GOLD / kGoldStep * kGoldStep;
}

std::int64_t NGuildAssistDlgBase::TimeToRuby() const {
    const auto minutes = static_cast<std::int64_t>(RemainTimer().TotalMinutes());
    return minutes * Lab::ASSIST_MIN_PER_RUBY / kRubyStep * kRubyStep;
}

bool NGuildAssistDlgBase::ProcessAsisstWealth(std::int64_t gold, std::int64_t ruby) {
    // The arguments are changes, not totals, and may be negative. Both new totals are worked out
    // and tested against the player's wealth, even if only one of them changes.
    const std::int64_t g = ClampOffer(m_Gold + gold);
    if (!CanPay(WealthType::Gold, g)) {
        return false;
    }
    const std::int64_t r = ClampOffer(m_Ruby + ruby);
    if (!CanPay(WealthType::Ruby, r)) {
        return false;
    }
    // The offer may come close to the research's end but never reach it.
    if (!NGuildInven::AssistAllowed(RemainTimer().TotalMinutes(), Offer(g), Offer(r))) {
        Impossible();
        return false;
    }
    // Reached only after every check has passed, so a refused change leaves the old offer and its
    // labels whole. The fields are set before UpdateRemainTime, which reads them to show the
    // minutes saved.
    m_Gold = static_cast<std::int32_t>(g);
    m_Ruby = static_cast<std::int32_t>(r);
    NMessageBoxSlots::WriteLabel(m_TxGold, NGuildLabScreens::Money(static_cast<std::uint64_t>(g)));
    NMessageBoxSlots::WriteLabel(m_TxRuby, NGuildLabScreens::Money(static_cast<std::uint64_t>(r)));
    UpdateRemainTime();
    return true;
}

void NGuildAssistDlgBase::UpdateRemainTime() {
    NMessageBoxSlots::WriteLabel(m_TxReduceTime,
                                 std::to_string(NGuildInven::AssistMinutes(Offer(m_Gold), Offer(m_Ruby))));
}

void NGuildAssistDlgBase::OnClick_GoldUp() {
    ProcessAsisstWealth(kGoldStep, 0);
}

void NGuildAssistDlgBase::OnClick_GoldDn() {
    ProcessAsisstWealth(-kGoldStep, 0);
}

void NGuildAssistDlgBase::OnClick_RubyUp() {
    ProcessAsisstWealth(0, kRubyStep);
}

void NGuildAssistDlgBase::OnClick_RubyDn() {
    ProcessAsisstWealth(0, -kRubyStep);
}

void NGuildAssistDlgBase::OnClick_GoldMax() {
    FillMax(true);
}

void NGuildAssistDlgBase::OnClick_RubyMax() {
    FillMax(false);
}

void NGuildAssistDlgBase::FillMax(bool gold) {
    const WealthType type = gold ? WealthType::Gold : WealthType::Ruby;
    const std::int64_t step = gold ? kGoldStep : kRubyStep;
    const std::int64_t perMinute = gold ? Lab::ASSIST_MIN_PER_GOLD : Lab::ASSIST_MIN_PER_RUBY;
    std::string name;
    std::string error;
    // The player must own at least one step of the currency; otherwise the reason is shown and the
    // offer stays as it is.
    if (!NUserInstance::CheckWealthBalance(type, step, name, error)) {
        NOkMessageBox::OpenMessageBox(name, error, nullptr, "");
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::int64_t held = !user ? 0 : gold ? user->Gold() : static_cast<std::int64_t>(user->Ruby());
    // What is already offered is taken off first, because the result is added to the offer.
    // Counting it twice would ask for more than the player holds.
    const std::int64_t free = held - (gold ? m_Gold : m_Ruby);
    const std::int64_t minutes = std::min<std::int64_t>(free / perMinute, Redude_RemainTime());
    // With 10000 gold held, 2000 offered, a rate of 100 a minute and a step of 1000, the free 8000
    // would cover 80 minutes. If 45 minutes remain, these cost 4500, which makes 4 steps, so 4000
    // is added and the offer becomes 6000. Too little free gold or no time left gives 0 steps or
    // fewer, and nothing happens.
    const std::int64_t steps = minutes * perMinute / step;
    if (steps > 0) {
        // Passes through the same checks as a single step, so the computed maximum can still be
        // refused there.
        ProcessAsisstWealth(gold ? steps * step : 0, gold ? 0 : steps * step);
    }
}

void NGuildAssistDlgBase::OnClick_Assist() {
    // ProcessAsisstWealth keeps both amounts at 0 or more, so one cannot cancel out the other
    // here.
    if (m_Gold + m_Ruby <= 0) {
        NGuildLabScreens::Notify(NUtil::Localize("Guild_GUI_Donation_Desc"));
        return;
    }
    // The research ran on while the offer stood: one that now reaches its end is refused as the server
    // would, and stays for the player to lower.
    if (!NGuildInven::AssistAllowed(RemainTimer().TotalMinutes(), Offer(m_Gold), Offer(m_Ruby))) {
        Impossible();
        return;
    }
    // Without a session nothing goes out: the offer stays for another try.
    NSession* session = NGuildLabScreens::SessionOrConnectionBox();
    if (!session) {
        return;
    }
    // If the record is gone by now there is nothing to assist; no request is sent, but the dialog
    // still closes.
    if (HasRecord()) {
        SendAssist(*session);
    }
    OnClick_Close();
}

void NGuildAssistDlgBase::Update() {
    // Without a record CompletionDate is not asked for. An empty result, from here or from
    // CountdownStep, ends this frame's work.
    const std::optional<eng::TimeSpan> left =
        HasRecord() ? NGuildLabScreens::CountdownStep(m_SlLapProgress, m_ProcTime, CompletionDate(), m_TxProc)
                    : std::nullopt;
    if (!left) {
        return;
    }
    // Asked with an offer of nothing, the check tells whether the remaining time allows any
    // assistance at all. If not, the player is told and the dialog closes, whatever offer stood.
    if (!NGuildInven::AssistAllowed(left->TotalMinutes(), 0, 0)) {
        Impossible();
        OnClick_Close();
        return;
    }
    NGuildLabScreens::SetSlider(
        m_SlLapProgress, NGuildLabScreens::Progress(CompletionDate(), NSession::ServerNow(), FullMinutes()));
}

// The picture is returned through pic instead of a field of this class, so the derived dialog
// decides where to keep it.
void NGuildAssistDlgBase::BuildTemplate(eng::SceneObject& root, NGuildAssistDlgBase& dialog,
                                        eng::Ref<eng::GuiSprite>& pic) {
    NMessageBoxSlots::BuildFrame(root, dialog, 1000, 520);
    eng::SceneObject* picture = NMessageBoxSlots::AddChild(root, "TechPic", -220.0f, 160.0f);
    pic = eng::Ref<eng::GuiSprite>(picture->AddComponent<eng::GuiSprite>());
    const auto label = [&root](const char* name, float x, float y, int width) {
        return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
    };
    dialog.m_TxCaption = label("TxCaption", 40.0f, 200.0f, 400);
    dialog.m_TxProc = label("TxProc", 40.0f, 150.0f, 300);
    eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "LapProgress", 40.0f, 110.0f);
    bar->AddComponent<eng::GuiSprite>()->SetDimensions(400, 20);
    // This slider only displays progress: unlike the tax slider, it gets no change operation, and
    // Update sets its value.
    dialog.m_SlLapProgress = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
    dialog.m_TxGold = label("TxGold", 0.0f, 40.0f, 200);
    dialog.m_TxRuby = label("TxRuby", 0.0f, -30.0f, 200);
    dialog.m_TxReduceTime = label("TxReduceTime", 0.0f, -100.0f, 200);
    const struct {
        const char* name;
        const char* handler;
        const char* text;
        float x;
        float y;
    } buttons[] = {
        // A step down and up on either side of the offer, and the most the offer may reach beside them, each
        // clear of the others (a button over another takes its taps).
        {"Btn_GoldDn", "OnClick_GoldDn", "Label_Guild_Assist_Less", -220.0f, 40.0f},
        {"Btn_GoldUp", "OnClick_GoldUp", "Label_Guild_Assist_More", 220.0f, 40.0f},
        {"Btn_GoldMax", "OnClick_GoldMax", "Label_Max", 400.0f, 40.0f},
        {"Btn_RubyDn", "OnClick_RubyDn", "Label_Guild_Assist_Less", -220.0f, -30.0f},
        {"Btn_RubyUp", "OnClick_RubyUp", "Label_Guild_Assist_More", 220.0f, -30.0f},
        {"Btn_RubyMax", "OnClick_RubyMax", "Label_Max", 400.0f, -30.0f},
        {"Btn_Assist", "OnClick_Assist", "Label_Guild_Assist", -100.0f, -190.0f},
        {"Btn_Close", "OnClick_Close", "Tag_Close", 100.0f, -190.0f},
    };
    // Handlers are passed by name, so each name in the table has to match an operation the dialog
    // offers.
    for (const auto& button : buttons) {
        NMessageBoxSlots::AddButton(root, button.name, button.x, button.y, &dialog, button.handler,
                                    button.text);
    }
}
