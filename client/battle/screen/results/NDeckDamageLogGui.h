#pragma once

#include "client/data/NVitalDealType.h"
#include "client/gui/NAddScrollViewItem.h"

#include <cstdint>
#include <string>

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

    // The page with its grid and total under the parent (the dialog's template).
    static NDeckDamageLogGui* AddTo(eng::SceneObject& parent, const char* name);
    static void RegisterTemplate();

private:
    // The line to write: the oldest shown line when the log is full, else a new or pooled one.
    eng::SceneObject* NextLine();
};

ENG_OPERATIONS(NDeckDamageLogGui)
