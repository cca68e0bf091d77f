// The dimension table as text for --list.
#pragma once

#include <string>

// One row per record, columns right-aligned under their field names, numbers in their
// shortest exact form (0.3, 12.5).
std::string FastenerTable();
