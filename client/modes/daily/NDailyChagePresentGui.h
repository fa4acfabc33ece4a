#pragma once

#include "client/modes/adventure/NWorldChapterChangePresentGui.h"

// The daily screen's chapter-change transition, borrowed from the world map: the end of the cover lets the
// screen pick the chapter and uncover; the end of the uncover hides the widget.
class NDailyChagePresentGui : public NWorldChapterChangePresentGui {
    ENG_CLASS(NDailyChagePresentGui, NWorldChapterChangePresentGui)
public:
    void OnNotify_EndOfVisible() override;
};

ENG_OPERATIONS(NDailyChagePresentGui, ENG_OP(OnNotify_EndOfVisible))
