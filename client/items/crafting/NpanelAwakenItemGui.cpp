/*
 * Drives the panel that shows one item and presents the outcome of awakening it, converting its
 * abilities or amplifying it. An outcome enters through ItemAwakePresent, ChangeAwalePresent or
 * ItemAmplifyPresent, which play a cut-scene in a coroutine when its objects exist and otherwise
 * apply the result at once. Both ways end in UpdateAwaken, UpdateItemChange or UpdateAmplify,
 * which replace m_ItemInst and redraw the other item screens. m_EnhanceStep is shared by these
 * paths and picks the wording of the messages, so it has to be set before AwakenItemPopupMessage
 * runs. A separate path spends a pass to reset the item's amplification, and RegisterTemplate
 * builds the panel's object tree.
 */
#include "client/items/crafting/NpanelAwakenItemGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCRMProductData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NUpdateAwakenItemInfo.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NMessageBoxGoShop.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// A null item is handed on to the slot as it is; only a missing slot is skipped.
void Show(const eng::Ref<NUpdateItemInfo>& slot, const std::shared_ptr<NItemInstance>& item) {
    if (NUpdateItemInfo* shown = slot.Get()) {
        shown->SetItem_Inst(item);
    }
}

// Returns a localization key, or null when there is nothing to say, so the caller has to test the
// result before localizing it.
const char* FailMessage(NItemAmplifyFailType failType) {
    switch (failType) {
        case NItemAmplifyFailType::None:
            return "Message_Amplify_NoChange";
        case NItemAmplifyFailType::Minus:
            return "Message_Amplify_Down";
        case NItemAmplifyFailType::Zero:
            return "Message_Amplify_Reset";
        default:
            // A broken amplification is told by its presentation alone.
            return nullptr;
    }
}

// The wording of a step's messages: amplify, convert, enchant.
const char* ByStep(NpanelAwakenItemGui::ENHANCE_STEP step, const char* amplify, const char* convert,
                   const char* enchant) {
    // STEP_NONE falls into the default, so an awakening, which runs with no step set, gets the
    // enchant wording.
    switch (step) {
        case NpanelAwakenItemGui::ENHANCE_STEP::STEP_AMPLIFY:
            return amplify;
        case NpanelAwakenItemGui::ENHANCE_STEP::STEP_ABILTYCONVERT:
            return convert;
        default:
            return enchant;
    }
}

}  // namespace

// Publishes this panel as the shared instance. A panel that wakes later takes the place over,
// which is why OnDestroy compares before it clears.
void NpanelAwakenItemGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NpanelAwakenItemGui>(this);
}

static void SetShownObject(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

static void SetCutShown(const eng::Ref<eng::CutScene>& cut, bool shown) {
    if (eng::CutScene* c = cut.Get()) {
        c->Owner().SetActive(shown);
    }
}

// PlayCutCo raises this flag before its wait and lowers it after; the two calls have to stay
// paired, since nothing else here lowers it.
static void SetPresenting(bool presenting) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(presenting);
    }
}

// Removes the last child until none is left. The loop ends only because DestroyImmediate takes the
// child out of the parent at once; a deferred destroy would leave ChildCount unchanged and spin
// forever.
static void DestroyChildren(const eng::Ref<eng::SceneObject>& root) {
    if (eng::SceneObject* parent = root.Get()) {
        while (parent->ChildCount() > 0) {
            eng::World::DestroyImmediate(parent->GetChild(parent->ChildCount() - 1));
        }
    }
}

void NpanelAwakenItemGui::Start() {
    NGuiBase::Start();
    UpdateInitAmpInfo();
    m_EnhanceStep = ENHANCE_STEP::STEP_NONE;
    SetShownObject(m_PresentAwakeObj, false);
    SetShownObject(m_PresentAmpObj, false);
    SetShownObject(m_NextSignalGuiPanel, false);
    // RegisterTemplate switches off the overlays but not the cuts inside them, so the cuts are
    // switched off here. IsPresentCut reads each cut's own active flag and would otherwise report
    // a running presentation from the start.
    SetCutShown(m_PresentCutAwake, false);
    SetCutShown(m_PresentCutAmpSuccess, false);
    SetCutShown(m_PresentCutAmpFailed, false);
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::OpenItemAwaken);
}

// A cut counts as presenting while its owner object is active, not while it is playing. PlayCutCo
// activates the owner and the calling coroutine switches it off after the overlay time, so this
// stays true through the result message as well.
bool NpanelAwakenItemGui::IsPresentCut() const {
    for (const auto* cut : {&m_PresentCutAwake, &m_PresentCutAmpSuccess, &m_PresentCutAmpFailed}) {
        if (const eng::CutScene* c = cut->Get(); c && c->Owner().ActiveSelf()) {
            return true;
        }
    }
    return false;
}

void NpanelAwakenItemGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the shared instance only if it still points here, so destroying an old panel does not
    // unregister a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NpanelAwakenItemGui::OnClick_Close() {
    NGuiBase::OnClick_Close();
    m_EnhanceStep = ENHANCE_STEP::STEP_NONE;
}

// Tells whether the snapshot kept by SetOldItemInfo already had this option. Only buffIdx is
// compared, so a line with the same index but another value still counts as present. Without a
// snapshot, or with one that has no option list, the answer is false.
bool NpanelAwakenItemGui::CheckBuffInfo(const NetItemBuffInfo& buff) const {
    if (!m_oldBuffList || !m_oldBuffList->BaseInfo().buffs) {
        return false;
    }
    const auto& lines = *m_oldBuffList->BaseInfo().buffs;
    return std::any_of(lines.begin(), lines.end(),
                       [&buff](const NetItemBuffInfo& line) { return line.buffIdx == buff.buffIdx; });
}

// Takes the step as a parameter instead of reading m_EnhanceStep, so a caller can report a
// shortage for a step without changing the panel's state.
void NpanelAwakenItemGui::ShowStoneShortage(ENHANCE_STEP step) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize(ByStep(step, "Message_Amplify_Lack_MagicStone_Amplify",
                                                         "Message_Amplify_Lack_MagicStone_Convert",
                                                         "Message_Amplify_Lack_MagicStone_Enchant")),
                                  nullptr, "");
}

// Type 0 is a success, 1 a failed amplification, 2 a lack of stones and 3 a lack of gold; other
// values do nothing. subType matters for type 1 alone, where it is read as NItemAmplifyFailType:
// type 1 with Minus, for example, shows "Message_Amplify_Down". Types 0, 2 and 3 take their
// wording from m_EnhanceStep.
void NpanelAwakenItemGui::AwakenItemPopupMessage(int type, int subType) {
    switch (type) {
        case 0:
            m_ResultMessage = ByStep(m_EnhanceStep, "Message_Amplify_Success_Amplify",
                                     "Message_Amplify_Success_Convert", "Message_Amplify_Success_Enchant");
            NNotice::OpenNotice(NUtil::Localize(m_ResultMessage));
            break;
        case 1:
            // Protection is tested first and overrides the fail type: the player is told that a
            // ticket kept the item unchanged, and a box gives the count of protection items. This
            // needs m_isProtection to be still set, so ApplyAmplify clears it only after the
            // failure has been told.
            if (m_isProtection) {
                m_ResultMessage = "Message_Amplify_NoChange_ByTicket";
                NNotice::OpenNotice(NUtil::Localize(m_ResultMessage));
                NOkMessageBox::OpenMessageBox(
                    NUtil::Localize("Label_Common_Notify"),
                    eng::TextFormat::Format(
                        NUtil::Localize("Fomat_Amplify_NoChange_ByTicket"),
                        NItemInven::Instance().GetItemInstCountByType(NItemType::BrokeAmplifyProtect, 0)),
                    nullptr, "");
            } else if (const char* key = FailMessage(static_cast<NItemAmplifyFailType>(subType))) {
                m_ResultMessage = key;
                NNotice::OpenNotice(NUtil::Localize(key));
            }
            break;
        case 2:
            ShowStoneShortage(m_EnhanceStep);
            break;
        case 3:
            // A lack of gold opens the box that leads to the shop, where a lack of stones gives a
            // plain notice.
            NMessageBoxGoShop::OpenMessagGoShop(
                NUtil::Localize(ByStep(m_EnhanceStep, "Message_Amplify_Lack_Gold_Amplify",
                                       "Message_Amplify_Lack_Gold_Convert",
                                       "Message_Amplify_Lack_Gold_Enchant")),
                std::nullopt);
            break;
        default:
            break;
    }
}

void NpanelAwakenItemGui::SetOldItemInfo(const std::shared_ptr<NItemInstance>& item) {
    // The snapshot is a new instance built from the item, so giving the panel another item later
    // does not replace the one that CheckBuffInfo compares with. A null item clears both the
    // snapshot and its slot.
    m_oldBuffList = item ? std::make_shared<NItemInstance>(*item) : nullptr;
    Show(m_OldItemInfoSlot, m_oldBuffList);
}

// The one place here that replaces m_ItemInst; the item slot and the awaken widget are given the
// same instance so that they agree. After the move the parameter is empty, so the lines below have
// to use the member. The second argument has no effect.
void NpanelAwakenItemGui::UpdatePanelItemInfo(std::shared_ptr<NItemInstance> item, int /*flag*/) {
    m_ItemInst = std::move(item);
    Show(m_ItemInfo, m_ItemInst);
    if (NUpdateAwakenItemInfo* widget = m_NUpdateItemInfo.Get()) {
        widget->SetItem_Inst(m_ItemInst);
    }
}

// Offers UpdatePanelItemInfo to callers that need a task. It never suspends, so the panel is
// already redrawn when the task completes.
eng::Task NpanelAwakenItemGui::UpdatePanelItemInfoCo(std::shared_ptr<NItemInstance> item, int flag) {
    UpdatePanelItemInfo(std::move(item), flag);
    co_return;
}

// The cut and its overlay are both needed for the presentation. If either is missing the result is
// applied directly, so the panel still gets the new item.
void NpanelAwakenItemGui::ItemAwakePresent(std::shared_ptr<NItemInstance> item) {
    m_LastPresent = Present::Awake;
    eng::CutScene* cut = m_PresentCutAwake.Get();
    if (!cut || !m_PresentAwakeObj) {
        UpdateAwaken(std::move(item));
        return;
    }
    StartTask(AwakePresentCo(std::move(item), false));
}

// Shares the awaken cut and overlay; the flag passed to AwakePresentCo selects the conversion's
// update instead of the awakening's.
void NpanelAwakenItemGui::ChangeAwalePresent(std::shared_ptr<NItemInstance> item) {
    m_LastPresent = Present::Change;
    m_EnhanceStep = ENHANCE_STEP::STEP_ABILTYCONVERT;
    if (!m_PresentCutAwake || !m_PresentAwakeObj) {
        UpdateItemChange(std::move(item));
        return;
    }
    StartTask(AwakePresentCo(std::move(item), true));
}

// Plays a cut from its beginning, waits for its duration and then shows the signal object. The
// caller must pass a non-null cut and hide both the cut and the signal afterwards. The pointer is
// not used after the wait, so the cut may disappear meanwhile without being touched here.
eng::Task NpanelAwakenItemGui::PlayCutCo(eng::CutScene* cut) {
    cut->Owner().SetActive(true);
    // Stopping first makes a cut that was played before start again from its beginning.
    cut->Stop();
    cut->Play();
    SetPresenting(true);
    // A cut with zero or negative duration is not waited for, and the signal appears at once.
    if (cut->Duration() > 0.0f) {
        co_await eng::Seconds(cut->Duration());
    }
    SetPresenting(false);
    SetShownObject(m_NextSignalGuiPanel, true);
}

// Unlike the amplify presentation, this draws the new item while the overlay is still up and then
// tells the result. The update has to come before the message because it sets m_EnhanceStep: with
// change false it becomes STEP_NONE and the notice uses the enchant text, with change true it
// becomes STEP_ABILTYCONVERT and the notice uses the convert text.
eng::Task NpanelAwakenItemGui::AwakePresentCo(std::shared_ptr<NItemInstance> item, bool change) {
    SetShownObject(m_PresentAwakeObj, true);
    co_await PlayCutCo(m_PresentCutAwake.Get());
    if (change) {
        UpdateItemChange(std::move(item));
    } else {
        UpdateAwaken(std::move(item));
    }
    AwakenItemPopupMessage(0, 0);
    co_await eng::Seconds(kOverlaySeconds);
    SetShownObject(m_NextSignalGuiPanel, false);
    SetShownObject(m_PresentAwakeObj, false);
    // The cut is looked up again because it may have gone during the waits.
    if (eng::CutScene* shown = m_PresentCutAwake.Get()) {
        shown->Owner().SetActive(false);
    }
    DestroyChildren(m_AwakeSpawnRoot);
}

// The previous result message is cleared first. A broken item sets no message of its own, so
// without this m_ResultMessage would still hold the text of an earlier attempt.
void NpanelAwakenItemGui::ItemAmplifyPresent(bool success, std::uint8_t failType,
                                             std::shared_ptr<NItemInstance> item) {
    m_LastPresent = success ? Present::AmplifySuccess : Present::AmplifyFail;
    m_ResultMessage.clear();
    eng::CutScene* cut = success ? m_PresentCutAmpSuccess.Get() : m_PresentCutAmpFailed.Get();
    if (!m_PresentAmpObj || !cut) {
        ApplyAmplify(success, failType, std::move(item), false);
        return;
    }
    StartTask(AmplifyPresentCo(cut, success, failType, std::move(item)));
}

eng::Task NpanelAwakenItemGui::AmplifyPresentCo(eng::CutScene* cut, bool success, std::uint8_t failType,
                                                std::shared_ptr<NItemInstance> item) {
    // Keeps a reference beside the raw pointer, so that after the waits the cut can be checked for
    // existence before it is switched off.
    const eng::Ref<eng::CutScene> played(cut);
    SetShownObject(m_PresentAmpObj, true);
    co_await PlayCutCo(cut);
    // The result is told over the overlay and drawn after it.
    m_EnhanceStep = ENHANCE_STEP::STEP_AMPLIFY;
    if (success) {
        AwakenItemPopupMessage(0, 0);
    } else {
        AwakenItemPopupMessage(1, failType);
    }
    co_await eng::Seconds(kOverlaySeconds);
    SetShownObject(m_NextSignalGuiPanel, false);
    SetShownObject(m_PresentAmpObj, false);
    DestroyChildren(m_AmpSpawnRoot);
    if (eng::CutScene* shown = played.Get()) {
        shown->Owner().SetActive(false);
    }
    // The item changes on the panel only now, once the overlay is gone. The last argument says
    // that the message was already shown, which keeps ApplyAmplify from telling a failure twice.
    ApplyAmplify(success, failType, std::move(item), true);
}

// Draws the amplify result and ends the attempt. told is false only when ItemAmplifyPresent
// skipped the presentation.
void NpanelAwakenItemGui::ApplyAmplify(bool success, std::uint8_t failType,
                                       std::shared_ptr<NItemInstance> item, bool told) {
    UpdateAmplify(success, failType, std::move(item));
    // Without a presentation nothing has told the failure yet: it is named as the result is drawn.
    if (!success && !told) {
        AwakenItemPopupMessage(1, failType);
    }
    // Protection covers a single attempt. The flag is dropped on success and failure alike, and
    // last, because the failure message above depends on it.
    m_isProtection = false;
}

// Each of these screens may be closed, so each is refreshed only if its instance exists.
void NpanelAwakenItemGui::RedrawItemScreens() {
    if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
        grid->UpdateGui();
    }
    if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
        view->UpdateGuiByTroopsInfo();
    }
    if (NSceneItemRootGui* scene = NSceneItemRootGui::sm_Instance.Get()) {
        scene->RefreshHeroInven();
    }
}

// Returns the step to STEP_NONE, which also decides the wording of the notice that AwakePresentCo
// shows next.
void NpanelAwakenItemGui::UpdateAwaken(std::shared_ptr<NItemInstance> item) {
    m_EnhanceStep = ENHANCE_STEP::STEP_NONE;
    UpdateInitAmpInfo();
    UpdatePanelItemInfo(std::move(item), 0);
    RedrawItemScreens();
}

// A null item means there is nothing left to show, so the panel closes, which also puts the step
// back to STEP_NONE. The other screens are redrawn in both cases.
void NpanelAwakenItemGui::UpdateItemChange(std::shared_ptr<NItemInstance> item) {
    m_EnhanceStep = ENHANCE_STEP::STEP_ABILTYCONVERT;
    UpdateInitAmpInfo();
    if (item) {
        UpdatePanelItemInfo(std::move(item), 0);
    } else {
        OnClick_Close();
    }
    RedrawItemScreens();
}

// Keeps the outcome in m_bAmplify and m_amplifyType besides drawing it; failType is stored on a
// success too, so it has meaning only while m_bAmplify is false.
void NpanelAwakenItemGui::UpdateAmplify(bool success, std::uint8_t failType,
                                        std::shared_ptr<NItemInstance> item) {
    m_bAmplify = success;
    m_amplifyType = failType;
    m_EnhanceStep = ENHANCE_STEP::STEP_AMPLIFY;
    UpdateInitAmpInfo();
    UpdatePanelItemInfo(std::move(item), 0);
    RedrawItemScreens();
}

// Looks the item row up on first use and keeps it. While the data manager or the row is missing
// nothing is cached, so the next call tries again.
std::shared_ptr<const NItemData> NpanelAwakenItemGui::TicketItem() {
    if (!m_TicketItem) {
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            m_TicketItem = data->FindItemData(NConstants::ITEM_AMP_INIT_DATA_INDEX);
        }
    }
    return m_TicketItem;
}

// Counts by the same item type that Try_AmplifyInitPass spends, so the shown number and the
// payment refer to the same passes.
std::int64_t NpanelAwakenItemGui::MyTicketCount() const {
    return NItemInven::Instance().GetNetUseMaterialsCount(NItemType::DisenchantFree);
}

// One rule shared by the reset button, the question and the notice: NItemInstance decides from the
// amplify points and the option lines. With no item there is nothing to reset.
bool NpanelAwakenItemGui::HasSomethingToReset() const {
    if (!m_ItemInst) {
        return false;
    }
    return NItemInstance::HasAmplifyToReset(m_ItemInst->BaseInfo().item_amp_point,
                                            m_ItemInst->BaseInfo().buffs);
}

// Recounts the passes and redraws the icon, count and button of the reset. With 1 pass and no item
// the button is enabled; with 5 passes and an item that has nothing to reset it is disabled; with
// 0 passes it is disabled whatever the item.
void NpanelAwakenItemGui::UpdateInitAmpInfo() {
    m_InitAmpPassCount = MyTicketCount();
    if (eng::GuiSprite* icon = m_spInitPassIcon.Get()) {
        if (const std::shared_ptr<const NItemData> ticket = TicketItem()) {
            // The atlas path is optional in the item row; a row without one sets an empty atlas
            // name.
            icon->SetAtlasName(ticket->m_IconAtlasPath.value_or(""));
            icon->SetSpriteName(ticket->m_IconSpriteName);
        }
    }
    if (eng::GuiLabel* count = m_lbInitPassCount.Get()) {
        count->SetText(NUtil::GetMoneyString(std::to_string(m_InitAmpPassCount)));
    }
    if (eng::GuiButton* button = m_btnInit.Get()) {
        // With no item on the panel yet only the pass counts.
        button->SetIsEnabled(m_InitAmpPassCount >= 1 && (!m_ItemInst || HasSomethingToReset()));
    }
}

// The button can be enabled while no item is on the panel, so the check is repeated here and such
// a click ends in the notice instead of the question.
void NpanelAwakenItemGui::OnClick_AmplifyInitPassAsk() {
    if (!HasSomethingToReset()) {
        UpdateInitAmplifyInit();
        return;
    }
    // The yes answer is bound by name, so renaming Try_AmplifyInitPass means changing this string
    // too. No is given no handler.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Item_Amplify_Init_Ask"), this, "Try_AmplifyInitPass",
                                  nullptr, "");
}

// Despite its name this resets nothing: it shows the notice when there is nothing to reset and
// otherwise does nothing.
void NpanelAwakenItemGui::UpdateInitAmplifyInit() {
    if (!HasSomethingToReset()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_ITEM_AMPLIFYRESET_NOT_ENOUGH_AMPLIFY"), nullptr,
                                      "");
    }
}

void NpanelAwakenItemGui::OnClick_AmplifyInitHelp() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Item_Amplify_Init_Help"), nullptr, "");
}

// Runs on the yes answer, some time after the question was opened, so the session, the item and
// the passes are all checked again. Without a session or an item it returns silently.
void NpanelAwakenItemGui::Try_AmplifyInitPass() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInst) {
        return;
    }
    // Asks the inventory for the stacks that make up NEED_TICKET_MIN passes; an empty result is
    // treated as too few and ends in the shortage notice, with no request sent.
    const std::optional<std::vector<NetUseMaterial>> passes = NItemInven::Instance().GetNetUseMaterials(
        NItemType::DisenchantFree, NConstantsCS::SkillExtraction::NEED_TICKET_MIN);
    if (!passes) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Item_UnEquip_ShotAgeFreePass"), nullptr, "");
        return;
    }
    // The request is started as a task of the session, not of the panel.
    session->StartTask(session->Process_ItemBuffReset(m_ItemInst->ItemSeq(), *passes));
}

// Registers the builder under the panel's path; the tree is made when the template is used. It
// also wires the references and the operation names that the buttons call, so an operation string
// here has to match a method of the object passed with it.
void NpanelAwakenItemGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NAwakenItemGui_Path, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NpanelAwakenItemGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 600);
        // The item widget: state texts, one label pair per option line, the three prices and step buttons.
        eng::SceneObject* body = NMessageBoxSlots::AddChild(root, "AwakenItemInfo", 0.0f, 40.0f);
        auto* widget = body->AddComponent<NUpdateAwakenItemInfo>();
        panel->m_NUpdateItemInfo = eng::Ref<NUpdateAwakenItemInfo>(widget);
        const auto label = [body](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*body, name, x, y, 400));
        };
        widget->TxName = label("TxName", 0.0f, 220.0f);
        widget->m_lbCurrentState = label("Lb_CurrentState", -220.0f, 170.0f);
        widget->m_lbNextState = label("Lb_NextState", 220.0f, 170.0f);
        for (std::size_t i = 0; i < NUpdateAwakenItemInfo::kAbilityLabels; ++i) {
            // Rows go down in steps of 40: the four pairs sit at y 120, 80, 40 and 0, with the
            // current option at x -220 and the next one at x 220.
            const float y = 120.0f - 40.0f * static_cast<float>(i);
            const std::string before = "Lb_CurrentAbility" + std::to_string(i);
            const std::string after = "Lb_NextAbility" + std::to_string(i);
            widget->m_lbCurrentAbility[i] = label(before.c_str(), -220.0f, y);
            widget->m_lbNextAbility[i] = label(after.c_str(), 220.0f, y);
        }
        // Three columns at x -300, 0 and 300 stand for awaken, amplify and convert. In each the
        // stone price is at y -60, the gold price at -90 and the button at -140, so moving a
        // column means moving all three.
        widget->m_lbAwakenStoneCost = label("Lb_AwakenStoneCost", -300.0f, -60.0f);
        widget->m_lbAwakenGoldCost = label("Lb_AwakenGoldCost", -300.0f, -90.0f);
        widget->m_lbAmplyStoneCost = label("Lb_AmplyStoneCost", 0.0f, -60.0f);
        widget->m_lbAmplyGoldCost = label("Lb_AmplyGoldCost", 0.0f, -90.0f);
        widget->m_lbConvertStoneCost = label("Lb_ConvertStoneCost", 300.0f, -60.0f);
        widget->m_lbConvertGoldCost = label("Lb_ConvertGoldCost", 300.0f, -90.0f);
        widget->m_lpStoneValue = label("Lb_StoneValue", -300.0f, 220.0f);
        widget->m_lpTicketValue = label("Lb_TicketValue", 300.0f, 220.0f);
        // These buttons call operations on the item widget; the reset, help and close buttons
        // below call the panel itself.
        const auto button = [body, widget](const char* name, float x, const char* operation,
                                           const char* text) {
            return eng::Ref<eng::GuiButton>(
                NMessageBoxSlots::AddButton(*body, name, x, -140.0f, widget, operation, text));
        };
        widget->m_btnAwaken = button("Btn_Awaken", -300.0f, "OnClick_Awaken", "Label_Item_Awaken");
        widget->m_btnAmplify = button("Btn_Amplify", 0.0f, "OnClick_Amplify", "Label_Item_Amplify");
        widget->m_btnAbilityConvert =
            button("Btn_AbilityConvert", 300.0f, "OnClick_AbilityConvert", "Label_Item_AbilityConvert");
        panel->m_btnInit = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_Reset", 0.0f, -200.0f, panel, "OnClick_AmplifyInitPassAsk",
                                        "Label_Item_Amplify_Init"));
        NMessageBoxSlots::AddButton(root, "Btn_ResetHelp", 120.0f, -200.0f, panel, "OnClick_AmplifyInitHelp",
                                    "Tag_Help");
        panel->m_lbInitPassCount = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "Lb_InitPassCount", -120.0f, -200.0f, 80));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -250.0f, panel, "OnClick_Close", "Tag_Confirm");
        // The presentations: the awaken (and conversion) overlay and the amplify one, each with its
        // cut-scenes, the spawn root its effects go under, and the signal shown once a cut has played.
        const auto overlay = [&root](const char* name) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 0.0f, 0.0f);
            object->SetActive(false);
            return object;
        };
        const auto cut = [](eng::SceneObject& parent, const char* name) {
            auto* scene = NMessageBoxSlots::AddChild(parent, name, 0.0f, 0.0f)->AddComponent<eng::CutScene>();
            // This duration is what PlayCutCo waits for before it shows the signal.
            scene->SetDuration(kCutSeconds);
            return eng::Ref<eng::CutScene>(scene);
        };
        eng::SceneObject* awake = overlay("PresentAwake");
        panel->m_PresentAwakeObj = eng::Ref<eng::SceneObject>(awake);
        panel->m_PresentCutAwake = cut(*awake, "CutAwake");
        panel->m_AwakeSpawnRoot = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*awake, "Spawn", 0.0f, 0.0f));
        eng::SceneObject* amplify = overlay("PresentAmplify");
        panel->m_PresentAmpObj = eng::Ref<eng::SceneObject>(amplify);
        panel->m_PresentCutAmpSuccess = cut(*amplify, "CutSuccess");
        panel->m_PresentCutAmpFailed = cut(*amplify, "CutFailed");
        panel->m_AmpSpawnRoot = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*amplify, "Spawn", 0.0f, 0.0f));
        // The signal hangs on the root, not on either overlay, because the awaken and amplify
        // presentations both use it.
        panel->m_NextSignalGuiPanel = eng::Ref<eng::SceneObject>(overlay("NextSignal"));
    });
}
