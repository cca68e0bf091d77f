// MakePart and what a part says of its thread.
#include "part/part.h"

#include "base/fixed_decimal.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_solid.h"
#include "thread/threaded_solid.h"

TPartRequest StandardPartRequest(const TIsoPart& part, const TThreadOptions& thread, int segments,
                                 std::string grade)
{
    return {IsoHookFastener(part), thread, segments, part, std::move(grade)};
}

TPart MakePart(const TPartRequest& request)
{
    const TFastener& fastener = request.Fastener;
    std::optional<TResolvedThread> thread = ResolveThread(fastener, request.Thread);
    const int genus = TypeInfo(fastener.Type).Genus;
    if (!request.Standard) {
        TCheckedSolid solid = CheckSolid(BuildThreadedSolid(fastener, thread, request.Segments),
                                         genus, fastener.Name);
        return {fastener, std::move(thread), request.Segments, std::move(solid)};
    }
    // The triangle budget's search builds the table's own solids; a standard part has none.
    if (thread && thread->TriangleBudget)
        throw EThreadOptionError("--triangles is for the parts of Torvex's own table; " +
                                 fastener.Name + " takes --segments");
    // Each body is checked on its own, then they stand side by side as the part's one solid.
    std::vector<TCheckedSolid> bodies;
    std::vector<TMesh> meshes = BuildIsoBodies(
        *request.Standard, ThreadedSolidOptions(fastener, thread, request.Segments), thread);
    for (std::size_t body = 0; body < meshes.size(); ++body)
        bodies.push_back(CheckSolid(std::move(meshes[body]), genus, fastener.Name,
                                    IsoBodyDensity(*request.Standard, body)));
    TCheckedSolid solid = bodies.size() == 1 ? bodies.front() : JoinCheckedBodies(bodies);
    return {fastener,         std::move(thread), request.Segments,
            std::move(solid), request.Standard,  request.Grade};
}

double PartPitch(const TPart& part)
{
    return part.Thread ? part.Thread->Pitch : part.Fastener.Dims.Pitch;
}

std::string ClassText(const TPart& part)
{
    if (!part.Thread)
        return "";
    std::string text(part.Thread->Class->Name);
    if (part.Thread->Clearance > 0.0)
        text += ", clearance " + ShortFixedText(part.Thread->Clearance, 4) + " mm";
    return text;
}

std::string ThreadLine(const TPart& part)
{
    return part.Thread ? ThreadReport(*part.Thread) : "";
}
