#pragma once

#include <string>
#include <vector>

namespace eng {

// The community portal's kit: a floating widget placed on one side of the screen at a height in percent,
// and the portal's home page. This machine has no portal: the local kit records every call and shows
// nothing.
class CommunityKit {
public:
    enum class Side { Left, Right };

    void SetWidgetPosition(Side side, int heightPercent);
    void StartWidget();
    void StartHome();

    bool IsWidgetStarted() const { return m_WidgetStarted; }
    Side WidgetSide() const { return m_Side; }
    int WidgetHeightPercent() const { return m_HeightPercent; }
    const std::vector<std::string>& Requests() const { return m_Requests; }

private:
    Side m_Side = Side::Left;
    int m_HeightPercent = 0;
    bool m_WidgetStarted = false;
    std::vector<std::string> m_Requests;
};

}  // namespace eng
