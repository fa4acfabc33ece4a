/*
 * Keeps the latest widget state and appends one text line per call: right at 40 gives
 * "widgetPosition right 40". Repeated starts add further lines, while the started flag stays true.
 */
#include "engine/platform/CommunityKit.h"

namespace eng {

void CommunityKit::SetWidgetPosition(Side side, int heightPercent) {
    m_Side = side;
    m_HeightPercent = heightPercent;
    m_Requests.push_back(std::string("widgetPosition ") + (side == Side::Left ? "left " : "right ") +
                         std::to_string(heightPercent));
}

void CommunityKit::StartWidget() {
    m_WidgetStarted = true;
    m_Requests.emplace_back("startWidget");
}

void CommunityKit::StartHome() {
    m_Requests.emplace_back("startHome");
}

}  // namespace eng
