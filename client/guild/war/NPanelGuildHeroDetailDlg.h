#pragma once

#include <memory>
#include "client/gui/NGuiBase.h"

class NCardInstance;

// The guild hero detail dialog: the hero a gate management tap shows.
class NPanelGuildHeroDetailDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildHeroDetailDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildHeroDetailDlg> sm_Instance;

    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    void SetCardInst(std::shared_ptr<NCardInstance> hero) { m_CardInst = std::move(hero); }

private:
    std::shared_ptr<NCardInstance> m_CardInst;

public:
    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelGuildHeroDetailDlg)
