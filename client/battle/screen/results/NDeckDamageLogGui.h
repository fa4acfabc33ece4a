#pragma once

#include "client/data/NVitalDealType.h"
#include "client/gui/NAddScrollViewItem.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class NPlayer;
class NSkillInstance;
namespace eng {
class GuiLabel;
}  // namespace eng

// The deck ability dialog's running log of the hits one side's units take, numbered from 1, with at most
// 31 lines shown.
class NDeckDamageLogGui : public NAddScrollViewItem {
    ENG_CLASS(NDeckDamageLogGui, NAddScrollViewItem)
public:
    static constexpr const char* kLinePath = "Resources/GUI/ingame/NDeckDamageGuiObj";
    // More active lines than this drop the oldest before a line is added.
    static constexpr int kMaxLines = 30;

    // The side's total damage, written by the dialog.
    eng::Ref<eng::GuiLabel> m_TotalDamage;
    // The number of the next line.
    std::int32_t m_Order = 1;

    void OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType, NPlayer* nPlayer, int dealValue,
                         const NSkillInstance* skillInst);
    // The colour tag and localised kind of a deal, as a line shows it.
    static std::string KindText(NVitalDealType vitalDealType);
    // The amount of a deal, as a line shows it: a heal as the life it gives back ("+15").
    static std::string AmountText(NVitalDealType vitalDealType, int dealValue);

    // The page with its grid and total under the parent (the dialog's template).
    static NDeckDamageLogGui* AddTo(eng::SceneObject& parent, const char* name);
    static void RegisterTemplate();

private:
    // A shown line with its text label, found once when the line joins the list rather than on every hit.
    struct Line {
        eng::Ref<eng::SceneObject> object;
        eng::Ref<eng::GuiLabel> log;
    };
    static Line LineOf(eng::SceneObject* object);
    // The line to write: the oldest shown line when the log is full, else a new or pooled one.
    const Line* NextLine();
    // The kind and hero name texts, looked up once a frame: a frame's many hits name the same few kinds and
    // heroes, and a change of language shows from the next frame.
    const std::string& CachedKindText(NVitalDealType vitalDealType);
    const std::string& CachedHeroName(const NPlayer* unit);
    void StartTextFrame();

    // The shown lines, oldest first, as this log wrote them; taken from the grid again when its ends are
    // no longer shown (the list was cleared or rows were hidden).
    void TakeLinesFromGrid();
    std::deque<Line> m_Lines;

    std::int64_t m_TextFrame = -1;
    // The frame's texts, handed out by reference: a deque keeps the ones handed out in place when a line's
    // second name is added (a vector's growth left the first dangling).
    std::deque<std::pair<NVitalDealType, std::string>> m_KindTexts;
    std::deque<std::pair<int, std::string>> m_HeroNames;
};

ENG_OPERATIONS(NDeckDamageLogGui)
