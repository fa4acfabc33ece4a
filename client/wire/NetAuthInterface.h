#pragma once

// What every platform credential of the auth record is: a record of its own kind, with no common field.
struct NetAuthInterface {};
