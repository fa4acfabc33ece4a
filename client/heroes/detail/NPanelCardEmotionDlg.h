#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>

class NCardInstance;
class NUpdateCardInstInfo;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// A hero's emotions, one row each, ordered by the level they need; opened from the hero's detail.
class NPanelCardEmotionDlg : public NGuiBase {
    ENG_CLASS(NPanelCardEmotionDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/emotion/NPanelCardEmotionDlg";
    static constexpr const char* kRowPrefabPath = "bundle/gui/emotion/NCardEmotionObj";
    static constexpr const char* kHelpPage = "help003";

    // The open dialog; openers open no second one.
    static inline eng::Ref<NPanelCardEmotionDlg> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_UpdateCardInstInfo;
    eng::Ref<eng::GuiLabel> m_txLevel;
    eng::Ref<eng::GuiScrollView> m_EmotionUIScrollView;
    eng::Ref<eng::GuiGrid> m_EmotionUIGrid;
    std::optional<NObjectTemplate> m_EmotionUIObject;

    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    // Fills the dialog at once; a null hero fills nothing.
    void SetCardInst(std::shared_ptr<NCardInstance> cardInst);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_OpenHelp();

    // The built-in templates of the dialog, its row and the back-story dialog.
    static void RegisterTemplates();

private:
    void UpdatePanelCardEmotionDlg();

    std::shared_ptr<NCardInstance> m_CardInst;
};

ENG_OPERATIONS(NPanelCardEmotionDlg, ENG_OP(OnClick_OpenHelp))
