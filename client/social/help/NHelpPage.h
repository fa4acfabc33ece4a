#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace eng {
class GuiLabel;
}

// One help page: its sub-pages, leafed through with next and previous, and the "n/m" counter.
class NHelpPage : public eng::Component {
    ENG_CLASS(NHelpPage, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_tListParent;
    eng::Ref<eng::GuiLabel> m_labelPage;
    std::vector<eng::Ref<eng::SceneObject>> m_listPage;
    int m_selectPage = 0;
    int m_pageSize = 0;

    void Start() override;
    void OnDestroy() override;

    void Init();
    void PageLabelRefresh();
    void NextPage();
    void PrevPage();

private:
    void Show(int page, bool shown);
};

ENG_OPERATIONS(NHelpPage, ENG_OP(NextPage), ENG_OP(PrevPage))
