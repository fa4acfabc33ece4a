#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

// A caption a template gives a button or a toggle from a term: shown at once, and again in the new language
// when the language changes (the kit's "OnLocalize", or on enabling after a change missed while hidden).
// Unlike NLocalize it never writes over a text the screen put on the label after the build (a price, a
// count): it re-reads only while the label still shows what it wrote itself.
class NTermCaption : public eng::Component {
    ENG_CLASS(NTermCaption, eng::Component)
public:
    // Shows the term's text on the object's label now.
    void Show(std::string key);
    const std::string& Key() const { return m_Key; }

    void OnEnable() override;
    void OnLocalize();

private:
    std::string m_Key;
    std::string m_Shown;
    std::uint64_t m_Generation = 0;
};

ENG_OPERATIONS(NTermCaption, ENG_OP(OnLocalize))
