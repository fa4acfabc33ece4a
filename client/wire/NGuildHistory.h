#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds of guild log entry; the misspelt names are the server's.
ENG_ENUM(
    NGuildHistory, std::int32_t,
    (
        Guild_History_Create, 1000)(Guild_History_Close)(Guild_History_Member_Grade_Change)(Guild_History_Info_Edit)(Guild_History_Sub_Master_Permission)(Guild_History_Join_Public)(Guild_History_Secede)(Guild_History_Member_Deportation)(Guild_History_Join_Req)(Guild_History_Join_Req_Accept)(Guild_History_Join_Req_Cancle)(Guild_History_Join_Req_Reject)(Guild_History_Attendence)(Guild_History_Attendence_Reward)(Guild_History_Contributiveness_Reward)(Guild_History_Tax_Reward)(Guild_History_Tax_Change)(Guild_History_Gold_Send)(Guild_History_Lab_Research)(Guild_Histroy_Lab_Research_Assist)(Guild_History_Lab_Research_Clear)(Guild_History_Skill_Research)(Guild_Histroy_Skill_Research_Assist)(Guild_History_Skill_Research_Clear)(Guild_History_inven_Add)(Guild_History_inven_Out)(Guild_History_Guild_War_Reward)(Guild_History_Guild_War_Match)(Guild_History_Guild_War_Match_Cancle))
