/*
 * One handler serves both ends of the transition: Covering() decides between hiding the widget and
 * notifying the daily screen, if there is one.
 */
#include "client/modes/daily/NDailyChagePresentGui.h"

#include "client/modes/daily/NSceneDailyDungeonRootGui.h"
#include "engine/core/SceneObject.h"

void NDailyChagePresentGui::OnNotify_EndOfVisible() {
    if (!Covering()) {
        Owner().SetActive(false);
        return;
    }
    if (NSceneDailyDungeonRootGui* screen = NSceneDailyDungeonRootGui::sm_Instance.Get()) {
        screen->OnNotify_ChapterChangePresent(true);
    }
}
