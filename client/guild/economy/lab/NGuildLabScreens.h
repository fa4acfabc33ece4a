#pragma once

#include "client/wire/NetGuildLabInfo.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

class NSession;
namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The steps the laboratory, skill and assist screens share.
namespace NGuildLabScreens {

// A one-button box with the notice caption over a text already localised (or shown as it stands).
void Notify(std::string_view text);
// The same, unless a one-button box is already open.
void NotifyUnlessOpen(std::string_view text);
// The session for a request; without one the connection box shows and the caller keeps its dialog open.
NSession* SessionOrConnectionBox();

// The amount grouped by threes, every digit shown ("1,234,567").
std::string Money(std::uint64_t amount);

// A laboratory's shown name ("GuildLaboratory_{0}") and its name with the level ("Lv.{0} {1}"; the name alone
// at level 0).
std::string LabName(NGuildLaboratory lab);
std::string LevelName(int level, std::string_view name);
// The model's record of the laboratory, or a fresh one at that level, Normal.
NetGuildLabInfo LabOrFresh(NGuildLaboratory lab, std::uint16_t freshLevel);

// The object of the template pushed on the guild scene's manager; none without a manager.
eng::SceneObject* PushOnGuildManager(const char* path);
// The dialog pushed on the guild scene's manager with the record set, unless one is open already.
template <class Dialog, class Record>
Dialog* OpenWith(void (Dialog::*set)(const Record&), const Record& record) {
    if (Dialog::sm_Instance) {
        return nullptr;
    }
    eng::SceneObject* object = PushOnGuildManager(Dialog::kPath);
    auto* dialog = object ? object->GetComponent<Dialog>() : nullptr;
    if (dialog) {
        (dialog->*set)(record);
    }
    return dialog;
}

// Adds the frame's unscaled time; true once a whole second has gathered (the time starts again).
bool CountdownTick(float& procTime);
// A countdown's step while its bar shows: once a second the label shows the time left to end, which it
// answers; nothing between the ticks or while the bar is hidden.
std::optional<eng::TimeSpan> CountdownStep(const eng::Ref<eng::GuiSlider>& bar, float& procTime,
                                           const eng::DateTime& end, const eng::Ref<eng::GuiLabel>& label);
// How far a research of that many minutes that ends at end has come at now, 0 to 1.
float Progress(const eng::DateTime& end, const eng::DateTime& now, int minutes);
void SetSlider(const eng::Ref<eng::GuiSlider>& slider, float value);

}  // namespace NGuildLabScreens
