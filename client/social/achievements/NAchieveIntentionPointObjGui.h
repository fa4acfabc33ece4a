#pragma once

#include "client/social/achievements/NAchieveObjectGui.h"

// An achievement row of the appoint-target event's page: the whole row (name, the step's title, target and
// description, progress bar and count, reward, take and shortcut buttons, the cleared mark), drawn by the
// base redraw for the achievement's current step.
class NAchieveIntentionPointObjGui : public NAchieveObjectGui {
    ENG_CLASS(NAchieveIntentionPointObjGui, NAchieveObjectGui)
public:
    // The row template the appoint-target page lists its achievements with.
    static constexpr const char* kPath = "Resources/gui/event/NAchieveIntentionPointObjGui";
    static void RegisterTemplate();
};

ENG_OPERATIONS(NAchieveIntentionPointObjGui)
