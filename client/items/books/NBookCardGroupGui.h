#pragma once

#include "client/items/books/NGameBooksRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NUpdateCardInstInfo;
struct NCardData;

namespace eng {
class GuiGrid;
class GuiLabel;
}  // namespace eng

// One job category of the hero book: its title and a card for every grade form of each hero number.
class NBookCardGroupGui : public eng::Component {
    ENG_CLASS(NBookCardGroupGui, eng::Component)
public:
    eng::Ref<eng::GuiGrid> m_UIGrid;
    std::optional<NObjectTemplate> m_Child;
    eng::Ref<eng::GuiLabel> m_TitleLabel;
    std::vector<int> m_Kinds;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_Lists;

    // Fills the group from the hero numbers, titled with the category (and the element filter).
    void UpdateGui(eng::SceneObject* hide_container, const std::vector<int>* card_kinds,
                   NGameBooksRootGui::SortJob sort_type);
    void UpdateGui(eng::SceneObject* hide_container, const std::vector<int>* card_kinds,
                   const std::string& txtTitle);
    // Gives the same card widgets the rows in the grade order now chosen.
    void UpdateGrade();
    // The owned marks again, from the hero library.
    void UpdateChild();

    // A hero number's rows, ordered by grade as `HighLow` says.
    static std::vector<std::shared_ptr<const NCardData>> GradeRows(int kind);

private:
    void Fill(eng::SceneObject* hide_container, const std::vector<int>* card_kinds);
};

ENG_OPERATIONS(NBookCardGroupGui)
