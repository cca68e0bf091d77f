// MeshToPovMesh2: the comment lines, the declaration, the vertex and index lists.
#include "formats/mesh_to_pov_mesh2.h"

#include "formats/float_text.h"
#include "formats/mesh_check.h"
#include "model/version.h"

#include <charconv>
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

void AppendIndex(std::string& out, std::uint32_t index)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, index);
    out.append(buffer, result.ptr);
}

// Every element but the last ends with a comma; POV-Ray reads no comma after the last one.
void AppendSeparator(std::string& out, bool last)
{
    out += last ? "\r\n" : ",\r\n";
}

void AppendVertexVectors(std::string& out, const TMesh& mesh)
{
    out += "  vertex_vectors {\r\n    " + std::to_string(mesh.Points.size());
    AppendSeparator(out, mesh.Points.empty());
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const TPoint3& p = mesh.Points[i];
        out += "    <";
        AppendFloat(out, p.X);
        out += ", ";
        AppendFloat(out, p.Y);
        out += ", ";
        AppendFloat(out, p.Z);
        out += '>';
        AppendSeparator(out, i + 1 == mesh.Points.size());
    }
    out += "  }\r\n";
}

void AppendFaceIndices(std::string& out, const TMesh& mesh)
{
    out += "  face_indices {\r\n    " + std::to_string(mesh.Triangles.size());
    AppendSeparator(out, mesh.Triangles.empty());
    for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
        const TTriangle& t = mesh.Triangles[i];
        out += "    <";
        AppendIndex(out, t.A);
        out += ", ";
        AppendIndex(out, t.B);
        out += ", ";
        AppendIndex(out, t.C);
        out += '>';
        AppendSeparator(out, i + 1 == mesh.Triangles.size());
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
    out.reserve(256 + 40 * mesh.Points.size() + 24 * mesh.Triangles.size());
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
