#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;
namespace eng {
class GuiLabel;
}

// The result of a random level step: the hero and the experience it reached.
class NRandomLevelResultDlg : public NGuiBase {
    ENG_CLASS(NRandomLevelResultDlg, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_lbName;
    eng::Ref<eng::GuiLabel> m_lbLevel;

    void UpdateRandomLevelResultDlg(std::shared_ptr<NCardInstance> cardInst, int updateExp);
    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    int UpdateExp() const { return m_UpdateExp; }

private:
    std::shared_ptr<NCardInstance> m_CardInst;
    int m_UpdateExp = 0;
};

ENG_OPERATIONS(NRandomLevelResultDlg)
