/*
 * Builds message boxes out of engine objects and handles the callbacks stored for them. It keeps
 * no state of its own: the box reference, the records and the subscriber lists belong to the
 * calling class and come in by reference. A box is first pushed on the dialog stack or added under
 * the camera, then given its texts by child name. A press later reaches Confirm or Answer, which
 * let a record run only while the box slot still points at the box that was pressed. The layout
 * helpers build on one another, with sprites, labels and panels given increasing depths so that
 * captions draw over their buttons.
 */
#include "client/gui/NMessageBoxSlots.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NTemplateMissing.h"
#include "client/gui/NTermCaption.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <functional>

// An empty record is a normal value here: RunOnce reads it as nothing to run, so callers can pass
// on an absent callback without testing it. The name is copied into a string of the record's own,
// because the viewed text may be gone by the time the button is pressed.
NMessageBoxSlots::Record NMessageBoxSlots::MakeRecord(eng::Component* callbackObj,
                                                      std::string_view callbackFunc) {
    if (!callbackObj || callbackFunc.empty()) {
        return std::nullopt;
    }
    return NEventDelegate(callbackObj, std::string(callbackFunc));
}

eng::SceneObject* NMessageBoxSlots::Push(std::string_view path) {
    // Read afresh on each call, so the box goes to whichever manager is current at that moment.
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return nullptr;
    }
    return manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
}

eng::SceneObject* NMessageBoxSlots::AddUnderUiCamera(std::string_view path, std::string_view logPrefix) {
    // The camera is looked up before the template is loaded, so nothing is loaded when there is no
    // place to hang it. Only a missing template is also passed to NTemplateMissing; a missing
    // camera is just logged.
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    if (!camera) {
        eng::Log::Error(std::string(logPrefix) + "::UI Camera found failed.");
        return nullptr;
    }
    auto resObj =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!resObj) {
        eng::Log::Error(std::string(logPrefix) + ":: " + std::string(path) + " not found.");
        NTemplateMissing::Tell(path);
        return nullptr;
    }
    return NGuiBase::AddChild(camera, *resObj, false);
}

namespace {

// The root and its active descendants in hierarchy order.
void ForEachActive(eng::SceneObject& object, const std::function<void(eng::SceneObject&)>& visit) {
    // The starting object is visited without an active check, while an inactive child is skipped
    // together with its whole subtree. A parent comes before its children, which is what gives
    // "first" and "last" their meaning in FindLabel and SetTexts.
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        eng::SceneObject* child = object.GetChild(i);
        if (child->ActiveInHierarchy()) {
            ForEachActive(*child, visit);
        }
    }
}

}  // namespace

// Every active label with a matching name is written, so a template may show the caption twice.
// With several content labels the last one visited is returned, and with none the result is null.
// A null buttonText leaves "Label_Ok" as the template made it, whereas a pointer to an empty
// string blanks it.
eng::GuiLabel* NMessageBoxSlots::SetTexts(eng::SceneObject& root, std::string_view caption,
                                          std::string_view content, const std::string* buttonText) {
    eng::GuiLabel* contentLabel = nullptr;
    ForEachActive(root, [&](eng::SceneObject& object) {
        auto* label = object.GetComponent<eng::GuiLabel>();
        if (!label) {
            return;
        }
        if (object.Name() == "spCaptionText") {
            label->SetText(std::string(caption));
        } else if (object.Name() == "spContentText") {
            label->SetText(std::string(content));
            contentLabel = label;
        } else if (buttonText && object.Name() == "Label_Ok") {
            label->SetText(*buttonText);
        }
    });
    return contentLabel;
}

eng::GuiLabel* NMessageBoxSlots::FindLabel(eng::SceneObject& root, std::string_view childName) {
    eng::GuiLabel* found = nullptr;
    ForEachActive(root, [&](eng::SceneObject& object) {
        // The walk can't stop early, so the test on found keeps the first hit. An object with the
        // right name but no label leaves found null, and the search goes on to later objects of
        // that name.
        if (!found && object.Name() == childName) {
            found = object.GetComponent<eng::GuiLabel>();
        }
    });
    return found;
}

void NMessageBoxSlots::WriteLabel(const eng::Ref<eng::GuiLabel>& label, std::string_view text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(std::string(text));
    }
}

// An index past the end hides everything: with 3 objects, shown = 3 matches no i. An absent object
// is skipped but still holds its place, so the indices of the others don't shift.
void NMessageBoxSlots::ShowOnly(const std::vector<eng::Ref<eng::SceneObject>>& objects, std::size_t shown) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (eng::SceneObject* object = objects[i].Get()) {
            object->SetActive(i == shown);
        }
    }
}

void NMessageBoxSlots::Close(eng::Ref<eng::SceneObject>& box, Record& record) {
    if (eng::SceneObject* object = box.Get()) {
        eng::World::Destroy(object);
    }
    // Cleared even if the object is already gone. From here on the slot matches no owner, so a
    // late press on the closing box gets nothing from RunOnce or Answer.
    box.Reset();
    record.reset();
}

void NMessageBoxSlots::RunOnce(const eng::Ref<eng::SceneObject>& box, const eng::SceneObject& owner,
                               Record& record) {
    // If box A was replaced by box B, the slot holds B and the record is B's. A press on A, still
    // fading out, fails this test and leaves B's record in place.
    if (box.Get() != &owner || !record) {
        return;
    }
    NEventDelegate taken = std::move(*record);
    // Moving the delegate out leaves the optional engaged with a moved-from value, so it has to be
    // reset explicitly. This comes before Execute because the callback may fill the same slot for
    // the next box, and a reset afterwards would drop that new record.
    record.reset();
    taken.Execute();
}

void NMessageBoxSlots::Confirm(const Subscribers& okEvent, const eng::Ref<eng::SceneObject>& box,
                               const eng::SceneObject& owner, Record& record) {
    // The event is raised whether or not the slot still belongs to this box; only the record is
    // guarded. A subscriber that closes or replaces the box changes the slot, and RunOnce then
    // skips the record.
    Raise(okEvent);
    RunOnce(box, owner, record);
}

void NMessageBoxSlots::Answer(const eng::Ref<eng::SceneObject>& box, const eng::SceneObject& owner,
                              Record& chosen, Record& other) {
    // Tested here as well as in RunOnce, because the reset below would otherwise drop a record
    // belonging to the box that took this one's place.
    if (box.Get() != &owner) {
        return;
    }
    // Dropped before the chosen record runs: that callback may open another box and fill both
    // slots, and clearing this one later would lose the new box's answer.
    other.reset();
    RunOnce(box, owner, chosen);
}

// An empty callback is ignored, so Raise needs no test before invoking. Duplicates are kept, and a
// callback added twice runs twice.
void NMessageBoxSlots::Subscribe(Subscribers& subscribers, NEventDelegate::Callback callback) {
    if (callback) {
        subscribers.push_back(std::move(callback));
    }
}

void NMessageBoxSlots::Unsubscribe(Subscribers& subscribers, const NEventDelegate::Callback& callback) {
    // Only the first equal entry is removed, so a callback subscribed twice needs two calls. An
    // unknown callback changes nothing.
    auto it = std::find(subscribers.begin(), subscribers.end(), callback);
    if (it != subscribers.end()) {
        subscribers.erase(it);
    }
}

void NMessageBoxSlots::Raise(const Subscribers& subscribers) {
    // Erasing from or adding to the vector during the loop would invalidate its iterators. With
    // the copy, a subscriber removed during the round still runs in it, and one added waits for
    // the next Raise.
    Subscribers copy = subscribers;
    for (const auto& callback : copy) {
        callback.Invoke();
    }
}

// Call this before adding the box's other widgets: it puts on the root the panel they belong to.
// AddScrollList also reads that panel's depth to place its own panel above it.
void NMessageBoxSlots::BuildFrame(eng::SceneObject& root, NGuiBase& box, int width, int height) {
    root.AddComponent<eng::GuiPanel>()->SetDepth(1000);
    auto* background = root.AddComponent<eng::GuiSprite>();
    background->SetDimensions(width, height);
    background->SetCollider(true);
    auto* fade = root.AddComponent<eng::GuiTweenAlpha>();
    fade->SetFrom(1.0f);
    fade->SetTo(0.0f);
    fade->SetDuration(0.2f);
    // Kept off while the box is open, since an enabled tween would start fading at once. The box's
    // list holds the fade for the close, and its end calls OnNotify_Close on the box.
    fade->SetEnabled(false);
    fade->onFinished.emplace_back(&box, "OnNotify_Close");
    box.m_CloseAlpahList.emplace_back(fade);
}

void NMessageBoxSlots::HoldTouches(eng::SceneObject& root) {
    eng::SceneObject* catcher = eng::SceneObject::Create("TouchCatcher", &root);
    auto* area = catcher->AddComponent<eng::GuiWidget>();
    area->SetDimensions(8192, 8192);
    // Below the frame's own background, within the box's panel: above every screen under the box.
    area->SetDepth(-1);
    area->SetCollider(true);
}

// The two label names are the ones SetTexts looks for, so a box built here can be filled by it.
// Renaming a label in one place only would leave its text unset.
void NMessageBoxSlots::BuildTextFrame(eng::SceneObject& root, NGuiBase& box) {
    BuildFrame(root, box, 600, 320);
    HoldTouches(root);
    AddLabel(root, "spCaptionText", 120.0f);
    AddLabel(root, "spContentText", 20.0f);
}

eng::SceneObject* NMessageBoxSlots::AddChild(eng::SceneObject& parent, const std::string& name, float x,
                                             float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

// The 500 width fits inside the 600 wide text frame. AddButton and AddToggle call this too and
// then shrink the label to their own size.
eng::GuiLabel* NMessageBoxSlots::AddLabel(eng::SceneObject& parent, const char* name, float y) {
    return AddLabelAt(parent, name, 0.0f, y, 500);
}

eng::GuiLabel* NMessageBoxSlots::AddLabelAt(eng::SceneObject& parent, const char* name, float x, float y,
                                            int width) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    auto* label = object->AddComponent<eng::GuiLabel>();
    label->SetDimensions(width, 40);
    // One above the button sprite's depth of 1, so a caption is drawn over its button.
    label->SetDepth(2);
    return label;
}

eng::GuiLabel* NMessageBoxSlots::AddCaptionAt(eng::SceneObject& parent, const char* term, float x, float y,
                                              int width) {
    eng::GuiLabel* label = AddLabelAt(parent, term, x, y, width);
    // The key stays on the label, so this caption is tied to its term. For a label whose text the
    // screen writes itself, use AddLabelAt.
    label->Owner().AddComponent<NLocalize>()->key = term;
    return label;
}

void NMessageBoxSlots::ShowButtonTerm(eng::GuiButton& button, const char* termKey) {
    // A template may be built under a hidden page (a dialog's tab not shown yet): its label is there all the
    // same.
    if (eng::GuiLabel* label = button.Owner().GetComponentInChildren<eng::GuiLabel>(true)) {
        // An NLocalize already on the label is reused and its key replaced. Adding a second one
        // would leave two components writing different terms to the same label.
        auto* localize = label->Owner().GetComponent<NLocalize>();
        (localize ? localize : label->Owner().AddComponent<NLocalize>())->key = termKey;
    }
}

eng::GuiToggle* NMessageBoxSlots::AddHighLowToggle(eng::SceneObject& parent, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create("Tg_HighLow", &parent);
    object->SetLocalPosition({x, y, 0.0f});
    auto* arrow = object->AddComponent<eng::GuiSprite>();
    arrow->SetSpriteName("arrow_sort");
    arrow->SetDimensions(40, 40);
    auto* toggle = object->AddComponent<eng::GuiToggle>();
    // Both the starting state and the current state are set, so the toggle reads as on right away
    // and also once it starts.
    toggle->SetStartsActive(true);
    toggle->Set(true);
    return toggle;
}

eng::GuiToggle* NMessageBoxSlots::AddToggle(eng::SceneObject& parent, const std::string& name, float x,
                                            float y, int group, const char* captionTerm) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    auto* box = object->AddComponent<eng::GuiSprite>();
    box->SetDimensions(120, 60);
    box->SetCollider(true);
    auto* toggle = object->AddComponent<eng::GuiToggle>();
    toggle->SetGroup(group);
    if (captionTerm) {
        eng::GuiLabel* label = AddLabel(*object, captionTerm, 0.0f);
        // Replaces the 500 width from AddLabel, so the caption stays within the 120 wide box.
        label->SetDimensions(110, 40);
        label->Owner().AddComponent<NTermCaption>()->Show(captionTerm);
    }
    return toggle;
}

eng::GuiPopupList* NMessageBoxSlots::AddPopupList(eng::SceneObject& parent, const std::string& name, float x,
                                                  float y, int width) {
    eng::SceneObject* object = AddChild(parent, name, x, y);
    auto* touch = object->AddComponent<eng::GuiWidget>();
    touch->SetDimensions(width, 50);
    touch->SetCollider(true);
    return object->AddComponent<eng::GuiPopupList>();
}

eng::SceneObject* NMessageBoxSlots::AddScrollList(eng::SceneObject& parent, const char* name, float x, float y,
                                                  float width, float height, eng::GuiScrollView** scroll) {
    eng::SceneObject* view = AddChild(parent, name, x, y);
    auto* panel = view->AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.0f, 0.0f, width, height});
    // A list inside a frame from BuildFrame gets depth 1001 over the frame's 1000. Without a panel
    // above, the new panel keeps its default depth.
    if (const eng::GuiPanel* above = parent.GetComponentInParent<eng::GuiPanel>()) {
        panel->SetDepth(above->Depth() + 1);
    }
    auto* list = view->AddComponent<eng::GuiScrollView>();
    if (scroll) {
        *scroll = list;
    }
    // The clip region is centred on the view, so half the height up is its top edge: a 400 high
    // list has "Lines" at y = 200, and rows go down from there.
    return AddChild(*view, "Lines", 0.0f, height * 0.5f);
}

// The number is formatted into the text once, with no localising component, so the caption keeps
// the language it was built in until it is built again.
eng::GuiLabel* NMessageBoxSlots::AddTroopCaption(eng::SceneObject& parent, int troop, int width) {
    eng::GuiLabel* label = AddLabelAt(parent, "lbTroop", 0.0f, 0.0f, width);
    label->SetText(eng::TextFormat::Format(NUtil::Localize("Label_Lobby_Troop"), troop));
    return label;
}

eng::GuiButton* NMessageBoxSlots::AddButton(eng::SceneObject& parent, const char* name, float x, float y,
                                            eng::Component* box, const char* operation, const char* labelName,
                                            const char* captionTerm) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    auto* sprite = object->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(160, 60);
    sprite->SetDepth(1);
    sprite->SetCollider(true);
    auto* button = object->AddComponent<eng::GuiButton>();
    button->onClick.emplace_back(box, operation);
    eng::GuiLabel* label = AddLabel(*object, labelName, 0.0f);
    label->SetDimensions(150, 40);
    // Not a NLocalize: a screen that writes its own text on the label right after the build (a price, a
    // count) keeps it, also through a language change.
    if (std::string term = captionTerm ? std::string(captionTerm) : CaptionTermOf(name, labelName);
        !term.empty()) {
        label->Owner().AddComponent<NTermCaption>()->Show(std::move(term));
    }
    return button;
}

eng::GuiButton* NMessageBoxSlots::AddTextButton(eng::SceneObject& parent, const char* name, float x, float y,
                                                eng::Component* box, const char* operation,
                                                const std::string& text) {
    eng::GuiButton* button = AddButton(parent, name, x, y, box, operation, "TxButton");
    // Written after the build on purpose: a standard name such as "Btn_Plus" may already have put
    // its term's caption on the label, and this text has to replace it.
    WriteLabel(eng::Ref<eng::GuiLabel>(FindLabel(button->Owner(), "TxButton")), text);
    return button;
}

std::string NMessageBoxSlots::CaptionTermOf(std::string_view buttonName, std::string_view labelName) {
    // The label is named after the caption's term; a template's plain label name ("Label") leaves the
    // caption to the standard term of the button's own name.
    struct Standard {
        std::string_view button;
        std::string_view term;
    };
    // Names are compared exactly, case included. Two buttons may share a term, as "Btn_Prev" and
    // "Btn_PreHero" do, but a button name listed twice would only ever use its first entry.
    static constexpr Standard kStandard[] = {
        {"Btn_Close", "Tag_Close"},
        {"Btn_Back", "Tag_Back"},
        {"Btn_Ok", "Label_Ok"},
        {"Btn_Yes", "Label_Yes"},
        {"Btn_No", "Label_No"},
        {"Btn_Cancel", "Tag_Cancel"},
        {"Btn_Help", "Tag_Help"},
        {"Btn_Next", "Label_Next"},
        {"Btn_Prev", "Label_Prev"},
        {"Btn_Send", "Label_Send"},
        {"Btn_Select", "Label_Select"},
        {"Btn_Up", "Label_Up"},
        {"Btn_Dn", "Label_Dn"},
        {"Btn_Plus", "Label_Plus"},
        {"Btn_Minus", "Label_Minus"},
        {"Btn_Max", "Label_Max"},
        {"Btn_Start", "Label_Start"},
        {"Btn_Skip", "Tag_Skip"},
        {"Btn_Reward", "Label_Reward"},
        {"Btn_Refresh", "Label_Refresh"},
        {"Btn_Info", "Label_Detail"},
        {"Btn_SeasonDetail", "Label_Detail"},
        {"Btn_SeasonUserDetail", "Label_Detail"},
        {"Btn_HireSelectDetail", "Label_Detail"},
        {"Btn_Enhance", "Label_Enhance"},
        {"Btn_Promote", "Label_Promote"},
        {"Btn_Transcend", "Label_Transcend"},
        {"Btn_Compose", "Label_Compose"},
        {"Btn_LevelUp", "Label_LevelUp"},
        {"Btn_Potential", "Label_Potential"},
        {"Btn_RandLevel", "Label_RandomLevel"},
        {"Btn_Successor", "Label_Successor"},
        {"Btn_SkillExtraction", "Label_SkillExtraction"},
        {"Btn_Extend", "Extend"},
        {"Btn_Hire", "Label_Hire"},
        {"Btn_Fire", "Label_Fire"},
        {"Btn_Shop", "Label_Shop"},
        {"Btn_Visit", "Label_Friend_Visit"},
        {"Btn_TroopIn", "Label_TroopIn"},
        {"Btn_Lock", "Label_Common_Lock"},
        {"Btn_Forum", "Label_Forum"},
        {"Btn_AutoTroop", "Label_AutoTroop"},
        {"Btn_Trade", "Label_Trade"},
        {"Btn_Costume", "Label_Costume"},
        {"Btn_DevilCrystal", "Label_DevilCrystal"},
        {"Btn_Table", "Label_Table"},
        {"Btn_Take", "Label_Post_Take"},
        {"Btn_Shotcut", "Label_Shortcut"},
        {"Btn_PreHero", "Label_Prev"},
        {"Btn_NextHero", "Label_Next"},
        {"ScrollLeft", "Label_PrevChapter"},
        {"ScrollRight", "Label_NextChapter"},
    };
    // Localize giving the term back unchanged is taken to mean that the pack has no text for it. A
    // term whose text equals its own key therefore counts as unknown too.
    const auto known = [](std::string_view term) {
        return !term.empty() && NUtil::Localize(term) != term ? std::string(term) : std::string();
    };
    // The label name wins over the table. For ("Btn_Close", "Label"), if "Label" has no text, the
    // table gives "Tag_Close"; for ("Btn_Yes", "Label_Yes") the label name settles it when known.
    if (std::string term = known(labelName); !term.empty()) {
        return term;
    }
    for (const Standard& standard : kStandard) {
        if (standard.button == buttonName) {
            return known(standard.term);
        }
    }
    return {};
}
