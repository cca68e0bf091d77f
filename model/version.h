// The program's name and version texts, as its windows, reports and files show them.
#pragma once

// The application title: the caption of the error boxes and the mesh report's first line.
inline constexpr const char* kApplicationTitle = "Torvex 1.5";
// The caption of the main window at start and of the splash window.
inline constexpr const char* kWindowCaption = "Torvex V1.5";
// The line a scene run puts third in the scene text.
inline constexpr const char* kSceneVersionLine = "//  Torvex V1.5";
inline constexpr const char* kVersionNumber = "1.5";
// Who made the program: the scene header, the mesh report and the banner say it alike.
inline constexpr const char* kMakerCredit = "Made by the Torvex developers";
