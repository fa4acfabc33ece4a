#pragma once

#include "client/items/books/NBookCardGroupGui.h"

// The third hero book's group widget: the first book's group, unchanged (no screen of the book makes one).
class NBookCardGroupGuiVer2 : public NBookCardGroupGui {
    ENG_CLASS(NBookCardGroupGuiVer2, NBookCardGroupGui)
};

ENG_OPERATIONS(NBookCardGroupGuiVer2)
