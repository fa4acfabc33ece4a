#pragma once

namespace benchsupport {

// Whether the folder the bench program runs in holds the sample data pack (samples/), which every bench
// reads by its relative path. Without it the program would measure battles without units and tables without
// rows: it prints what is missing and where, naming the program, and the program exits 1.
bool SamplesFolderPresent(const char* program);

}  // namespace benchsupport
