#include "client/content/NClientContent.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/client/data/members/LeftUnset.h"
#include "tests/client/data/members/TemplateMembers.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// Every reference a component reads that only its template can set is set by each template that builds the
// component: a child widget, a component, a list of them, a template to make. The battle screen once read a
// skill banner template its own template never set, and no battle showed a banner.
namespace {

class TemplateMembersTest : public testsupport::SamplePackTest {};

TEST_F(TemplateMembersTest, EveryTemplateSetsTheMembersItsComponentsReadFromIt) {
    NClientContent::Register();
    std::map<std::string, std::vector<const templatemembers::Member*>> byClass;
    for (const templatemembers::Member& member : templatemembers::Members()) {
        byClass[member.className].push_back(&member);
    }
    // The table holds the banner the battle screen pushes: read by the battle flow, set by the screen's
    // template.
    const auto& battleScreen = byClass["NSceneGameRootGui"];
    ASSERT_TRUE(std::any_of(
        battleScreen.begin(), battleScreen.end(),
        [](const templatemembers::Member* member) { return member->name == "m_SkillPresentDlgPrefab"; }));
    std::map<std::string, const char*> leftUnset;
    for (const templatemembers::LeftUnset& left : templatemembers::kLeftUnset) {
        leftUnset[left.member] = left.reason;
    }
    eng::SceneObject* shelf = eng::SceneObject::Create("Shelf");
    std::map<std::string, std::set<std::string>> unset;  // "Class::m_Member" -> templates
    std::set<std::string> leftAndSeen;
    int built = 0;
    for (const std::string& path : NObjectTemplate::Paths()) {
        if (path.find("/test/") != std::string::npos) {
            continue;
        }
        // Checked and gone before anything wakes: what is checked is what the template set.
        eng::World::BuildScope unwoken;
        eng::SceneObject* made = NObjectTemplate::Find(path)->Instantiate(shelf);
        ASSERT_NE(made, nullptr) << path;
        ++built;
        for (eng::Component* component : made->GetComponentsInChildren<eng::Component>(true)) {
            for (const eng::ClassInfo* info = &component->GetClassInfo(); info; info = info->Super()) {
                const auto members = byClass.find(info->Name());
                if (members == byClass.end()) {
                    continue;
                }
                for (const templatemembers::Member* member : members->second) {
                    const std::string name = member->className + "::" + member->name;
                    if (member->isSet(*component)) {
                        continue;
                    }
                    if (leftUnset.count(name)) {
                        leftAndSeen.insert(name);
                    } else {
                        unset[name].insert(path);
                    }
                }
            }
        }
        eng::World::DestroyImmediate(made);
    }
    ASSERT_GE(built, 500);
    std::string lines;
    for (const auto& [name, paths] : unset) {
        lines += "\n  " + name + " (" + std::to_string(paths.size()) + " templates: " + *paths.begin() + ")";
    }
    EXPECT_TRUE(unset.empty()) << unset.size()
                               << " members read but not set by the templates that build them:" << lines;
    // A member the templates now set leaves the list.
    for (const auto& [name, reason] : leftUnset) {
        EXPECT_TRUE(leftAndSeen.count(name))
            << name << " is set by every template now: drop it from the list";
    }
}

}  // namespace
