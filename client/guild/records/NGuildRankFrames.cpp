/*
 * Four ranking lists that add almost nothing to NAddScrollViewItem. Each hands its lifecycle calls
 * to the base first, then gives itself to NGuildScreenParts as the current instance in Awake and
 * withdraws in OnDestroy. Other code can therefore find an open list through its static
 * sm_Instance. Only the news list has a drawing method with a body.
 */
#include "client/guild/records/NGuildRankFrames.h"

#include "client/guild/NGuildScreenParts.h"

void NGuildSeasonRankFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    NGuildScreenParts::KeepInstance(this);
}
void NGuildSeasonRankFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildSeasonRankFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    NGuildScreenParts::DropInstance(this);
}

void NGuildNormalRankFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    NGuildScreenParts::KeepInstance(this);
}
void NGuildNormalRankFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildNormalRankFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    NGuildScreenParts::DropInstance(this);
}

void NGuildHonorFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    NGuildScreenParts::KeepInstance(this);
}
void NGuildHonorFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildHonorFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    NGuildScreenParts::DropInstance(this);
}

void NGuildNewsFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    NGuildScreenParts::KeepInstance(this);
}
void NGuildNewsFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildNewsFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    NGuildScreenParts::DropInstance(this);
}
// Draws no rows afterwards, so a call leaves the list empty and back at its start.
void NGuildNewsFrameGui::UpdateGuildNewsFrameGui() {
    UnActiveChild();
    ResetPosition();
}
