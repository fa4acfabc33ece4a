#pragma once

// The templates of the laboratory dialog, its research and guild-skill screens with their rows, and the
// research and assist dialogs.
namespace NGuildLabTemplates {
void Register();
}  // namespace NGuildLabTemplates
