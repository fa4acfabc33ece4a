#pragma once

// Sends the post box model's waiting choice post with its chosen row (both choice dialogs' send button).
// False, sending nothing, while no post waits or nothing is chosen.
bool NPostSendChoice();
