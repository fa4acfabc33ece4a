#pragma once

#include "client/wire/NAttribute.h"
#include "client/gui/NGuiAttachment.h"

#include <string>

class NInfiniteRewardBlock;
namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTweener;
class SceneObject;
}  // namespace eng

// One floor's gate on the tower select screen, following the floor's anchor: the floor number, an open,
// current or closed gate in the tower's style, and the taps to the floor's panel and reward.
class NTowerEnterGui : public NGuiAttachment {
    ENG_CLASS(NTowerEnterGui, NGuiAttachment)
public:
    // The gate's sprites for a tower and pattern attribute.
    struct GateSprites {
        std::string openGate, openPotal, closeGate, floorFrame, rewardFrame;
    };
    static GateSprites SpritesOf(bool isAngelTower, NAttribute attribute);

    eng::Ref<eng::GuiSprite> m_OpenGate;
    eng::Ref<eng::GuiSprite> m_OpenPotalBack;
    eng::Ref<eng::GuiSprite> m_OpenPotal;
    eng::Ref<eng::GuiSprite> m_CloseGate;
    eng::Ref<eng::GuiSprite> m_FloorFrame;
    eng::Ref<eng::GuiSprite> m_RewardFrame;
    eng::Ref<eng::SceneObject> m_CurGate;
    eng::Ref<eng::GuiLabel> m_FloorName;
    eng::Ref<NInfiniteRewardBlock> m_RewardBlock;
    // Played to close the gate; its end destroys it.
    eng::Ref<eng::GuiTweener> m_TwClose;

    void SetIsAngelTower(bool angel) { m_IsAngelTower = angel; }
    void SetFloor(int floor) {
        m_Floor = floor;
        UpdateGui();
    }
    int Floor() const { return m_Floor; }
    // A gate shown again redraws: the pattern or the progress may have changed while it was hidden.
    void OnEnable() override { UpdateGui(); }
    // Redraws the floor name and the sprites; without the tower store's pattern row the gate keeps what it
    // showed (an answer may have left the store without a row).
    void UpdateGui();
    void OpenGate(bool open, bool curGate);
    void OnClick_OpenTowerInfo();
    void OnClick_OpenTowerReward();
    void OnClick_Close();
    void OnNotify_Close();

private:
    // Dragon floors from the sixth up while that content is locked.
    bool LockedDragonFloor() const;

    bool m_IsAngelTower = true;
    int m_Floor = 0;
};

ENG_OPERATIONS(NTowerEnterGui, ENG_OP(OnClick_OpenTowerInfo), ENG_OP(OnClick_OpenTowerReward),
               ENG_OP(OnClick_Close), ENG_OP(OnNotify_Close))
