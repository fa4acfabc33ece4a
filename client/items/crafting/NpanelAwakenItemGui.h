#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NItemAmplifyFailType.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

class NItemInstance;
class NUpdateAwakenItemInfo;
struct NItemData;
namespace eng {
class CutScene;
class GuiButton;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng
class NUpdateItemInfo;
struct NetItemBuffInfo;

// The awaken panel of an equipment item at its top enhance level: enchanting (a new option), converting
// (the options rolled again), amplifying (at a chance) and resetting the amplification. It shows the item
// before and after a step; its upgrade widget and the amplify confirmation send the steps.
class NpanelAwakenItemGui : public NGuiBase {
    ENG_CLASS(NpanelAwakenItemGui, NGuiBase)
public:
    static inline eng::Ref<NpanelAwakenItemGui> sm_Instance;

    // The presentations the panel plays, the last one kept for whoever reads the screen.
    enum class Present { None, Awake, Change, AmplifySuccess, AmplifyFail };
    // The step whose result the panel shows; it words the widget's state texts and the panel's messages.
    enum class ENHANCE_STEP { STEP_NONE = 0, STEP_ABILTYCONVERT = 1, STEP_AMPLIFY = 2 };

    // The presentations: the awaken and conversion objects and cut-scene, the amplify objects and its
    // success and failure cut-scenes, the overlay shown for 1.5 s after one (the toasts go in it) and the
    // parents of what the cut-scenes spawn, emptied at each end. Without them a result is drawn at once.
    eng::Ref<eng::SceneObject> m_PresentAwakeObj;
    eng::Ref<eng::SceneObject> m_PresentAmpObj;
    eng::Ref<eng::CutScene> m_PresentCutAwake;
    eng::Ref<eng::CutScene> m_PresentCutAmpSuccess;
    eng::Ref<eng::CutScene> m_PresentCutAmpFailed;
    eng::Ref<eng::SceneObject> m_NextSignalGuiPanel;
    eng::Ref<eng::SceneObject> m_AwakeSpawnRoot;
    eng::Ref<eng::SceneObject> m_AmpSpawnRoot;
    static constexpr float kOverlaySeconds = 1.5f;
    // How long the sample template's cut-scenes play.
    static constexpr float kCutSeconds = 1.0f;

    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<NUpdateItemInfo> m_OldItemInfoSlot;
    // The item widget: option lines, state, prices and the step buttons.
    eng::Ref<NUpdateAwakenItemInfo> m_NUpdateItemInfo;
    // Set by the amplify reply when protection items were used up by a failure.
    bool m_isProtection = false;
    // The last amplify's success and failure kind (NItemAmplifyFailType).
    bool m_bAmplify = false;
    int m_amplifyType = 0;
    // The owned reset passes, as the reset page shows them.
    std::int64_t m_InitAmpPassCount = 0;
    // The amplify reset: its button, the pass's icon and the owned count.
    eng::Ref<eng::GuiButton> m_btnInit;
    eng::Ref<eng::GuiSprite> m_spInitPassIcon;
    eng::Ref<eng::GuiLabel> m_lbInitPassCount;
    // Named by the template; read by nothing.
    std::string m_Amplify_Path;
    // Set by the overlay's tap; nothing waits on it.
    bool m_NextSignal = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick_Close() override;
    // While a cut-scene object is active; the back key waits meanwhile.
    bool IsPresentCut() const;

    ENHANCE_STEP EnhanceStep() const { return m_EnhanceStep; }
    void SetEnhanceStep(ENHANCE_STEP step) { m_EnhanceStep = step; }
    // Whether the copy kept before the last step had an option line of that buff.
    bool CheckBuffInfo(const NetItemBuffInfo& buff) const;
    // The panel's messages, worded by the current step: 0 the success toast, 2 the stone shortage box,
    // 3 the gold shortage's go-to-shop box (the amplify failures are told by ItemAmplifyPresent).
    void AwakenItemPopupMessage(int type, int subType);
    // The stone shortage box of a step, for a widget without its panel too.
    static void ShowStoneShortage(ENHANCE_STEP step);

    // A copy of the item before a step, for the before-and-after view.
    virtual void SetOldItemInfo(const std::shared_ptr<NItemInstance>& item);
    virtual void UpdatePanelItemInfo(std::shared_ptr<NItemInstance> item, int flag);
    eng::Task UpdatePanelItemInfoCo(std::shared_ptr<NItemInstance> item, int flag);
    virtual void ItemAwakePresent(std::shared_ptr<NItemInstance> item);
    // A result drawn: the step it words, the reset pass, the item, and the item grid, hero item view and
    // item scene's hero list when they are open. A conversion without an item closes the panel.
    void UpdateAwaken(std::shared_ptr<NItemInstance> item);
    void UpdateItemChange(std::shared_ptr<NItemInstance> item);
    void UpdateAmplify(bool success, std::uint8_t failType, std::shared_ptr<NItemInstance> item);
    virtual void ChangeAwalePresent(std::shared_ptr<NItemInstance> item);
    // The success or failure presentation, then the result message: a failure names what it did to the
    // amplification, or, when protection softened it, the protection left.
    virtual void ItemAmplifyPresent(bool success, std::uint8_t failType, std::shared_ptr<NItemInstance> item);
    // Shows the reset pass and how many are owned; the reset button is enabled with a pass and something
    // to reset on the item shown.
    virtual void UpdateInitAmpInfo();
    // The reset pass's item row (looked up once) and the passes owned.
    std::shared_ptr<const NItemData> TicketItem();
    std::int64_t MyTicketCount() const;
    // The reset button: refused for an item without options or amplification, else asked first.
    void OnClick_AmplifyInitPassAsk();
    // Resets the shown item's amplification with free passes, smallest stacks first.
    void Try_AmplifyInitPass();
    // The reset's refusal alone, for an item without options or amplification.
    void UpdateInitAmplifyInit();
    void OnClick_AmplifyInitHelp();
    void OnClick_NextSignal() { m_NextSignal = true; }
    // The old name of the reset's send, kept for the callers that name it.
    void SendItemBuffReset() { Try_AmplifyInitPass(); }

    const std::shared_ptr<NItemInstance>& ShownItem() const { return m_ItemInst; }
    const std::shared_ptr<NItemInstance>& OldItem() const { return m_oldBuffList; }
    Present LastPresent() const { return m_LastPresent; }
    // The text key of the result message last shown; empty when none.
    const std::string& ResultMessage() const { return m_ResultMessage; }

    static void RegisterTemplate();

private:
    // Plays a cut-scene with the presentation flag set for its duration, then shows the overlay.
    eng::Task PlayCutCo(eng::CutScene* cut);
    eng::Task AwakePresentCo(std::shared_ptr<NItemInstance> item, bool change);
    eng::Task AmplifyPresentCo(eng::CutScene* cut, bool success, std::uint8_t failType,
                               std::shared_ptr<NItemInstance> item);
    // Draws an amplify result; one drawn without a presentation names what it did there and then.
    void ApplyAmplify(bool success, std::uint8_t failType, std::shared_ptr<NItemInstance> item, bool told);
    static void RedrawItemScreens();
    // Whether the shown item has options or amplification to reset.
    bool HasSomethingToReset() const;
    std::shared_ptr<const NItemData> m_TicketItem;
    ENHANCE_STEP m_EnhanceStep = ENHANCE_STEP::STEP_NONE;
    std::shared_ptr<NItemInstance> m_ItemInst;
    std::shared_ptr<NItemInstance> m_oldBuffList;
    Present m_LastPresent = Present::None;
    std::string m_ResultMessage;
};

ENG_OPERATIONS(NpanelAwakenItemGui, ENG_OP(SendItemBuffReset), ENG_OP(UpdateInitAmpInfo),
               ENG_OP(OnClick_AmplifyInitPassAsk), ENG_OP(Try_AmplifyInitPass), ENG_OP(UpdateInitAmplifyInit),
               ENG_OP(OnClick_AmplifyInitHelp), ENG_OP(OnClick_NextSignal))
