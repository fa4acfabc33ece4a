#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Which of a buff's numbers its description format shows, in placeholder order. Max (105) is a layout like
// the others, not a bound.
// clang-format off
ENG_ENUM(NBuffDescType, std::int32_t,
    /*   0 */ (None)(Val)(Val_Time)(Val_Per)(Val_Per_Con)(Val_Per_Ol)(Val_Per_Con_ATime)(Val_Per_Con_ATime_Ol)(Val_Max)(Val_Cl)
    /*  10 */ (Val_Ol)(Val_Con)(Val_Max_Con)(Val_Per_Time)(Val_Per_Time_Con)(Val_Time_Per)(Val_Time_Cl)(Val_ATime)(Val_ATime_Cl)(Val_ATime_Con)
    /*  20 */ (Val_Time_Per_ATime)(Val_Per_ATime)(Val_Per_ATime_Con)(Val_Per_ATime_Cl)(Val_Per_ATime_Ol)(Val_Per_ATime_Max)(Val_Per_Max)(Per)(Per_Time)(Per_Max)
    /*  30 */ (Per_Time_Val)(Per_Ol)(Per_Ol_ATime)(Per_Cl)(Per_Cl_Max)(Per_ATime_Con)(Per_Con)(Per_Con_ATime)(Per_Max_Cl)(Per_ATime_Ol)
    /*  40 */ (Per_ATime_Con_Ol)(Per_ATime_Cl)(Per_ATime)(Per_ATime_Max)(Per_ATime_Max_Cl)(Time_Per_Ol)(Time_Per_Ol_Max)(Time_Per_Ol_Val)(Sec_Per)(Time)
    /*  50 */ (Time_Cl)(Time_ATime)(Time_ATime_Ol)(Time_ATime_Cl)(Time_Val)(Time_Val_Per)(Time_Val_Per_Con)(Time_Val_Cl)(Time_Val_Per_Ol)(Time_Val_ATime_Ol)
    /*  60 */ (Time_Max)(Time_Max_Per)(Time_Per)(Time_Per_ATime)(Time_Per_ATime_Max)(Time_Per_ATime_Ol)(Time_Per_ATime_Ol_Max)(Time_Per_ATime_Ol_Con)(Time_Per_ATime_Con)(Time_Per_Max_ATime)
    /*  70 */ (Time_Val_ATime)(Time_Val_Per_ATime)(Time_Val_Per_Cl)(Time_Con)(Time_Con_Max)(Time_Per_Val)(Time_Per_Max)(Time_Per_Val_Max)(Time_Val_Per_Max)(Time_Per_Val_Ol)
    /*  80 */ (Time_Ol)(Time_Ol_ATime_Cool)(Time_Max_ATime)(Time_Per_Con)(Time_Per_Con_Max)(Time_Per_Con_ATime)(Time_Per_Con_ATime_Max)(Time_Per_Cl)(Time_Max_Cl)(ATime)
    /*  90 */ (ATime_Per)(ATime_Cl)(ATime_Con)(ATime_Val_Cl)(ATime_Per_Max)(ATime_Max)(ATime_Ol)(Cl)(Ol)(MobRaidMarker)
    /* 100 */ (MobWarriorMarker)(MobHunterMarker)(MobMageMarker)(MobBossMarker)(MobMidBossMarker)(Max)(Max_Time)(Con_Time_Max)(Con_Time_Per)(Con_Time_Val)
    /* 110 */ (Con_Time_Val_Per)(Con_ATime_Val_Per)(Con_Time_Val_Max)(Con_Time_Per_Max)(Con_Per)(Con_Per_Ol)(Con_Per_ATime)(Con_Per_ATime_Cl)(Con_Per_ATime_Cl_Max)(Con_ATime)
    /* 120 */ (Con_ATime_Cl)(Con_Max)(Con_ATime_Max)(Con_Max_ATime_Cl))
// clang-format on
