#pragma once

#include "client/gui/NEventDelegate.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiScrollView;
class Component;
class GuiButton;
class GuiToggle;
class GuiPopupList;
class GuiLabel;
class SceneObject;
}  // namespace eng
class NGuiBase;
struct NObjectTemplate;

// The steps every message box class shares: its template pushed on the current manager or added under the
// GUI camera, its texts set on children found by name, and its class-level box and callback slots.
struct NMessageBoxSlots {
    using Record = std::optional<NEventDelegate>;
    using Subscribers = std::vector<NEventDelegate::Callback>;

    // A record for (component, operation), or nothing when the component is absent or the name empty.
    static Record MakeRecord(eng::Component* callbackObj, std::string_view callbackFunc);

    // The template pushed on the current manager's dialog stack; null without a manager or a copy.
    static eng::SceneObject* Push(std::string_view path);
    // A copy of the template under the object named "UI Camera", outside the dialog stack. The missing
    // camera and template are logged as "PREFIX::UI Camera found failed." and "PREFIX:: PATH not found.".
    static eng::SceneObject* AddUnderUiCamera(std::string_view path, std::string_view logPrefix);

    // Gives the labels of the children named "spCaptionText", "spContentText" and (when a button text is
    // given) "Label_Ok" their texts, over the root and its active descendants; answers the content label.
    static eng::GuiLabel* SetTexts(eng::SceneObject& root, std::string_view caption, std::string_view content,
                                   const std::string* buttonText);
    static eng::GuiLabel* FindLabel(eng::SceneObject& root, std::string_view childName);
    // Writes the label's text; nothing for a missing label.
    static void WriteLabel(const eng::Ref<eng::GuiLabel>& label, std::string_view text);
    // Shows the object at that index and hides the others (an icon per wealth, indexed by its value).
    static void ShowOnly(const std::vector<eng::Ref<eng::SceneObject>>& objects, std::size_t shown);

    // Destroys the box and drops its record unrun.
    static void Close(eng::Ref<eng::SceneObject>& box, Record& record);
    // Runs the record once, taken out of its slot first (a callback that opens the next box keeps that box's
    // record), and only when the slot belongs to this box: a box being replaced runs nothing of its
    // successor.
    static void RunOnce(const eng::Ref<eng::SceneObject>& box, const eng::SceneObject& owner, Record& record);
    // A one-button confirm: raises the class's OK event, then runs the record once.
    static void Confirm(const Subscribers& okEvent, const eng::Ref<eng::SceneObject>& box,
                        const eng::SceneObject& owner, Record& record);
    // A two-answer box's answer: the first answer empties both slots, so the other button pressed during
    // the close runs nothing; then the chosen record runs, as RunOnce.
    static void Answer(const eng::Ref<eng::SceneObject>& box, const eng::SceneObject& owner, Record& chosen,
                       Record& other);

    static void Subscribe(Subscribers& subscribers, NEventDelegate::Callback callback);
    static void Unsubscribe(Subscribers& subscribers, const NEventDelegate::Callback& callback);
    // Runs every subscriber on a copy, so that a subscriber may unsubscribe.
    static void Raise(const Subscribers& subscribers);

    // ---- The built-in box layouts ----

    // A panel over the screen with a touch-catching background of that size, fading out for 0.2 s of real
    // time on close and destroyed at the fade's end.
    static void BuildFrame(eng::SceneObject& root, NGuiBase& box, int width, int height);
    // An empty child object at (x, y) of its parent, for a template to hang widgets on.
    static eng::SceneObject* AddChild(eng::SceneObject& parent, const std::string& name, float x, float y);
    static eng::GuiLabel* AddLabel(eng::SceneObject& parent, const char* name, float y);
    // A label of that width at (x, y), for the rows of a list.
    static eng::GuiLabel* AddLabelAt(eng::SceneObject& parent, const char* name, float x, float y, int width);
    // A caption beside a bare figure: a label at (x, y), named for its term and showing it in the language
    // chosen, so that the player reads which figure stands there.
    static eng::GuiLabel* AddCaptionAt(eng::SceneObject& parent, const char* term, float x, float y, int width);
    // A box that waits for its answer holds every touch outside itself: a full-screen transparent catcher
    // under its frame, so that no screen opens under a box whose answer then runs over it.
    static void HoldTouches(eng::SceneObject& root);
    // The standard 600 x 320 frame of a box that waits for its answer (HoldTouches), with its caption and
    // content labels.
    static void BuildTextFrame(eng::SceneObject& root, NGuiBase& box);
    // A button that runs the box's named operation, with its caption on a child label: the text of the term
    // the screen names for it (captionTerm), else of the term the label is named after (see CaptionTermOf),
    // in the language of the moment (NTermCaption).
    static eng::GuiButton* AddButton(eng::SceneObject& parent, const char* name, float x, float y,
                                     eng::Component* box, const char* operation, const char* labelName,
                                     const char* captionTerm = nullptr);
    // A button captioned by a text of no term (a figure or a sign: "+1,000", "-") on its child "TxButton".
    static eng::GuiButton* AddTextButton(eng::SceneObject& parent, const char* name, float x, float y,
                                         eng::Component* box, const char* operation, const std::string& text);
    // A built button's caption term: the term its label is named after, else the standard term of a
    // standard button's name ("Btn_Close": "Tag_Close"); each only where the pack has it, else empty (a
    // screen that sets its own text). Never a term made from the name's shape: "BtnChapter_1" is a world,
    // not the difficulty "Label_Chapter_1".
    static std::string CaptionTermOf(std::string_view buttonName, std::string_view labelName);
    // A button's child label shows the localised text of a term (again on a language change).
    static void ShowButtonTerm(eng::GuiButton& button, const char* termKey);
    // A list's sort direction (on: high to low) as an arrow, set to high to low; the button beside it that
    // flips it through the list is the caller's, so that the list redraws.
    static eng::GuiToggle* AddHighLowToggle(eng::SceneObject& parent, float x, float y);
    // A 120 x 60 toggle in that group (0: none); with a caption term, a child label named after it shows its
    // text (as a button's caption does).
    static eng::GuiToggle* AddToggle(eng::SceneObject& parent, const std::string& name, float x, float y,
                                     int group, const char* captionTerm = nullptr);
    // A drop-down list at (x, y) of its parent on a widget of that width that takes the touch opening it
    // (a list without one could never be opened).
    static eng::GuiPopupList* AddPopupList(eng::SceneObject& parent, const std::string& name, float x, float y,
                                           int width);
    // A scroll list at (x, y) of its parent under a panel that clips it to width x height, hit over the panel
    // above it (one depth deeper); its rows go in the object "Lines" at the clip's top, which is returned.
    static eng::SceneObject* AddScrollList(eng::SceneObject& parent, const char* name, float x, float y, float width,
                                           float height, eng::GuiScrollView** scroll = nullptr);
    // The caption of a troop's toggle or button, "Troop N" ("Label_Lobby_Troop"), on a child label "lbTroop".
    static eng::GuiLabel* AddTroopCaption(eng::SceneObject& parent, int troop, int width = 110);
};
