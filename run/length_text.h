// The length text of a run: the desktop's box with the locale's separator, the command line's
// with "." as well.
#pragma once

#include <string>

float ParseLengthText(const std::string& text, bool takesPoint);
