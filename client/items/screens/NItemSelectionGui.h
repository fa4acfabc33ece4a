#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class NSession;

// What the item screen's selection panels share: the picked items' seqs in the order picked, the marks of
// their grid slots, and the batch send (the wait message, a second, then at most a batch of the selection).
class NItemSelectionGui : public NGuiBase {
    ENG_CLASS(NItemSelectionGui, NGuiBase)
public:
    std::vector<std::uint64_t> m_SelectedItemList;

    // The marks of a selection given up leave the grid with the panel.
    void OnDestroy() override;

    bool IsEmptySelect() const { return m_SelectedItemList.empty(); }
    bool IsSelectedItem(std::uint64_t seq) const;
    // True from the first batch until the selection is sent or a batch fails.
    bool IsSending() const { return m_Sending && !m_SelectedItemList.empty(); }
    // A refused or lost batch ends the chain; what was not sent stays selected.
    void StopSending() { m_Sending = false; }
    // Clears the selection and its grid slots' marks.
    void UnSelectedItemListAll();
    // The batch by grade: clears the selection, then pushes the grade choice on the item scene's manager.
    void OnClick_SelectGrade();

protected:
    // The labels follow the selection.
    virtual void OnSelectionChanged() {}
    void Select(std::uint64_t seq);
    // Drops the seq and clears its grid slot's mark.
    void Unselect(std::uint64_t seq);
    // Sends the first `batch` seqs (or all, when fewer) with `send`; nothing to send or no session closes the
    // wait message again, since no reply would.
    eng::Task SendBatchCo(std::size_t batch,
                          std::function<eng::Task(NSession&, std::vector<std::uint64_t>)> send);

private:
    bool m_Sending = false;
};

ENG_OPERATIONS(NItemSelectionGui, ENG_OP(UnSelectedItemListAll), ENG_OP(OnClick_SelectGrade))
