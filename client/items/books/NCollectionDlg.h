#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>

// The collection sets with their progress. Its set rows are the books screens' own; the replies that change
// the taken sets redraw it through these two.
class NCollectionDlg : public NGuiBase {
    ENG_CLASS(NCollectionDlg, NGuiBase)
public:
    static inline eng::Ref<NCollectionDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Rebuilds every set with its progress; with refresh the selected set is taken again from the model.
    void UpdateGui(bool refresh);
    // Rebuilds the dialog focused on one set.
    void UpdateGui_Datakey(std::int32_t key);

    int Redraws() const { return m_Redraws; }
    // The set the dialog is focused on; 0 when none.
    std::int32_t FocusedKey() const { return m_FocusedKey; }

private:
    int m_Redraws = 0;
    std::int32_t m_FocusedKey = 0;
};

ENG_OPERATIONS(NCollectionDlg)
