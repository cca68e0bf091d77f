// MeshToPovMesh2: the comment lines, the declaration, the vertex and index lists.
#include "formats/mesh_to_pov_mesh2.h"

#include "formats/mesh_check.h"
#include "formats/text_line.h"
#include "model/version.h"

#include <stdexcept>

namespace {

// POV-Ray 3.7 reads no identifier longer than this.
constexpr std::size_t kMaxIdentifierLength = 40;

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsIdentifierChar(char c)
{
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

void RequireIdentifier(std::string_view name)
{
    bool valid = !name.empty() && IsLetter(name.front()) &&
                 name.size() + kPovSolidSuffix.size() <= kMaxIdentifierLength;
    for (char c : name)
        valid = valid && IsIdentifierChar(c);
    if (!valid)
        throw std::invalid_argument("\"" + std::string(name) + "\" cannot name a POV-Ray object");
}

// Every element but the last ends with a comma; POV-Ray reads no comma after the last one.
void PutSeparator(TTextLine& line, bool last)
{
    line.Text(last ? "\r\n" : ",\r\n");
}

void AppendVertexVectors(std::string& out, const TMesh& mesh)
{
    TTextLine line;
    line.Text("  vertex_vectors {\r\n    ");
    line.Number(mesh.Points.size());
    PutSeparator(line, mesh.Points.empty());
    line.AppendTo(out);
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const TPoint3& p = mesh.Points[i];
        line.Text("    <");
        line.Float(p.X);
        line.Text(", ");
        line.Float(p.Y);
        line.Text(", ");
        line.Float(p.Z);
        line.Char('>');
        PutSeparator(line, i + 1 == mesh.Points.size());
        line.AppendTo(out);
    }
    out += "  }\r\n";
}

void AppendFaceIndices(std::string& out, const TMesh& mesh)
{
    TTextLine line;
    line.Text("  face_indices {\r\n    ");
    line.Number(mesh.Triangles.size());
    PutSeparator(line, mesh.Triangles.empty());
    line.AppendTo(out);
    for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
        const TTriangle& t = mesh.Triangles[i];
        line.Text("    <");
        line.Number(t.A);
        line.Text(", ");
        line.Number(t.B);
        line.Text(", ");
        line.Number(t.C);
        line.Char('>');
        PutSeparator(line, i + 1 == mesh.Triangles.size());
        line.AppendTo(out);
    }
    out += "  }\r\n";
}

} // namespace

std::string MeshToPovMesh2(const TMesh& mesh, std::string_view declareName)
{
    RequireIdentifier(declareName);
    CheckWritableMesh(mesh);
    const std::string name = std::string(declareName) + std::string(kPovSolidSuffix);
    std::string out;
    // Room for the usual line lengths, so that the text grows once.
    out.reserve(512 + 56 * mesh.Points.size() + 40 * mesh.Triangles.size());
    out += "//  " + std::string(declareName) + " as a closed triangle mesh, written by " +
           kApplicationTitle + "\r\n";
    out += "//  Use: #include this file, then object { " + name + " texture { ... } }\r\n";
    out += "\r\n#declare " + name + " = mesh2 {\r\n";
    AppendVertexVectors(out, mesh);
    AppendFaceIndices(out, mesh);
    // Askew to every axis, so the ray that tells inside from outside runs along no face or
    // edge of a solid of revolution.
    out += "  inside_vector <0.31, 0.17, 1>\r\n}\r\n";
    return out;
}
