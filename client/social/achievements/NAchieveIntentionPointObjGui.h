#pragma once

#include "client/social/achievements/NAchieveObjectGui.h"

// An achievement row of the appoint-target event's page: the plain row.
class NAchieveIntentionPointObjGui : public NAchieveObjectGui {
    ENG_CLASS(NAchieveIntentionPointObjGui, NAchieveObjectGui)
};

ENG_OPERATIONS(NAchieveIntentionPointObjGui)
