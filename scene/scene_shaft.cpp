// WriteShaft: a bolt's threaded cylinder, tip chamfer and, for the hexagon bolt, the collar.
#include "model/bolt_obj.h"
#include "scene/number_format.h"
#include "scene/thread_values.h"

void TBoltObj::WriteShaft()
{
    const double radius = Dims.Diameter / 2.0;
    const double tip = TipHeight(Dims);
    const double length = Dims.Length;

    // Built with the tip at z = 0 and moved down by the length as a whole; the thread texture
    // sits inside the cylinder block so that it is stretched together with the cylinder.
    Add("#declare Shaft = union {");
    Add("  cylinder {");
    Add("    <0, 0, 1>, <0, 0, 0>, 1");
    Add("    texture {");
    Add("      Thread_Tex");
    Add("    }");
    Add("    scale " + FormatVector(radius, radius, length - tip));
    Add("    translate " + FormatNumber(tip) + "*z");
    Add("  }");
    Add("  cone {");
    Add("    <0, 0, 0>, " + FormatNumber(Dims.CoreDiameter / 2.0) + ", <0, 0, 1>, " +
        FormatNumber(radius));
    Add("    scale " + FormatVector(1, 1, tip));
    Add("  }");
    if (TypeLetter == 'B') {
        // The collar overlaps the hexagon, which starts at EdgeSize, by 0.005.
        const double collar = Dims.KeyWidth / 2.0;
        Add("  cylinder {");
        Add("    <0, 0, 1>, <0, 0, 0>, 1");
        Add("    scale " + FormatVector(collar, collar, Dims.EdgeSize + 0.005));
        Add("    translate " + FormatNumber(length) + "*z");
        Add("  }");
    }
    Add("  translate -" + FormatNumber(length) + "*z");
    Add("}");
    Add("");
}
