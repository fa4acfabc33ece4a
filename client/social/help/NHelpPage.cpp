/*
 * Shows one child of a list object at a time and keeps an "n/m" label in step. Start calls Init to
 * collect the children, and NextPage and PrevPage then move m_selectPage, hiding the old child
 * before showing the new one.
 */
#include "client/social/help/NHelpPage.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NHelpPage::Start() {
    if (m_listPage.empty()) {
        Init();
        return;
    }
    // With the pages already collected, the view goes back to the first one.
    if (m_selectPage != 0) {
        Show(m_selectPage, false);
        m_selectPage = 0;
        Show(m_selectPage, true);
        PageLabelRefresh();
    }
}

void NHelpPage::OnDestroy() {
    m_tListParent.Reset();
    m_listPage.clear();
}

// An index out of range or an object already gone is ignored, so callers need no check.
void NHelpPage::Show(int page, bool shown) {
    if (page >= 0 && page < static_cast<int>(m_listPage.size())) {
        if (eng::SceneObject* object = m_listPage[static_cast<std::size_t>(page)].Get()) {
            object->SetActive(shown);
        }
    }
}

void NHelpPage::Init() {
    m_listPage.clear();
    eng::SceneObject* parent = m_tListParent.Get();
    // Without a parent the size is 0, so the loop never touches the null pointer.
    m_pageSize = parent ? parent->ChildCount() : 0;
    for (int i = 0; i < m_pageSize; ++i) {
        eng::SceneObject* child = parent->GetChild(i);
        child->SetActive(false);
        m_listPage.emplace_back(child);
    }
    if (!m_listPage.empty()) {
        m_selectPage = 0;
    }
    PageLabelRefresh();
    Show(m_selectPage, true);
}

void NHelpPage::PageLabelRefresh() {
    if (eng::GuiLabel* label = m_labelPage.Get()) {
        // The index counts from 0 and the label from 1: index 0 of 3 pages reads "1/3".
        label->SetText(eng::TextFormat::Format("{0}/{1}", m_selectPage + 1, m_pageSize));
    }
}

void NHelpPage::NextPage() {
    // No wrap-around: on index 2 of 3 pages, 2 + 1 >= 3 ends the call.
    if (m_pageSize == 0 || m_selectPage + 1 >= m_pageSize) {
        return;
    }
    Show(m_selectPage, false);
    ++m_selectPage;
    Show(m_selectPage, true);
    PageLabelRefresh();
}

void NHelpPage::PrevPage() {
    if (m_selectPage <= 0) {
        return;
    }
    Show(m_selectPage, false);
    --m_selectPage;
    Show(m_selectPage, true);
    PageLabelRefresh();
}
