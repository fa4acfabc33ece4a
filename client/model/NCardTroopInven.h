#pragma once

#include "client/model/NTroopDic.h"

// The player's hero collection and troops. So far the collection itself.
class NCardTroopInven {
public:
    static NTroopDic& TroopDic() { return sm_TroopDic; }

private:
    static inline NTroopDic sm_TroopDic;
};
