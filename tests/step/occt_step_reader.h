// What Open CASCADE's STEP reader makes of a file: whether it read it without a fault, the
// solid it built, the checks and measures of that solid, and the product's name.
#pragma once

#include <string>
#include <vector>

// One solid of the shape, checked and measured on its own.
struct TSolidReadBack {
    bool Valid = false;  // BRepCheck_Analyzer
    int FreeEdges = 0;   // as the whole shape's
    double Volume = 0.0; // mm³
};

struct TStepReadBack {
    bool Read = false;    // the file loaded and transferred, with no fault in either check list
    std::string Faults;   // the reader's fault messages, one a line
    std::string Warnings; // and its warnings: what it had to repair
    int Solids = 0;
    int Shells = 0;
    int Faces = 0;
    bool Valid = false;        // BRepCheck_Analyzer
    int FreeEdges = 0;         // edges of ShapeAnalysis_FreeBounds' open and closed free wires
    double Volume = 0.0;       // mm³, BRepGProp::VolumeProperties
    std::string LengthUnit;    // the file's, as the reader names it: "millimetre"
    double MaxTolerance = 0.0; // mm, the largest of the vertices' and edges' tolerances
    std::vector<TSolidReadBack> EachSolid; // in the order the reader built them
    std::vector<std::string>
        SolidNames; // of the MANIFOLD_SOLID_BREPs (and FACETED_BREPs), in order
    std::string ProductName;
    std::string ProductDescription;
    double ReadSeconds = 0.0; // loading and transferring
};

TStepReadBack ReadStepFile(const std::string& path);
