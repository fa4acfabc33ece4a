#pragma once

// What the invasion's answers tell the invasion's open screens and dialogs, added with the content.
namespace NInvadeHooks {

void Install();

}  // namespace NInvadeHooks
