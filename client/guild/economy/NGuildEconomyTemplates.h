#pragma once

// Registers the templates of the guild's storage, training, gold, tax and shop screens.
void RegisterGuildEconomyTemplates();
