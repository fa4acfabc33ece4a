/*
 * Draws one post as a row of the post box and starts the fitting take request when its button is
 * pressed. Create builds the labels and the button, Place gives the row its name and position, and
 * SetPost fills in the text. The row keeps the post itself, so OnClick_Take can choose between a
 * request and a choice dialog from the post's group and the type of its attached item.
 */
#include "client/social/post/NPostObjectGui.h"

#include "client/base/NUtil.h"
#include "client/data/NChoiceBoxType.h"
#include "client/data/NRewardName.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/net/session/NSession.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "client/social/post/NPostItemChoiceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"

namespace {

// A letter's message is a player's text and is escaped; a package is described by a reward line
// built from its three reward fields. A post without a package falls back to its message, escaped
// too.
std::string ContentText(const NPostInstance& post) {
    const NetPostInfo& net = post.m_NetPost;
    if (post.IsLetter() || !net.package) {
        return eng::GuiLabel::EscapeMarkup(net.message);
    }
    return NRewardName::Line(net.package->RewardReposit, net.package->RewardIndex, net.package->RewardCount);
}

}  // namespace

void NPostObjectGui::SetPost(std::shared_ptr<const NPostInstance> post) {
    m_Post = std::move(post);
    // With a null post the labels keep their last text, while PostGuid gives 0 and the take button
    // does nothing.
    if (!m_Post) {
        return;
    }
    const NetPostInfo& net = m_Post->m_NetPost;
    if (eng::GuiLabel* label = m_TxSender.Get()) {
        label->SetText(eng::GuiLabel::EscapeMarkup(net.senderNickname));
    }
    if (eng::GuiLabel* label = m_TxContent.Get()) {
        label->SetText(ContentText(*m_Post));
    }
    if (eng::GuiLabel* label = m_TxExpire.Get()) {
        // The start of 1900 stands for no expiry. The test is strict, so that very moment, or
        // anything before it, leaves the line empty.
        static const eng::DateTime kNoExpiry(1900, 1, 1);
        label->SetText(net.expireTime > kNoExpiry ? net.expireTime.ToString("yyyy-MM-dd HH:mm") : "");
    }
}

std::uint64_t NPostObjectGui::PostGuid() const {
    return m_Post ? m_Post->m_PostGuid : 0;
}

void NPostObjectGui::OnClick_Take() {
    NPostInven* inven = NPostInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    // The session is just tested here, as the requests go through the post box model. Without one
    // a tap does nothing, and no choice dialog opens either.
    if (!m_Post || !inven || !session) {
        return;
    }
    if (m_Post->Group() == POST_GROUP::CARD) {
        inven->SendPacket_TakePostHero({m_Post->m_PostGuid}, false);
    } else if (m_Post->Group() == POST_GROUP::LOTTERY) {
        // A box of items or heroes to choose from waits for the player's pick; another opens at random.
        const NItemType type = GetPostItemType();
        // The tap ends here only if the dialog opened; a null from Open lets it go on to the
        // lottery request below.
        if (IsItemChoiceBoxType(type) && NPostItemChoiceGui::Open(m_Post)) {
            return;
        }
        if (NPostHeroChoiceGui::IsHeroChoice(type) && NPostHeroChoiceGui::Open(m_Post)) {
            return;
        }
        inven->SendPacket_TakePostLottery(m_Post);
    } else {
        inven->SendPacket_TakePost({m_Post->m_PostGuid}, m_Post->IsLetter());
    }
}

// Name and position both follow the index, so they have to be set together: row 0 is "Post[1]" at
// y = 150, row 3 is "Post[4]" at y = 0.
void NPostObjectGui::Place(NPostObjectGui& object, std::size_t row) {
    object.Owner().SetName("Post[" + std::to_string(row + 1) + "]");
    object.Owner().SetLocalPosition(eng::Vector3(0.0f, 150.0f - 50.0f * static_cast<float>(row), 0.0f));
}

// The object starts nameless because Place names it. The new row shows no post until SetPost is
// called.
NPostObjectGui* NPostObjectGui::Create(eng::SceneObject& grid, std::size_t row) {
    eng::SceneObject* object = eng::SceneObject::Create("", &grid);
    auto* post = object->AddComponent<NPostObjectGui>();
    Place(*post, row);
    post->m_TxSender =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxSender", -330.0f, 0.0f, 300));
    post->m_TxContent =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxContent", -20.0f, 0.0f, 300));
    post->m_TxExpire =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxExpire", 250.0f, 0.0f, 300));
    eng::GuiButton* take =
        NMessageBoxSlots::AddButton(*object, "Btn_Take", 420.0f, 0.0f, post, "OnClick_Take", "Label_Post_Take");
    // The sprite is looked up on the button's own object; without a button the reference stays
    // empty.
    post->m_btnTake = eng::Ref<eng::GuiSprite>(take ? take->Owner().GetComponent<eng::GuiSprite>() : nullptr);
    return post;
}

NItemType NPostObjectGui::GetPostItemType() const {
    return m_Post && m_Post->m_PostAttachItem ? m_Post->m_PostAttachItem->GetItemType() : NItemType::None;
}
