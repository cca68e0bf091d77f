// The program's name and version texts, as its windows, reports and files show them.
#pragma once

#include "torvex_version_number.h"

// The application title: the caption of the error boxes and the mesh report's first line.
inline constexpr const char* kApplicationTitle = "Torvex " TORVEX_VERSION_TEXT;
// The caption of the main window at start and of the splash window.
inline constexpr const char* kWindowCaption = "Torvex V" TORVEX_VERSION_TEXT;
// The line a scene run puts third in the scene text.
inline constexpr const char* kSceneVersionLine = "//  Torvex V" TORVEX_VERSION_TEXT;
inline constexpr const char* kVersionNumber = TORVEX_VERSION_TEXT;
// Who made the program: the scene header, the mesh report and the banner say it alike.
inline constexpr const char* kMakerCredit = "Made by the Torvex developers";
