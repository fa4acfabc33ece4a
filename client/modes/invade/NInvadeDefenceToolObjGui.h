#pragma once

#include "client/battle/screen/results/NUpdateAbilityInfo.h"

#include <memory>

class NDefenceToolInstance;
class NPlayer;
namespace eng {
class GuiSprite;
}

// One row of the defence-tool dialog's list: the tool drawn as the hero card that stands for it, with its
// portrait and its stats at the level, enchant and evolve the player owns. A tap selects it in the dialog.
class NInvadeDefenceToolObjGui : public NUpdateAbilityInfo {
    ENG_CLASS(NInvadeDefenceToolObjGui, NUpdateAbilityInfo)
public:
    static constexpr const char* kPath = "bundle/gui/invade/NInvadeDefenceToolObjGui.prefab";

    // A unit that only works the tool's stats out; it holds the tool's card.
    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::GuiSprite> m_CardPic;

    const std::shared_ptr<NDefenceToolInstance>& DefenceToolInstance() const { return m_DefenceToolInstance; }
    // Keeps the tool and redraws at once.
    void SetDefenceToolInstance(std::shared_ptr<NDefenceToolInstance> tool);
    void UpdateInvadeDefenceToolObjGui();
    // Only while the defence-tool dialog is open.
    void OnClick_SelectDefenceTool();

    static void RegisterTemplate();

private:
    std::shared_ptr<NDefenceToolInstance> m_DefenceToolInstance;
};

ENG_OPERATIONS(NInvadeDefenceToolObjGui, ENG_OP(OnClick_SelectDefenceTool))
