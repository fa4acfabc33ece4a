#include "client/content/NContentHooks.h"

void NContentHooks::InstallData() {}
