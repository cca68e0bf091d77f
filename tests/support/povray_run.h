// Test helpers: POV-Ray runs in a directory and the pictures they leave.
#pragma once

#include <string>

bool PovrayOnPath();

struct TPovrayRun {
    int Status = -1;
    std::string Output; // what POV-Ray printed, both streams

    bool Failed() const; // a non-zero status, or "error" anywhere in the output
};

// Renders dir/<stem>.pov into dir/<stem>.ppm at width × height, without antialiasing, with a
// clean HOME so the user's own POV-Ray settings stay out.
TPovrayRun RenderPov(const std::string& dir, const std::string& stem, int width, int height);

struct TImage {
    int Width = 0;
    int Height = 0;
    std::string Pixels; // RGB, 8 bits each, row by row
};

// A binary PPM as POV-Ray writes it; an empty image when the file is not one.
TImage ReadPpm(const std::string& path);
