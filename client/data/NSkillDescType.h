#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The layout of a skill's description: which numbers it shows, in placeholder order.
ENG_ENUM(
    NSkillDescType, std::int32_t,
    (None)(DAP)(DAP_TBuf)(DAP_SBuf)(Def_Ad)(Def_Ap)(Def_Ad_Ap)(Def_Ad_Ap_SBuf)(Def_Ad_Ap_TBuf)(Def_Ad_Ap_Att)(Def_Ad_Ap_Att_SBuf)(Def_Ad_Ap_Att_TBuf)(Def_Ad_Ap_Att_SSec_SBuf)(Def_Ad_Ap_Att_TSec_TBuf)(Def_Ad_Ap_Sec_Per)(Def_Ad_Ap_Att_SBuf_TBuf)(Def_Ad_Ap_Att_TBuf_SBuf)(Def_Ad_SM_SSec_Att)(Def_Ad_TM_TSec_Att)(Def_Ap_SM_SSec_Att)(Def_Ap_TM_TSec_Att)(Def_Ad_Ap_SM_SSec_Att)(Def_Ad_Ap_TM_TSec_Att)(Def_Ap_SBuf)(Def_Ap_TBuf)(Def_Ap_SM_SBuf)(Def_Ap_TM_TBuf)(SBuf)(TBuf)(SBuf_TBuf)(SSec)(TSec)(SSec_Def)(TSec_Def)(SSec_SBuff)(Max))
