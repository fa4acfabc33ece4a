#include "client/heroes/detail/NPanelBackStoryDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPanelBackStoryDlg::Start() {
    NGuiBase::Start();
    UpdateBackStoryDlg();
}

void NPanelBackStoryDlg::UpdateBackStoryDlg() {
    eng::GuiLabel* label = m_TxBackStory.Get();
    if (!label) {
        return;
    }
    // A missing story key shows as the key itself, as every missing term does; only a missing card row
    // says there is no story.
    std::string text;
    if (m_CardData) {
        text = NUtil::Localize(eng::TextFormat::Format("BackStory_{0}", m_CardData->m_CardGroup));
    }
    if (text.empty()) {
        text = NUtil::Localize("BackStory_None");
    }
    label->SetText(std::move(text));
}
