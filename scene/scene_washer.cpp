// WriteWasher: the washer's disc and the hole that the composite cuts out of it.
#include "model/bolt_obj.h"
#include "scene/number_format.h"

void TBoltObj::WriteWasher()
{
    if (TypeLetter != 'W')
        return;
    // The hole reaches past both faces so that the difference cuts cleanly through them.
    Add("#declare Head = ");
    Add("  cylinder {");
    Add("    <0, 0, 0>, <0, 0, " + FormatNumber(Dims.HeadHeight) + ">, " +
        FormatNumber(Dims.HeadDiameter / 2.0));
    Add("}");
    Add("#declare Hole = ");
    Add("  cylinder {");
    Add("    <0, 0, -0.0001>, <0, 0, " + FormatNumber(Dims.HeadHeight + 0.0002) + ">, " +
        FormatNumber(Dims.Diameter / 2.0));
    Add("}");
    Add("");
}
