#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NBuffInstance;
class NItemInstance;
class NPlayer;
struct NBuffData;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// A battle unit's equipment and effects; the battle pauses while it is open. Its own list holds the worn
// items, m_BuffScrollViewItem the effect lines.
class NPanelPlayerAbilityGuiDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelPlayerAbilityGuiDlg, NAddScrollViewItem)
public:
    // The arguments of one effect line.
    struct BuffLine {
        std::shared_ptr<const NBuffData> buff;
        float randAmp = 0.0f;
        int enhance = 0;
        int amplification = 0;
        int skillLevel = 1;
        int flag = 0;
    };

    eng::Ref<eng::GuiLabel> m_TxCardName;
    eng::Ref<NAddScrollViewItem> m_BuffScrollViewItem;
    eng::Ref<eng::SceneObject> m_AllBuffCheck;
    eng::Ref<NPlayer> m_Player;
    bool m_AllBuffCheckFlag = false;
    // The effect lines of the last fill, in the unit's buff order; the option line widgets draw them.
    std::vector<BuffLine> m_BuffLines;
    // The worn items shown, in wearing order.
    std::vector<std::shared_ptr<NItemInstance>> m_EquipShown;

    void Start() override;
    void OnDestroy() override;

    void UpdatePlayerAbilityGuiDlg(NPlayer* nPlayer);
    void UpdatePlayerBuff();
    void OnClick_CheckAllBuff();
    // The line of one buff, or none for a buff the dialog does not list.
    static std::optional<BuffLine> LineOf(const NBuffInstance& buff, bool allBuffs);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelPlayerAbilityGuiDlg, ENG_OP(OnClick_CheckAllBuff))
