#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <array>
#include <cstddef>

class NPlayer;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// A read-only card of one unit: portrait, name, level, enhance step, grade stars, troop number and eighteen
// stats, each as its base and the part the buffs add. The chat opens it for a hero link; at most one is live
// (sm_Instance), which the item equip replies redraw.
class NPanelCharDetail : public NGuiBase {
    ENG_CLASS(NPanelCharDetail, NGuiBase)
public:
    static inline eng::Ref<NPanelCharDetail> sm_Instance;
    // The preview unit's object the chat made for the panel; it goes with the panel.
    static inline eng::Ref<eng::SceneObject> m_ChatCharObj;

    // The object template of the panel.
    static constexpr const char* kPrefabPath = "bundle/gui/hero/NPanelCharDetail.prefab";

    eng::Ref<eng::SceneObject> m_StarGroup;
    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::GuiSprite> m_spCardPic;
    eng::Ref<eng::GuiLabel> m_TxEnhance;
    eng::Ref<eng::GuiLabel> m_TxLevel;
    eng::Ref<eng::GuiLabel> m_TxTroop;
    eng::Ref<eng::GuiLabel> m_TxCardName;
    eng::Ref<eng::GuiLabel> m_TxCardLevel;

    // The eighteen stat rows, in their order.
    enum class Row : int {
        Life,
        Mana,
        Ad,
        Ap,
        Armor,
        Resist,
        AttSpeed,
        CriChance,
        CriDamage,
        Speed,
        AdSucking,
        ApSucking,
        ArmorPass,
        MagicPass,
        Cooling,
        Strong,
        RegenLife,
        RegenMana
    };
    static constexpr std::size_t kRowCount = 18;
    struct RowLabels {
        eng::Ref<eng::GuiLabel> base;
        eng::Ref<eng::GuiLabel> add;
    };
    std::array<RowLabels, kRowCount> m_RowLabels;
    const RowLabels& Labels(Row row) const { return m_RowLabels[static_cast<std::size_t>(row)]; }
    // The base label's name of each row ("m_TxLife"); the bonus label adds "Add".
    static const char* RowName(Row row);

    void Awake() override;
    void OnDestroy() override;

    void UpdateNPanelCharDetail(NPlayer* nPlayer);
    eng::Task UpdateNPanelChatCardDatailCo(NPlayer* player);
    eng::Task ReflashPanelCharDetailCo();
    // The redraws for the stored unit so far (the equip replies ask for them).
    int Redraws() const { return m_Redraws; }
    void OnClick_Close() override;

    // A hero link of a chat message: the panel under the GUI camera for a preview unit of the linked hero's
    // row. The index comes from another player's message, so it is only looked up in the local hero table:
    // an unknown one opens the panel unfilled, and nothing is asked of the server. Null when no panel opens.
    static NPanelCharDetail* OpenChatCardDetail(int cardIndex);
    // Registers the panel's sample template.
    static void RegisterTemplate();

private:
    int m_Redraws = 0;
};

ENG_OPERATIONS(NPanelCharDetail)
