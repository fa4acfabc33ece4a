#pragma once

#include "client/battle/screen/NVitalGauge.h"

// The battle screen's card of one deck slot: the unit on that slot, shown with its gauge.
class NDeckInfoGui : public NVitalGauge {
    ENG_CLASS(NDeckInfoGui, NVitalGauge)
};

ENG_OPERATIONS(NDeckInfoGui)
