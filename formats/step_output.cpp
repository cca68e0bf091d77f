// The STEP output: AP214 text of the part, its plain solid as exact B-rep with a thread named in
// words, or its checked mesh as faceted B-rep.
#include "base/fixed_decimal.h"
#include "formats/output_format.h"
#include "formats/part_bodies.h"
#include "part/part_names.h"
#include "step/iso_step_file.h"
#include "step/step_file.h"

namespace {

// "M10x1.5-6g", the thread as a drawing names it; "" for a part without one.
std::string ThreadDesignation(const TPart& part)
{
    if (!part.Thread)
        return "";
    return "M" + std::to_string(part.Thread->Size) + "x" + ShortFixedText(part.Thread->Pitch, 4) +
           "-" + std::string(part.Thread->Class->Name);
}

void WriteStep(const TPart& part, const TOutputContext& context, TByteSink& sink)
{
    // A standard part's product is named by its designation, a part of the table by its number.
    const std::string stem = PartStem(part);
    TStepProduct product{part.Standard ? PartDesignation(part) : stem, ThreadDesignation(part),
                         stem + ".step"};
    // A part of several bodies names each body's solid as its other files name the body.
    for (const TBodyInfo& body : PartBodies(part))
        product.BodyNames.push_back(body.Name);
    // The exact B-rep is drawn for the table's parts and the standards step/ draws; a thread
    // asked for as it is, and a standard with no exact solid yet, go as the checked mesh.
    if (part.Thread && context.StepThread == TStepThread::Faceted)
        WriteFacetedStep(part.Solid, product, sink);
    else if (part.Standard && HasExactIsoStep(*part.Standard))
        WriteExactIsoStep(*part.Standard, product, sink);
    else if (part.Standard)
        WriteFacetedStep(part.Solid, product, sink);
    else
        WriteExactStep(part.Fastener, product, sink);
}

TOutput MakeStep(const TFastener& fastener, const TOutputContext& context);

} // namespace

extern const TOutputFormat kStepFormat;
const TOutputFormat kStepFormat = {.Word = "step",
                                   .Description = "STEP AP214",
                                   .Extension = ".step",
                                   .Make = MakeStep,
                                   .Write = WriteStep};

namespace {

TOutput MakeStep(const TFastener& fastener, const TOutputContext& context)
{
    return PartOutput(kStepFormat,
                      std::make_shared<const TPart>(MakePart(PartRequestOf(fastener, context))),
                      context);
}

} // namespace
