#pragma once

#include "client/data/NItemType.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

struct NPostInstance;

// One row of the post box: who sent the post, what it carries, when it expires, and its take button.
// Senders' names and letters are other players' text: they are shown as plain text, never as markup.
class NPostObjectGui : public eng::Component {
    ENG_CLASS(NPostObjectGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxSender;
    eng::Ref<eng::GuiLabel> m_TxContent;
    eng::Ref<eng::GuiLabel> m_TxExpire;
    // The take button's sprite (the tutorial points at it).
    eng::Ref<eng::GuiSprite> m_btnTake;

    void SetPost(std::shared_ptr<const NPostInstance> post);
    std::uint64_t PostGuid() const;
    const std::shared_ptr<const NPostInstance>& Post() const { return m_Post; }
    // The type of the item the post carries; None without one.
    NItemType GetPostItemType() const;
    // Takes the row's post (a lottery post is opened at random, a choice post opens its choice).
    void OnClick_Take();

    static NPostObjectGui* Create(eng::SceneObject& grid, std::size_t row);
    // Names and places the row as the list's row of that index (from 0).
    static void Place(NPostObjectGui& object, std::size_t row);

private:
    std::shared_ptr<const NPostInstance> m_Post;
};

ENG_OPERATIONS(NPostObjectGui, ENG_OP(OnClick_Take))
