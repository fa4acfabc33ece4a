#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <vector>

struct NChanceTable;

namespace eng {
class GuiLabel;
}

// The chance table of a lottery product: each hero or item its reward can draw, with the chance of drawing
// it (its column's chance times its own), in the table's order.
class NPanelChanceTableDlg : public NGuiBase {
    ENG_CLASS(NPanelChanceTableDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPanelChanceTableDlg.prefab";
    static inline eng::Ref<NPanelChanceTableDlg> sm_Instance;
    // The most lines the dialog shows.
    static constexpr std::size_t kMaxLines = 10;

    eng::Ref<eng::GuiLabel> m_TxTitle;
    std::vector<eng::Ref<eng::GuiLabel>> m_TxLines;

    void Awake() override;
    void OnDestroy() override;

    // Shows the chances of the product's lotteries; nothing for a product without one.
    void InitChanceTable(int productIndex);
    // The lines of one lottery: "name chance%" with the chance to two decimals; entries whose row is
    // missing are skipped.
    static std::vector<std::string> ChanceLines(const NChanceTable& table);
    // Pushes the dialog on the current manager for the product.
    static NPanelChanceTableDlg* Open(int productIndex);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelChanceTableDlg)
