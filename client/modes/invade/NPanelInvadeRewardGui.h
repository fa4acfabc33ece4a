#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/NConstants.h"

#include <cstdint>
#include <memory>
#include <string>

class NUINumberCounter;
namespace eng {
class AudioClip;
class GuiLabel;
}  // namespace eng

// The result panel of an invasion: win or lose music, the play time, the progress reached and the gold ore
// taken, then the gold and the reward list of the general panel.
class NPanelInvadeRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelInvadeRewardGui, NPanelRewardGui)
public:
    static constexpr const char* kInvadePath = NConstants::NPanelInvadeRewardGui_Path;

    eng::Ref<NUINumberCounter> m_InvadeProgress;
    eng::Ref<NUINumberCounter> m_InvadeGoldOre;
    eng::Ref<NUINumberCounter> m_InvadeFlag;
    eng::Ref<eng::GuiLabel> m_TxInvadeDesc;
    std::shared_ptr<eng::AudioClip> m_WinSound;
    std::shared_ptr<eng::AudioClip> m_LoseSound;

    void Set_Result() override;
    virtual void Set_InvadePointGui();

    // The explanation under the figures: a clear that took no ore while the player's own storage is full
    // says so; otherwise nothing.
    static std::string DescriptionKey(std::int32_t takenOre, std::int64_t storedOre, std::int64_t storageMax);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelInvadeRewardGui)
