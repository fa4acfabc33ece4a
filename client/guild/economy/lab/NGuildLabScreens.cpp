/*
 * Shows notices, finds the session, formats names and amounts, and steps the countdowns for the
 * laboratory screens. The countdown functions hold no state: the caller lends its gathered time,
 * CountdownStep hands it to CountdownTick, and Progress turns an end date and a duration into the
 * fill that SetSlider writes.
 */
#include "client/guild/economy/lab/NGuildLabScreens.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace NGuildLabScreens {

void Notify(std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
}

void NotifyUnlessOpen(std::string_view text) {
    if (!NOkMessageBox::sm_OkMessageBox) {
        Notify(text);
    }
}

NSession* SessionOrConnectionBox() {
    NSession* session = NSession::Existing();
    if (!session) {
        Notify(NUtil::Localize("Message_System_Check_Network_Connect"));
    }
    return session;
}

std::string Money(std::uint64_t amount) {
    return NUtil::GetMoneyString(std::to_string(amount));
}

std::string LabName(NGuildLaboratory lab) {
    return NUtil::Localize("GuildLaboratory_" + eng::EnumToString(lab));
}

std::string LevelName(int level, std::string_view name) {
    return level != 0 ? eng::TextFormat::Format("Lv.{0} {1}", level, name) : std::string(name);
}

NetGuildLabInfo LabOrFresh(NGuildLaboratory lab, std::uint16_t freshLevel) {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // The held record is returned by value, so a caller that changes its own leaves the model as
    // it was.
    if (const NetGuildLabInfo* held = guilds ? guilds->FindGuildLabinfo(lab) : nullptr) {
        return *held;
    }
    NetGuildLabInfo fresh;
    fresh.labType = lab;
    fresh.labLevel = freshLevel;
    fresh.labState = NGuildLabState::Normal;
    return fresh;
}

eng::SceneObject* PushOnGuildManager(const char* path) {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    return manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
}

std::optional<eng::TimeSpan> CountdownStep(const eng::Ref<eng::GuiSlider>& bar, float& procTime,
                                           const eng::DateTime& end, const eng::Ref<eng::GuiLabel>& label) {
    const eng::GuiSlider* slider = bar.Get();
    // The tick is tested last: while the bar is hidden the evaluation stops before it, and no time
    // gathers.
    if (!slider || !slider->Owner().ActiveInHierarchy() || !CountdownTick(procTime)) {
        return std::nullopt;
    }
    const eng::TimeSpan remaining = end - NSession::ServerNow();
    if (eng::GuiLabel* text = label.Get()) {
        text->SetText(NUtil::GetTimeString(remaining));
    }
    return remaining;
}

bool CountdownTick(float& procTime) {
    procTime += eng::Time::UnscaledDeltaTime();
    // At 0.75 s gathered, a frame of 0.5 s gives 1.25: one tick, and the 0.25 over is dropped. A
    // long frame therefore ticks once, not several times.
    if (procTime < 1.0f) {
        return false;
    }
    procTime = 0.0f;
    return true;
}

float Progress(const eng::DateTime& end, const eng::DateTime& now, int minutes) {
    // A research without a duration counts as complete, which also keeps the division below from
    // dividing by zero.
    if (minutes <= 0) {
        return 1.0f;
    }
    // With an end at 12:00 and 60 minutes, the start is 11:00, so 11:15 gives 15 / 60 = 0.25.
    const eng::DateTime start = end.AddMinutes(-static_cast<double>(minutes));
    return std::clamp(static_cast<float>((now - start).TotalMinutes() / minutes), 0.0f, 1.0f);
}

void SetSlider(const eng::Ref<eng::GuiSlider>& slider, float value) {
    if (eng::GuiSlider* s = slider.Get()) {
        s->SetValue(value);
    }
}

}  // namespace NGuildLabScreens
