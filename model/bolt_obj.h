// TBoltObj, the one fastener object: the selected record, its derived values, the scene text
// and every scene and mesh writer.
#pragma once

#include "mesh/point3.h"
#include "model/dimension_table.h"
#include "model/fastener.h"
#include "model/string_list.h"

#include <functional>
#include <span>
#include <string>


// The point reflected in an axis: "x" negates Y, "y" negates X, "xy" negates both; any other
// text leaves it as it is. A coordinate 0 becomes negative zero.
TPoint3 MirrorPoint(const TPoint3& p, const std::string& axis);

class TBoltObj : public TStringList {
public:
    TBoltObj();

    TFastenerRecord Dims;
    std::string Name;
    bool RawOutput = false;
    char TypeLetter = '\0';
    float ChamferScale = 0.0f;
    float ChamferRise = 0.0f;
    float CornerRadius = 0.0f;
    float RimRadius = 0.0f;

    // Where TEX_.INC is read from (ends in "/"); the running executable's directory unless a
    // caller points it elsewhere.
    std::string ProgramDirectory;
    // The date text of the scene header; today's short date unless a caller replaces it.
    std::function<std::string()> Today;

    // --- fastener model
    void SelectFastener(const std::string& name, float length, bool rawOutput);
    void ComputeDerived();
    static double SafeTan(double x);
    static void FillLengths(TStringList& list, int sizeNumber);

    // --- scene writer
    void WriteHeader();
    // Scene output: appends the rest of the scene, saves Name.POV and writes Name.INC.
    // Mesh output: WriteRaw.
    void Generate();
    void WriteShaft();
    void WriteHeads();
    void WriteHexFlat(int i);
    void WriteWasher();
    void WriteTextureInclude();
    // The texture include file's lines, built from the template's lines; throws
    // std::runtime_error("Texture include file is missing...") when the template is too short.
    std::vector<std::string> TextureIncludeLines(std::vector<std::string> templateLines) const;

    // --- mesh writer
    static constexpr int Segments = 60;
    // Writes Name.RAW; failures raise platform::EInOutError naming the file.
    void WriteRaw();
    // The bytes WriteRaw writes, appended to out.
    void WriteRawTo(std::string& out);
    void WriteTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3);
    TPoint3 RotateZ(const TPoint3& p, double angle) const;
    void WriteQuad(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3, const TPoint3& p4);
    void WriteMirroredTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
                               const std::string& axis);
    void WriteMirroredQuad(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
                           const TPoint3& p4, const std::string& axis);
    void Revolve(double sweep, double start, int segments, const std::string& flags,
                 std::span<const TProfilePoint> profile);
    double HexRayX(double v, double radius) const;
    double SlottedHeadRadius(double v, double phi) const;
    void WriteHexBoltShaft(int segments);
    void WriteShaftMesh(int segments);
    void WriteHexPrism(const std::string& flags, int segments);
    void WriteWasherMesh(int segments);
    void WriteSocketHead(int segments);
    void WriteSlottedHead(int segments);

    // The buffer the triangle lines go to; set only while a mesh is being written.
    std::string* RawFile = nullptr;
};
