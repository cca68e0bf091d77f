// ReadTemplateLines: the lines of the texture template TEX_.INC beside the program.
#pragma once

#include <string>
#include <vector>

// Throws std::runtime_error("Texture include file is missing...") when the template cannot be
// read, or when the program directory is not known (the bare name would find some other
// TEX_.INC in the current directory).
std::vector<std::string> ReadTemplateLines(const std::string& programDirectory);
