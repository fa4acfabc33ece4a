#pragma once

#include "client/model/NTroopDic.h"
#include "client/net/NetTroopsDisposition.h"

#include <optional>

// The player's hero collection and troops: the collection, the troop disposition and the selected troop.
class NCardTroopInven {
public:
    static NTroopDic& TroopDic() { return sm_TroopDic; }

    // Takes the formation record as the current troop disposition.
    static bool Organized(const NetTroopsDisposition& cardTroopsInfo);
    static const std::optional<NetTroopsDisposition>& TroopsDisposition() { return sm_TroopsDisposition; }
    static int SelectedTroopsNo() { return sm_SelectedTroopsNo; }
    // The troop type of the stage or mode being prepared, as the session gives it; Troop_Base without one.
    static TroopType SelectedTroopType();
    // Also saved as the last deck ("N_LAST_DECK"), clamped to 1..4 like it.
    static void SetSelectedTroopsNo(int troopsNo);
    // Empties the collection and the disposition.
    static void Clear();

private:
    static inline NTroopDic sm_TroopDic;
    static inline std::optional<NetTroopsDisposition> sm_TroopsDisposition;
    static inline int sm_SelectedTroopsNo = 1;
};
