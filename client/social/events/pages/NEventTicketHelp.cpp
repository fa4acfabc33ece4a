/*
 * Builds and fills a help box of ticket figures. Build makes the frame, captions and labels and
 * stores each label in the help's fields, so it has to run before ShowCounts has anything to write
 * to. ShowCounts then writes the numbers, most of them through SetCount, and a label that is
 * missing is passed over.
 */
#include "client/social/events/pages/NEventTicketHelp.h"

#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NEventTicketHelp::SetCount(eng::GuiLabel* label, int count) {
    if (label) {
        label->SetText(count < 1 ? std::string("-") : std::to_string(count));
    }
}

void NEventTicketHelp::ShowCounts(int basic, int most, int charged, const ModeCounts& modes) {
    SetCount(m_txBasicCount.Get(), basic);
    if (eng::GuiLabel* label = m_txChargeCount.Get()) {
        // With most 10 and charged 3 the text is "7/10"; with charged 12 the difference would be
        // -2, and the max turns it into "0/10".
        label->SetText(eng::TextFormat::Format("{0}/{1}", std::max(most - charged, 0), most));
    }
    // Figure i goes to label i, so this order has to follow ModeCounts and not the order of the
    // fields in the class. A mode added there needs its label here at the same place, since the
    // loop runs to the size of the figures.
    eng::GuiLabel* labels[] = {m_txAdventureSize.Get(), m_txTowerSize.Get(),  m_txPvpSize.Get(),
                               m_txDayDugeonSize.Get(), m_txInvadeSize.Get(), m_txRoadTrialSize.Get(),
                               m_txRaidSize.Get()};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        SetCount(labels[i], modes[i]);
    }
}

void NEventTicketHelp::Build(eng::SceneObject& root, NEventTicketHelp& help) {
    NMessageBoxSlots::BuildFrame(root, help, 500, 600);
    struct Line {
        eng::Ref<eng::GuiLabel>* label;
        const char* name;
        // What the figure counts, shown beside it.
        const char* caption;
    };
    // Each line points at the field to fill, so that the loop below can both create the label and
    // store it.
    const Line lines[] = {{&help.m_txBasicCount, "txBasicCount", "Label_EventTicketHelp_Basic"},
                          {&help.m_txChargeCount, "txChargeCount", "Label_EventTicketHelp_Charge"},
                          {&help.m_txAdventureSize, "txAdventureSize", "Label_EventTicketHelp_Adventure"},
                          {&help.m_txTowerSize, "txTowerSize", "Label_BattleMenu_Infinity"},
                          {&help.m_txPvpSize, "txPvpSize", "Label_BattleMenu_PvP"},
                          {&help.m_txDayDugeonSize, "txDayDugeonSize", "Label_BattleMenu_Daily"},
                          {&help.m_txInvadeSize, "txInvadeSize", "Label_BattleMenu_Invade"},
                          {&help.m_txRoadTrialSize, "txRoadTrialSize", "Label_BattleMenu_RoadTrial"},
                          {&help.m_txRaidSize, "txRaidSize", "Label_BattleMenu_Raid"}};
    // The basic line lies at 240 and the charge at 195. The heading follows at 150, adventure at
    // 100, and the other modes go down in steps of 45 to the raid at -170, which leaves room for
    // the button at -260.
    float y = 240.0f;
    for (const Line& line : lines) {
        // The field's address marks the first mode, so adventure has to stay the first of the
        // modes in the table for the heading to stand above them all.
        if (line.label == &help.m_txAdventureSize) {
            // The game modes' figures are what one of their wins earns.
            NMessageBoxSlots::AddCaptionAt(root, "Label_EventTicketHelp_Modes", 0.0f, y, 440);
            y -= 50.0f;
        }
        NMessageBoxSlots::AddCaptionAt(root, line.caption, -80.0f, y, 280);
        *line.label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, line.name, 160.0f, y, 120));
        y -= 45.0f;
    }
    NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -260.0f, &help, "OnClick_Close", "Tag_Close");
}
