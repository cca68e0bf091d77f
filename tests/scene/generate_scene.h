// Test helper: one scene generation as the Start command runs it, in the current directory.
#pragma once

#include "run/bolt_obj.h"

#include <string>
#include <vector>

inline const std::string FixedDate = "24.05.1996";

// Empties the scene text, selects the fastener, writes the header with the version line and
// generates Name.POV and Name.INC; returns the scene text.
inline std::vector<std::string> GenerateScene(TBoltObj& bolt, const std::string& name, float length)
{
    bolt.Today = [] { return FixedDate; };
    bolt.Clear();
    bolt.SelectFastener(name, length, false);
    bolt.WriteHeader();
    bolt.Insert(2, "//  Torvex V1.5");
    bolt.Generate();
    return bolt.Lines();
}
