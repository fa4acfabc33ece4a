#pragma once

#include "client/data/NBuffType.h"
#include "client/gui/NTimeViewGui.h"
#include "client/model/NNetBuffInven.h"

#include <memory>
#include <string>

// The timer of an account-wide buff the server granted, one entry of a time view list. Its kind is named in
// its template; the account buff is looked up once and kept.
class NBuffTimeViewGui : public NTimeViewGui {
    ENG_CLASS(NBuffTimeViewGui, NTimeViewGui)
public:
    std::string m_BuffTypeString;

    // The kind named by m_BuffTypeString; None for an empty or unknown name.
    NBuffType StrToBuffType() const;
    eng::TimeSpan Remaind() override;
    bool IsAlive() override;
    std::string DetailMessage() override;
    void SetTimeData() override;

private:
    std::shared_ptr<NNetBuffInven::NNetBuffInstance> m_BuffInstance;
};

ENG_OPERATIONS(NBuffTimeViewGui)
