#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NItemAmplifyFailType.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

class NItemInstance;
class NUpdateItemInfo;

// The awaken panel of an equipment item at its top enhance level: enchanting (a new option), converting
// (the options rolled again), amplifying (at a chance) and resetting the amplification. It shows the item
// before and after a step; its upgrade widget and the amplify confirmation send the steps.
class NpanelAwakenItemGui : public NGuiBase {
    ENG_CLASS(NpanelAwakenItemGui, NGuiBase)
public:
    static inline eng::Ref<NpanelAwakenItemGui> sm_Instance;

    // The presentations the panel plays, the last one kept for whoever reads the screen.
    enum class Present { None, Awake, Change, AmplifySuccess, AmplifyFail };

    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<NUpdateItemInfo> m_OldItemInfoSlot;
    // Set by the amplify reply when protection items were used up by a failure.
    bool m_isProtection = false;
    // The owned reset passes, as the reset page shows them.
    std::int64_t m_InitAmpPassCount = 0;

    void Awake() override;
    void OnDestroy() override;

    // A copy of the item before a step, for the before-and-after view.
    virtual void SetOldItemInfo(const std::shared_ptr<NItemInstance>& item);
    virtual void UpdatePanelItemInfo(std::shared_ptr<NItemInstance> item, int flag);
    eng::Task UpdatePanelItemInfoCo(std::shared_ptr<NItemInstance> item, int flag);
    virtual void ItemAwakePresent(std::shared_ptr<NItemInstance> item);
    virtual void ChangeAwalePresent(std::shared_ptr<NItemInstance> item);
    // The success or failure presentation, then the result message: a failure names what it did to the
    // amplification, or, when protection softened it, the protection left.
    virtual void ItemAmplifyPresent(bool success, std::uint8_t failType, std::shared_ptr<NItemInstance> item);
    // Shows the reset pass and how many are owned.
    virtual void UpdateInitAmpInfo();
    // The reset button: resets the shown item's amplification with free passes.
    void SendItemBuffReset();

    const std::shared_ptr<NItemInstance>& ShownItem() const { return m_ItemInst; }
    const std::shared_ptr<NItemInstance>& OldItem() const { return m_OldItem; }
    Present LastPresent() const { return m_LastPresent; }
    // The text key of the result message last shown; empty when none.
    const std::string& ResultMessage() const { return m_ResultMessage; }

    static void RegisterTemplate();

private:
    std::shared_ptr<NItemInstance> m_ItemInst;
    std::shared_ptr<NItemInstance> m_OldItem;
    Present m_LastPresent = Present::None;
    std::string m_ResultMessage;
};

ENG_OPERATIONS(NpanelAwakenItemGui, ENG_OP(SendItemBuffReset), ENG_OP(UpdateInitAmpInfo))
