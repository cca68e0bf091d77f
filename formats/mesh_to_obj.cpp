// MeshToObj: comments, the object line, the vertex lines and the face lines.
#include "formats/mesh_to_obj.h"

#include "formats/mesh_check.h"
#include "formats/text_line.h"
#include "model/version.h"

namespace {

void AppendOneLine(std::string& out, std::string_view text)
{
    for (char c : text)
        out += static_cast<unsigned char>(c) < 0x20 ? '_' : c;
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
    // Room for the usual line lengths, so that the text grows once.
    out.reserve(256 + 48 * mesh.Points.size() + 32 * mesh.Triangles.size());
    AppendHeader(out, mesh, partName);
    TTextLine line;
    for (const TPoint3& p : mesh.Points) {
        line.Text("v ");
        line.Float(p.X);
        line.Char(' ');
        line.Float(p.Y);
        line.Char(' ');
        line.Float(p.Z);
        line.Text("\r\n");
        line.AppendTo(out);
    }
    // OBJ counts its vertices from 1.
    for (const TTriangle& t : mesh.Triangles) {
        line.Text("f ");
        line.Number(t.A + 1ull);
        line.Char(' ');
        line.Number(t.B + 1ull);
        line.Char(' ');
        line.Number(t.C + 1ull);
        line.Text("\r\n");
        line.AppendTo(out);
    }
    return out;
}
