#pragma once

// The server's records name a product's purchase rule with the product table's own enumeration.
#include "client/data/NProductType.h"
