// WriteExactStep: the fastener's exact solid, checked, inside the product's file.
#include "step/brep_entities.h"
#include "step/fastener_breps.h"
#include "step/step_product.h"

void WriteExactStep(const TFastener& fastener, const TStepProduct& product, TByteSink& sink)
{
    const TBrep brep = BuildFastenerBrep(fastener);
    TStepWriter out(sink);
    WriteStepFile(out, product, TShapeKind::Exact,
                  [&] { return std::vector{WriteBrepEntities(out, brep, product.Name)}; });
}
