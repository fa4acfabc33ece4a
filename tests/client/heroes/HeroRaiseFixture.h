#pragma once

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/HeroGrowthFixture.h"
#include "tests/support/HeroRaiseRows.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace heroraisetest {

// A signed-in player of the stand-in whose client and stand-in know the same potential and successor rows,
// with plenty of gold; each test files its own heroes and items. Target hero 77 is the session's choice.
class HeroRaiseTest : public modestest::HeroGrowthServerTest {
public:
    static constexpr std::uint64_t kTarget = 77;
    static constexpr std::uint32_t kRaiseGold = 5000000;

    void SetUp() override {
        HeroGrowthServerTest::SetUp();
        m_Card = nullptr;
        testsupport::SetHeroRaiseClientRows(*m_Data);
        m_Server->SetCardGroups(testsupport::HeroRaiseServerGroups());
        m_Server->SetItemKinds(testsupport::HeroRaiseServerItems());
        SetGold(kRaiseGold);
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        m_Session->SetSelectCardGuid(std::to_string(kTarget));
        m_Session->m_SelectCardInstList.clear();
        m_Session->m_SelectItemInstList.clear();
    }
    void SetGold(std::uint32_t gold) {
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        info.gold = gold;
        m_Server->SetUserInfo("mode", info);
        m_User->SetGold(gold);
    }
    std::uint32_t AccountGold() const { return m_Server->FindAccount("mode")->userInfo.gold; }
    // The account's record of that hero, or none.
    std::optional<NetCardInfo> Stored(std::uint64_t seq) const {
        const auto account = *m_Server->FindAccount("mode");
        for (const NetCardInfo& hero : account.heroes) {
            if (hero.card_seq == seq) {
                return hero;
            }
        }
        return std::nullopt;
    }
    // The account's count of that item stack; 0 when it is gone.
    std::uint32_t StoredCount(std::uint64_t itemSeq) const {
        const auto account = *m_Server->FindAccount("mode");
        for (const NetItemInfo& item : account.modes.items) {
            if (item.item_seq == itemSeq) {
                return item.item_count;
            }
        }
        return 0;
    }
    // The text of a label named so under the object ("" without one).
    static std::string LabelText(const eng::SceneObject& root, const std::string& name) {
        for (eng::GuiLabel* label : root.GetComponentsInChildren<eng::GuiLabel>(true)) {
            if (label->Owner().Name() == name) {
                return label->Text();
            }
        }
        return "";
    }
    // The heroes on the account and in the collection.
    void FileHeroes(const std::vector<NetCardInfo>& heroes) {
        m_Server->SetHeroes("mode", heroes);
        NCardTroopInven::Clear();
        for (const NetCardInfo& hero : heroes) {
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero)));
        }
    }
    // The items on the account and in the item store.
    void FileItems(const std::vector<NetItemInfo>& items) {
        m_Server->SetItems("mode", items);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    }
    template <class T>
    static T* Open(const char* name) {
        return eng::SceneObject::Create(name)->AddComponent<T>();
    }
    static eng::Ref<eng::GuiLabel> Label(const char* name) {
        return eng::Ref<eng::GuiLabel>(Open<eng::GuiLabel>(name));
    }
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "(none)"; }
    // The text of the open one-button box ("" without one); the box is closed for what follows.
    static std::string TakeOkText() {
        const std::string text = NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                                     ? NOkMessageBox::sm_ContentText->Text()
                                     : std::string();
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        return text;
    }
    // A tap on a card of the material picker showing that hero, on the current stage.
    void TapCard(std::uint64_t seq) {
        if (!m_Card) {
            m_Card = Open<NUpdateCardInstInfo>("PickerCard");
        }
        m_Card->SetCard_Inst(Hero(seq));
        m_Card->SetSelected(IsListed(seq), false);
        m_Card->OnClick_Pic();
    }
    // The same, answering yes when the tap asks first (a material of grade 5 or more).
    void TapCardYes(std::uint64_t seq) {
        TapCard(seq);
        if (NMessageBoxYesNo* question = NMessageBoxYesNo::sm_Instance.Get()) {
            question->OnClick_Yes();
            eng::testing::RunFrames(1);
        }
    }
    bool IsListed(std::uint64_t seq) const {
        for (const auto& hero : m_Session->m_SelectCardInstList) {
            if (hero && hero->Card_Seq() == seq) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::uint64_t> Listed() const {
        std::vector<std::uint64_t> seqs;
        for (const auto& hero : m_Session->m_SelectCardInstList) {
            seqs.push_back(hero ? hero->Card_Seq() : 0);
        }
        return seqs;
    }

    NUpdateCardInstInfo* m_Card = nullptr;
};

}  // namespace heroraisetest
