/*
 * Passes a row's index to the selection on a click; without one nothing happens.
 */
#include "client/social/post/NPostSendSelectRow.h"

#include "client/social/post/NPostSendSelect.h"

void NPostSendSelectRow::OnClick_Select() {
    if (NPostSendSelect* select = NPostSendSelect::sm_Instance.Get()) {
        select->Select(m_Row);
    }
}
