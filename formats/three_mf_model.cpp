// ThreeMfModelXml: the model element, its metadata, the mesh object and the build.
#include "formats/three_mf_model.h"

#include "formats/float_text.h"
#include "formats/markup_text.h"
#include "formats/mesh_check.h"

#include <charconv>

namespace {

void AppendMetadata(std::string& out, const char* name, const std::string& value)
{
    out += " <metadata name=\"";
    out += name;
    out += "\">";
    AppendXmlEscaped(out, value);
    out += "</metadata>\n";
}

void AppendVertices(std::string& out, const TMesh& mesh)
{
    out += "    <vertices>\n";
    for (const TPoint3& p : mesh.Points) {
        out += "     <vertex x=\"";
        AppendFloat(out, p.X);
        out += "\" y=\"";
        AppendFloat(out, p.Y);
        out += "\" z=\"";
        AppendFloat(out, p.Z);
        out += "\"/>\n";
    }
    out += "    </vertices>\n";
}

void AppendIndex(std::string& out, const char* attribute, std::uint32_t index)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, index);
    out += attribute;
    out += "=\"";
    out.append(buffer, result.ptr);
    out += '"';
}

void AppendTriangles(std::string& out, const TMesh& mesh)
{
    out += "    <triangles>\n";
    for (const TTriangle& t : mesh.Triangles) {
        out += "     <triangle ";
        AppendIndex(out, "v1", t.A);
        out += ' ';
        AppendIndex(out, "v2", t.B);
        out += ' ';
        AppendIndex(out, "v3", t.C);
        out += "/>\n";
    }
    out += "    </triangles>\n";
}

} // namespace

std::string ThreeMfModelXml(const TMesh& mesh, const TPartInfo& part)
{
    CheckWritableMesh(mesh);
    std::string out;
    out.reserve(1024 + 56 * mesh.Points.size() + 48 * mesh.Triangles.size());
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<model unit=\"millimeter\" xml:lang=\"en-US\" "
           "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">\n";
    AppendMetadata(out, "Title", part.Title);
    AppendMetadata(out, "Application", part.Application);
    out += " <resources>\n  <object id=\"1\" type=\"model\" name=\"";
    AppendXmlEscaped(out, part.Name);
    out += "\" partnumber=\"";
    AppendXmlEscaped(out, part.PartNumber);
    out += "\">\n   <mesh>\n";
    AppendVertices(out, mesh);
    AppendTriangles(out, mesh);
    out += "   </mesh>\n  </object>\n </resources>\n"
           " <build>\n  <item objectid=\"1\"/>\n </build>\n</model>\n";
    return out;
}
