#pragma once

#include "client/data/NRewardData.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <memory>

class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NCardData;
struct NItemData;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One reward of a package row: its hero card or its item slot (a currency by the item standing for it) and
// its count.
class NPackageRewardGui : public NGuiBase {
    ENG_CLASS(NPackageRewardGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageRewardGui.prefab";

    eng::Ref<eng::GuiSprite> m_SpRewardIcon;
    eng::Ref<eng::GuiLabel> m_TxRewardCount;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;
    eng::Ref<NUpdateItemInfo> m_RewardItem;

    // Shows one reward entry; null shows nothing with count 1.
    void Init(const NRewardData::NRewardBase* find);

    // What a reward entry shows: the hero row, else the item row (a currency's standing item), and the count.
    struct Picture {
        std::shared_ptr<const NCardData> card;
        std::shared_ptr<const NItemData> item;
        int count = 1;
    };
    // `withDagger`: the seven-day dialog also pictures a dagger reward, which the package pages leave out.
    static Picture PictureOf(const NRewardData::NRewardBase* find, bool withDagger);
    // The name style of an item reward: the package pages' rule, or the seven-day dialog's (`sevenDay`),
    // which counts goods lotteries as well.
    static std::int32_t NameStyleOf(const NItemData& row, bool countItem, bool sevenDay);
    // Fills a hero widget and an item widget with the picture, each hidden when it does not show it.
    static void ShowPicture(const Picture& picture, NUpdateCardInstInfo* card, NUpdateItemInfo* item,
                            bool sevenDay);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageRewardGui)
