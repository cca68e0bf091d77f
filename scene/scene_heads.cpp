// WriteHeads and WriteHexFlat: the bolt heads, the nut body and its threaded hole.
#include "model/bolt_obj.h"
#include "scene/number_format.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// The slotted head's sides lean inwards by 4 degrees.
constexpr double DrawInAngle = std::numbers::pi / 45.0;

// A chamfer cone with its apex ChamferRise above the top face, opening downwards; its radius
// at the top face is half the width across flats, so it chamfers the corners at 30 degrees.
void WriteHeadCone(TBoltObj& bolt)
{
    const double apex = static_cast<double>(bolt.ChamferRise) + bolt.Dims.HeadHeight;
    bolt.Add("#declare HeadCone = object {");
    bolt.Add("  cone {");
    bolt.Add("    <0, 0, 0>, 0.0, <0, 0, 1>, " + FormatNumber(bolt.ChamferScale));
    bolt.Add("    scale " + FormatVector(1, 1, apex + 1.0));
    bolt.Add("    rotate <180.0, 0.0, 180.0>");
    bolt.Add("    translate  " + FormatNumber(apex) + "*z");
    bolt.Add("  }");
    bolt.Add("}");
    bolt.Add("");
}

// The nut's hole carries the thread texture, which shows on its wall after the difference.
void WriteNutHole(TBoltObj& bolt)
{
    const double radius = bolt.Dims.CoreDiameter / 2.0;
    bolt.Add("#declare Hole = object {");
    bolt.Add("  cylinder {");
    bolt.Add("    <0, 0, 1>, <0, 0, 0>, 1");
    bolt.Add("    texture {");
    bolt.Add("      Thread_Tex");
    bolt.Add("    }");
    bolt.Add("    scale " + FormatVector(radius, radius, bolt.Dims.HeadHeight + 1.0));
    bolt.Add("    translate -0.5*z");
    bolt.Add("  }");
    bolt.Add("}");
    bolt.Add("");
}

// The hexagon of a bolt head (from EdgeSize up, above the collar) or of a nut (from 0 up):
// a cylinder through 99 % of the corners, cut by the six flats and the chamfer cone.
void WriteHexBody(TBoltObj& bolt)
{
    const bool nut = bolt.TypeLetter == 'M';
    const double corner = bolt.CornerRadius;
    const TFastenerRecord& dims = bolt.Dims;
    bolt.Add("#declare Head0 = intersection {");
    bolt.Add("  cylinder {");
    bolt.Add("    <0, 0, 1>, <0, 0, 0>, 1");
    if (nut) {
        bolt.Add("    scale " + FormatVector(corner, corner, dims.HeadHeight));
    } else {
        bolt.Add("    scale " + FormatVector(corner, corner,
                                             static_cast<double>(dims.HeadHeight) - dims.EdgeSize));
        bolt.Add("    translate " + FormatNumber(dims.EdgeSize) + "*z");
    }
    bolt.Add("  }");
    for (int i : {3, 2, 1, 0, -1, -2})
        bolt.WriteHexFlat(i);
    bolt.Add("  object { HeadCone }");
    if (nut) {
        // The cone turned about the nut's mid-height chamfers the bottom face as well.
        bolt.Add("  object {");
        bolt.Add("    HeadCone");
        bolt.Add("    rotate <180.0, 0.0, 180.0>");
        bolt.Add("    translate " + FormatVector(0, 0, dims.HeadHeight));
        bolt.Add("  }");
    }
    bolt.Add("}");
    bolt.Add("");
}

// A round head whose top edge is rounded by a torus, and the hexagon socket cut into it.
void WriteSocketHeadBlocks(TBoltObj& bolt)
{
    const TFastenerRecord& dims = bolt.Dims;
    const double radius = dims.HeadDiameter / 2.0;
    const double rimHeight = static_cast<double>(dims.HeadHeight) - dims.ExtraSize;
    const double corner = bolt.CornerRadius;
    bolt.Add("#declare HeadOut = union {");
    bolt.Add("  cylinder {");
    bolt.Add("    <0, 0, 1>, <0, 0, 0>, 1");
    bolt.Add("    scale " + FormatVector(radius, radius, rimHeight));
    bolt.Add("  }");
    bolt.Add("  cylinder {");
    bolt.Add("    <0, 0, 1>, <0, 0, 0>, 1");
    bolt.Add("    scale " +
             FormatVector(radius - dims.ExtraSize, radius - dims.ExtraSize, dims.ExtraSize));
    bolt.Add("    translate " + FormatNumber(rimHeight) + "*z");
    bolt.Add("  }");
    bolt.Add("  torus {" + FormatNumber(bolt.RimRadius) + ", " + FormatNumber(dims.ExtraSize));
    bolt.Add("    rotate x*90");
    bolt.Add("    translate " + FormatNumber(rimHeight) + "*z");
    bolt.Add("  }");
    bolt.Add("}");
    // The socket reaches from 0.455 to 1.005 times the diameter, past the top face.
    bolt.Add("#declare HeadIn = intersection {");
    bolt.Add("  cylinder {");
    bolt.Add("    <0, 0, 1>, <0, 0, 0>, 1");
    bolt.Add("    scale " + FormatVector(corner, corner, 0.55 * dims.Diameter));
    bolt.Add("    translate " + FormatNumber(0.455 * dims.Diameter) + "*z");
    bolt.Add("  }");
    for (int i : {3, 2, 1, 0, -1, -2})
        bolt.WriteHexFlat(i);
    bolt.Add("}");
    bolt.Add("#declare Head0 = difference {");
    bolt.Add("  object { HeadOut}");
    bolt.Add("  object { HeadIn }");
    bolt.Add("}");
    bolt.Add("");
}

// A cone frustum leaning in by 4 degrees, a core cylinder up to the top face and a torus that
// meets the cone's side tangentially and touches the top face; the box cuts the slot.
void WriteSlottedHeadBlocks(TBoltObj& bolt)
{
    const TFastenerRecord& dims = bolt.Dims;
    const double sine = std::sin(DrawInAngle);
    const double coneHeight = dims.HeadHeight - dims.ExtraSize * (1.0 - sine);
    const double coneTopDiameter =
        dims.HeadDiameter - 2.0 * coneHeight * TBoltObj::SafeTan(DrawInAngle);
    const double rimCentreRadius = coneTopDiameter / 2.0 - dims.ExtraSize * std::cos(DrawInAngle);
    bolt.Add("#declare Head0 = union {");
    bolt.Add("  cone {");
    bolt.Add("    <0, 0, 0>, " + FormatNumber(dims.HeadDiameter / 2.0) + ", <0, 0, " +
             FormatNumber(coneHeight) + ">, " + FormatNumber(coneTopDiameter / 2.0));
    bolt.Add("  }");
    bolt.Add("  cylinder {");
    bolt.Add("    <0, 0, 0>, <0, 0, " + FormatNumber(dims.HeadHeight) + ">, " +
             FormatNumber(rimCentreRadius));
    bolt.Add("  }");
    bolt.Add("  torus { " + FormatNumber(rimCentreRadius) + ", " + FormatNumber(dims.ExtraSize));
    bolt.Add("    rotate x*90");
    bolt.Add("    translate z*" + FormatNumber(coneHeight - dims.ExtraSize * sine) + " }");
    bolt.Add("}");
    bolt.Add("");
    // The slot reaches 0.01 of the head diameter past the rim on both sides, 0.01 above the top.
    bolt.Add("#declare Head = difference {");
    bolt.Add("  object {Head0}");
    bolt.Add("  box {");
    bolt.Add("  " +
             FormatVector(-0.51 * dims.HeadDiameter, -0.5 * dims.KeyWidth,
                          static_cast<double>(dims.HeadHeight) - dims.EdgeSize) +
             ",");
    bolt.Add("  " +
             FormatVector(0.51 * dims.HeadDiameter, 0.5 * dims.KeyWidth, dims.HeadHeight + 0.01));
    bolt.Add("  }");
    bolt.Add("}");
    bolt.Add("");
}

void WriteHeadEnding(TBoltObj& bolt)
{
    if (bolt.TypeLetter == 'B') {
        bolt.Add("#declare Head = union {");
        bolt.Add("  object { Head0 }");
        bolt.Add("}");
    } else if (bolt.TypeLetter == 'M' || bolt.TypeLetter == 'I') {
        bolt.Add("#declare Head = difference {");
        bolt.Add("  object { Head0}");
        bolt.Add("}");
    }
    bolt.Add("");
}

// sin and cos of i * 60 degrees, exact for the six flats so that X is exactly 0 at 0 and 180.
struct TFlatDirection {
    double Sine;
    double Cosine;
};

TFlatDirection FlatDirection(int i)
{
    const double half = std::numbers::sqrt3 / 2.0;
    switch (((i % 6) + 6) % 6) {
    case 0:
        return {0.0, 1.0};
    case 1:
        return {half, 0.5};
    case 2:
        return {half, -0.5};
    case 3:
        return {0.0, -1.0};
    case 4:
        return {-half, -0.5};
    default:
        return {-half, 0.5};
    }
}

} // namespace

void TBoltObj::WriteHeads()
{
    switch (TypeLetter) {
    case 'S':
        WriteSlottedHeadBlocks(*this);
        break;
    case 'B':
        WriteHeadCone(*this);
        WriteHexBody(*this);
        break;
    case 'M':
        WriteHeadCone(*this);
        WriteNutHole(*this);
        WriteHexBody(*this);
        break;
    case 'I':
        WriteSocketHeadBlocks(*this);
        break;
    default:
        break;
    }
    WriteHeadEnding(*this);
}

// The half-space below z = 0, turned upright and moved out to KeyWidth / 2 from the axis: the
// side of flat i with outward normal (-sin, cos, 0) at i * 60 degrees.
void TBoltObj::WriteHexFlat(int i)
{
    const double half = Dims.KeyWidth / 2.0;
    const TFlatDirection direction = FlatDirection(i);
    Add("  plane {");
    Add("    z,0");
    Add("    scale " +
        FormatVector(Dims.Diameter / 2.0, (static_cast<double>(Dims.HeadHeight) + 1.0) / 2.0, 1));
    Add("    rotate <-90.0, 0.0, " + std::to_string(i * 60) + ".0>");
    Add("    translate " +
        FormatVector(-half * direction.Sine, half * direction.Cosine, Dims.HeadHeight / 2.0));
    Add("  }");
}
