#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <string>
#include <vector>

struct NItemData;
struct NStageData;

// The where-to-get dialog: the stages whose clear or drop rewards give an item.
class NCollectDlg : public NGuiBase {
    ENG_CLASS(NCollectDlg, NGuiBase)
public:
    static inline eng::Ref<NCollectDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/etc/NCollectDlgPreFab";

    void Awake() override;
    void OnDestroy() override;

    // Closes an open dialog, then opens one for the item row; false with the text to show instead when
    // there is no row or no stage gives the item.
    static bool OpenColletDlg(const NItemData* item_data, std::string& message);
    // Closes the open dialog, if any.
    static void Close();

    // The stages shown, in order.
    void UpdateGui(std::vector<std::shared_ptr<const NStageData>> find_stages, std::string caption);
    const std::vector<std::shared_ptr<const NStageData>>& Stages() const { return m_Stages; }
    const std::string& Caption() const { return m_Caption; }

    static void RegisterTemplate();

private:
    std::vector<std::shared_ptr<const NStageData>> m_Stages;
    std::string m_Caption;
};

ENG_OPERATIONS(NCollectDlg)
