#pragma once

#include "client/app/NManagerBase.h"

// The patch scene's manager: prepares resources and game data, then changes to the title stage.
class NPacthManager : public NManagerBase {
    ENG_CLASS(NPacthManager, NManagerBase)
public:
    void Start() override;
};

ENG_OPERATIONS(NPacthManager)
