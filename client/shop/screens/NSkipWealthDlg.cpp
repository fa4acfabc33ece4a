/*
 * Asks a yes/no question through the shared message box, with the wealth's name formatted into the
 * localized text; it keeps no state of its own.
 */
#include "client/shop/screens/NSkipWealthDlg.h"

#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "engine/text/TextFormat.h"

void NSkipWealthDlg::OpenMessageBox(WealthType use, eng::Component* callbackObj,
                                    std::string_view callbackFunc, eng::Component* noCallbackObj,
                                    std::string_view noCallbackFunc) {
    // Each object and function name pair becomes one record; the yes record must come before the
    // no record.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format(NUtil::Localize("Message_SkipWealth"), NDataManager::GetWealthNs(use)),
        NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc),
        NMessageBoxSlots::MakeRecord(noCallbackObj, noCallbackFunc));
}
