// MeshToObj: comments, the object line, the vertex lines and the face lines.
#include "formats/mesh_to_obj.h"

#include "formats/float_text.h"
#include "formats/mesh_check.h"
#include "model/version.h"

#include <charconv>

namespace {

void AppendOneLine(std::string& out, std::string_view text)
{
    for (char c : text)
        out += static_cast<unsigned char>(c) < 0x20 ? '_' : c;
}

void AppendIndex(std::string& out, std::uint32_t zeroBased)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, zeroBased + 1ull);
    out += ' ';
    out.append(buffer, result.ptr);
}

void AppendHeader(std::string& out, const TMesh& mesh, std::string_view partName)
{
    out += "# ";
    AppendOneLine(out, partName);
    out += ", written by ";
    out += kApplicationTitle;
    out += "\r\n# ";
    out += std::to_string(mesh.Points.size());
    out += " vertices, ";
    out += std::to_string(mesh.Triangles.size());
    out += " triangles\r\no ";
    AppendOneLine(out, partName);
    out += "\r\n";
}

} // namespace

std::string MeshToObj(const TMesh& mesh, std::string_view partName)
{
    CheckWritableMesh(mesh);
    std::string out;
    out.reserve(64 + 32 * mesh.Points.size() + 20 * mesh.Triangles.size());
    AppendHeader(out, mesh, partName);
    for (const TPoint3& p : mesh.Points) {
        out += "v ";
        AppendFloat(out, p.X);
        out += ' ';
        AppendFloat(out, p.Y);
        out += ' ';
        AppendFloat(out, p.Z);
        out += "\r\n";
    }
    for (const TTriangle& t : mesh.Triangles) {
        out += 'f';
        AppendIndex(out, t.A);
        AppendIndex(out, t.B);
        AppendIndex(out, t.C);
        out += "\r\n";
    }
    return out;
}
