#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>
#include <vector>

class NAddScrollViewItem;
struct NItemData;

// The item check list: every item row, the rows without a name, or the rows whose icon cannot show. A fill
// builds every row at once; selections in the five seconds after it are ignored.
class NDebugItemView : public NGuiBase {
    ENG_CLASS(NDebugItemView, NGuiBase)
public:
    eng::Ref<NAddScrollViewItem> m_NAddScrollViewItem;
    bool m_Refresh = false;

    void RefreshItemInfosAll();
    void RefreshItemInfosByErrorName();
    // Rows without an atlas, without a sprite name, or whose atlas lists no sprite of exactly that name
    // (case counts); an atlas that keeps no sprite list finds none.
    void RefreshItemInfosByErrorSprite();
    eng::Task Refresh(std::vector<std::shared_ptr<const NItemData>> items);

private:
    template <class Keep>
    void RefreshWhere(Keep keep);
};

ENG_OPERATIONS(NDebugItemView, ENG_OP(RefreshItemInfosAll), ENG_OP(RefreshItemInfosByErrorName),
               ENG_OP(RefreshItemInfosByErrorSprite))
