#pragma once

#include "client/model/shop/WealthType.h"

#include <string_view>

namespace eng {
class Component;
}

// The warning that a wealth is at its cap, so what a battle brings of it would be lost.
struct NSkipWealthDlg {
    // Yes invokes callbackFunc on callbackObj, no invokes noCallbackFunc on noCallbackObj (when given).
    static void OpenMessageBox(WealthType use, eng::Component* callbackObj, std::string_view callbackFunc,
                               eng::Component* noCallbackObj, std::string_view noCallbackFunc);
};
