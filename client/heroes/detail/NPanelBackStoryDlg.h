#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

struct NCardData;
namespace eng {
class GuiLabel;
}  // namespace eng

// The back story of a hero's card row, written when the dialog starts.
class NPanelBackStoryDlg : public NGuiBase {
    ENG_CLASS(NPanelBackStoryDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/book/NPanelBackStoryDlg";

    eng::Ref<eng::GuiLabel> m_TxBackStory;

    void SetCardData(std::shared_ptr<const NCardData> cardData) { m_CardData = std::move(cardData); }

    void Start() override;

private:
    void UpdateBackStoryDlg();

    std::shared_ptr<const NCardData> m_CardData;
};

ENG_OPERATIONS(NPanelBackStoryDlg)
