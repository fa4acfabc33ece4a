#pragma once

#include "client/battle/screen/NBuffPresentGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace bufftypes {

// The field of the begin families' tests: every row's banners read "Buff" or "DeBuff", and its begin and
// act effects are objects that can be told apart by name.
class BuffFamilyTest : public BuffKindTest {
protected:
    static constexpr int kBeginFx = 701;
    static constexpr int kActFx = 702;

    void SetUp() override {
        BuffKindTest::SetUp();
        m_Data->m_StringDataMap.Insert(kBeginFx,
                                       std::make_shared<std::string>("bundle/effect/BeginFx.prefab"));
        m_Data->m_StringDataMap.Insert(kActFx, std::make_shared<std::string>("bundle/effect/ActFx.prefab"));
        m_Data->m_StringDataLoad = true;
        NObjectTemplate::Register("bundle/effect/BeginFx.prefab", "", [](eng::SceneObject&) {});
        NObjectTemplate::Register("bundle/effect/ActFx.prefab", "", [](eng::SceneObject&) {});
    }

    // A row of the kind with the texts and effects above.
    NBuffTypeData& KindRow(const buffs::BuffRow& row) {
        NBuffTypeData& type = Row(row);
        type.m_BuffDescNs = "Buff";
        type.m_DeBuffDescNs = "DeBuff";
        type.m_BeginBuffPath = kBeginFx;
        type.m_ActBuffPath = kActFx;
        return type;
    }

    static bool IsBeginFx(const eng::SceneObject* effect) { return Named(effect, "BeginFx"); }
    static bool IsActFx(const eng::SceneObject* effect) { return Named(effect, "ActFx"); }

    // The values the floating banners show, in order.
    std::vector<int> BannerValues() const {
        std::vector<int> values;
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            if (auto* popup = m_Camera->GetChild(i)->GetComponent<NBuffPresentGui>()) {
                values.push_back(popup->m_BuffPresentValue);
            }
        }
        return values;
    }

private:
    static bool Named(const eng::SceneObject* effect, const char* name) {
        return effect && effect->Name().find(name) != std::string::npos;
    }
};

}  // namespace bufftypes
