#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/core/Task.h"

#include <memory>
#include <vector>

class NItemInstance;
struct NItemData;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
class GuiToggle;
}  // namespace eng

// The amplify confirmation: the next level's chance, what a failure may do, and the protection tickets a
// protected attempt at that level takes (reserved when opened) against those owned. It sends the step once
// and closes.
class NItemAmplifyProtectionGui : public NGuiBase {
    ENG_CLASS(NItemAmplifyProtectionGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/item/NItemAmplifyProtectionGui.prefab";
    static inline eng::Ref<NItemAmplifyProtectionGui> sm_Instance;

    std::shared_ptr<const NItemData> m_ItemData;
    std::shared_ptr<NItemInstance> m_ItemInstance;
    eng::Ref<eng::GuiSprite> m_Sprite;
    eng::Ref<eng::GuiLabel> m_LbChance;
    eng::Ref<eng::GuiLabel> m_LbWarning;
    eng::Ref<eng::GuiLabel> m_LbHaveValue;
    eng::Ref<eng::GuiLabel> m_LbCostValue;
    // The protection part, shown only when the level takes tickets.
    eng::Ref<eng::SceneObject> m_ProtectToggle;
    // The protection choice: on, the amplify button sends the reserved tickets.
    eng::Ref<eng::GuiToggle> m_btnToggle;
    eng::Ref<eng::GuiButton> m_btnAmplify;
    int m_haveProtectionCount = 0;
    int m_useProtectionCount = 0;
    // The amplify stones the step uses (the widget's), and the tickets reserved for a protected attempt.
    std::vector<NetUseMaterial> m_useMaterialList;
    std::vector<NetUseMaterial> m_useProtectList;
    // The step has been sent; further taps send nothing.
    bool m_bOnClick_Amplify = false;

    void Awake() override;
    void OnDestroy() override;

    // Keeps the item and the stones, counts and reserves the tickets, and draws at the frame's end.
    eng::Task Load_Gui(std::shared_ptr<NItemInstance> data, std::vector<NetUseMaterial> useMaterialList);
    void UpdateGui();
    // The amplify button: with the protection toggle on (and a level that takes tickets) the protected
    // step, otherwise the plain one; once. Either first marks the panel's step as the amplify.
    void OnClick_Amplify();
    void _NotUseTicketAmplify();
    // Sends the reserved tickets (reserving them now when none were); without enough tickets nothing is
    // sent and the dialog stays.
    void _UseTicketAmplify();
    void OnClick_AmplifyProtect() { _UseTicketAmplify(); }

    static void RegisterTemplate();
};

ENG_OPERATIONS(NItemAmplifyProtectionGui, ENG_OP(OnClick_Amplify), ENG_OP(OnClick_AmplifyProtect),
               ENG_OP(_NotUseTicketAmplify), ENG_OP(_UseTicketAmplify))
