// The scene file's frame: the header, the description and include lines, the composite
// declaration, the final object line and the saving of Name.POV.
#include "model/bolt_obj.h"
#include "model/version.h"
#include "scene/number_format.h"

#include <string>

namespace {

const char* TypeWord(char typeLetter)
{
    switch (typeLetter) {
    case 'M':
        return "Nut ";
    case 'B':
        return "Bolt ";
    case 'I':
        return "Bolt /I ";
    case 'W':
        return "Washer ";
    case 'S':
        return "Bolt /S ";
    default:
        return "";
    }
}

bool HasShaft(char typeLetter)
{
    return typeLetter == 'B' || typeLetter == 'I' || typeLetter == 'S';
}

// The size digits come from the record, not from Name: "10" for M10B, "6" for M6W.
std::string SizeDigits(const TFastenerRecord& dims)
{
    std::string name = dims.Name;
    if (name.size() < 2)
        return "";
    return name.substr(1, name.size() - 2);
}

std::string DescriptionLine(const TBoltObj& bolt)
{
    std::string line = "//  ";
    line += TypeWord(bolt.TypeLetter);
    line += "M";
    line += SizeDigits(bolt.Dims);
    if (HasShaft(bolt.TypeLetter))
        line += ", L=" + FormatLength(bolt.Dims.Length);
    return line;
}

void WriteParts(TBoltObj& bolt)
{
    switch (bolt.TypeLetter) {
    case 'W':
        bolt.WriteWasher();
        break;
    case 'B':
    case 'I':
    case 'S':
        bolt.WriteHeads();
        bolt.WriteShaft();
        break;
    case 'M':
        bolt.WriteHeads();
        break;
    default:
        break;
    }
}

// Bolts join head and shaft; nuts and washers are a body with the hole cut out.
void WriteComposite(TBoltObj& bolt)
{
    const bool bolted = HasShaft(bolt.TypeLetter);
    bolt.Add("#declare " + bolt.Name + (bolted ? "= union {" : "= difference {"));
    bolt.Add("  object { Head }");
    bolt.Add(bolted ? "  object { Shaft }" : "  object { Hole }");
    bolt.Add("  texture {");
    bolt.Add("    Chrome_Tex");
    bolt.Add("  }");
    bolt.Add("}");
}

} // namespace

void TBoltObj::WriteHeader()
{
    if (RawOutput) {
        Add(Name);
        return;
    }
    Add("//  POV-Ray");
    Add("//  This file was generated for POV-Ray 2.2/3.0 by");
    Add("//");
    Add("//  " + Today());
    Add("");
    Add(std::string("//  ") + kMakerCredit);
    Add("");
}

void TBoltObj::Generate()
{
    if (RawOutput) {
        WriteRaw();
        return;
    }
    Add(DescriptionLine(*this));
    Add("");
    Add("#include \"" + Name + ".INC\"");
    Add("");
    WriteParts(*this);
    WriteComposite(*this);
    Add("");
    Add("object { " + Name + " }");
    // A failed save propagates before any include file is written.
    SaveToFile(Name + ".POV");
    WriteTextureInclude();
}
