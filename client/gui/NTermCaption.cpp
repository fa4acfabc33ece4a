/*
 * Show writes a term and remembers both its text and the store's generation, which OnLocalize and
 * OnEnable compare to decide whether to write again.
 */
#include "client/gui/NTermCaption.h"

#include "client/base/NUtil.h"
#include "engine/gui/GuiLabel.h"
#include "engine/i18n/TermStore.h"

void NTermCaption::Show(std::string key) {
    m_Key = std::move(key);
    eng::GuiLabel* label = GetComponent<eng::GuiLabel>();
    if (!label || m_Key.empty()) {
        return;
    }
    // A term the pack lacks shows nothing rather than its key.
    m_Shown = NUtil::Localize(m_Key);
    if (m_Shown == m_Key) {
        // m_Shown must hold exactly what the label gets, here an empty text, or OnLocalize would
        // not recognise its own work.
        m_Shown.clear();
    }
    m_Generation = eng::TermStore::Get().Generation();
    label->SetText(m_Shown);
}

void NTermCaption::OnEnable() {
    if (!m_Key.empty() && m_Generation != eng::TermStore::Get().Generation()) {
        OnLocalize();
    }
}

void NTermCaption::OnLocalize() {
    eng::GuiLabel* label = GetComponent<eng::GuiLabel>();
    if (label && label->Text() == m_Shown) {
        Show(m_Key);
    }
}
