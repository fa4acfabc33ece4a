#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <cstdint>
#include <memory>
#include <vector>

class NPlayerStateInfo;
class NUpdateAbilityInfo;

// The deck ability dialog's stat page of one side: one stat panel per unit the side fields, kept in step
// with the side's records every frame.
class NDeckAbilityGui : public NAddScrollViewItem {
    ENG_CLASS(NDeckAbilityGui, NAddScrollViewItem)
public:
    using RecordList = std::vector<std::shared_ptr<NPlayerStateInfo>>;
    static constexpr const char* kItemPath = "Resources/GUI/ingame/NDeckAbilityInfo";

    float m_ProcTime = 0.0f;

    void Start() override;
    // Hides the panels of units gone from the list, adds one for each new unit and refreshes every panel.
    void UpdateDeckAbilityGui(const RecordList& playerList);
    // The last record of the list whose hero has that sequence number; null when none.
    static NPlayerStateInfo* FindPlayerInList(std::uint64_t card_seq, const RecordList& playerList);
    // The first active panel showing the hero with that sequence number; null when none.
    NUpdateAbilityInfo* FindAbilityInfoInGrid(std::uint64_t card_seq) const;

    // The page with its grid under the parent (the dialog's template).
    static NDeckAbilityGui* AddTo(eng::SceneObject& parent, const char* name);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NDeckAbilityGui)
