// MakeViewPart: from the main window's choice to the measured solid.
#include "ui/view_part.h"

#include "model/dimension_table.h"
#include "platform/number_parse.h"
#include "thread/threaded_parts.h"

#include <cassert>
#include <stdexcept>

TSolidOptions ViewSolidOptions(const TFastener& fastener, const TViewDetail& detail)
{
    TSolidOptions options;
    options.Segments = detail.Segments;
    TThreadOptions threadOptions;
    threadOptions.Mode = detail.Thread;
    threadOptions.SegmentsPerTurn = detail.Segments;
    const std::optional<TResolvedThread> thread = ResolveThread(fastener, threadOptions);
    if (!thread)
        return options;
    if (HasShaft(fastener.Type)) {
        options.Shaft = [thread = *thread](TMeshBuilder& builder, const TShaftJoint& joint) {
            BuildThreadedShaft(builder, joint, thread);
        };
    } else {
        options.Bore.FaceRadius = [thread = *thread](const TFastener&) {
            return CountersinkRadius(thread);
        };
        options.Bore.Build = [thread = *thread](TMeshBuilder& builder, const TBoreJoint& joint) {
            BuildThreadedBore(builder, joint, thread);
        };
    }
    return options;
}

TViewPart MakeViewPart(const TViewChoice& choice, const TViewDetail& detail)
{
    assert(choice.TypeIndex >= 0 && choice.TypeIndex < int(kTypeLetters.size()));
    const std::string name =
        choice.SizeText + kTypeLetters[static_cast<std::size_t>(choice.TypeIndex)];
    const TFastenerRecord* record = FindFastener(name);
    if (record == nullptr)
        throw std::invalid_argument("There is no " + name + " in the dimension table");
    const TFastenerType type = *TypeFromLetter(name.back());
    const float length = HasShaft(type) ? platform::StrToFloat(choice.LengthText) : record->Length;

    TViewPart part{MakeFastener(*record, length), {}, {}};
    part.Mesh = BuildSolid(part.Fastener, ViewSolidOptions(part.Fastener, detail));
    part.Measures = MeasureMesh(part.Mesh);
    return part;
}
