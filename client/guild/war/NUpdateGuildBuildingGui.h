#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

#include <optional>
#include <vector>

class NUpdateCardInstInfo;

// An older castle building panel's parts: the guild's gold, a duration, the castle's icon, a list of rows
// and hero cards. It draws nothing and nothing makes it; the castle is shown by NPanelGuildCastleDlg.
class NUpdateGuildBuildingGui : public eng::Component {
    ENG_CLASS(NUpdateGuildBuildingGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxGuildGold;
    eng::Ref<eng::GuiLabel> m_TxDuration;
    eng::Ref<eng::GuiSprite> m_SpCastleIcon;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_ChildTemplate;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInstInfoList;

    void Start() override {}
    void UpdateGui() {}
};

ENG_OPERATIONS(NUpdateGuildBuildingGui, ENG_OP(UpdateGui))
