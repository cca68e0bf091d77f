// The header, the millimetre context and the AP214 product structure of every file Torvex
// writes as STEP.
#include "step/step_product.h"

#include "model/version.h"
#include "step/brep_entities.h"

namespace {

// AP214's schema, as its files name it.
constexpr std::string_view kSchema = "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }";
// The distance under which two points are one: far below a fastener's tolerances, and far
// above the rounding of the figures the file holds.
constexpr double kUncertainty = 1e-7;

void WriteHeader(TStepWriter& out, const TStepProduct& product, TShapeKind kind)
{
    out.Line("ISO-10303-21;");
    out.Line("HEADER;");
    out.BeginHeader("FILE_DESCRIPTION");
    out.List().Text(kind == TShapeKind::Exact ? "exact solid" : "faceted solid").EndList();
    out.Text("2;1");
    out.End();
    out.BeginHeader("FILE_NAME");
    out.Text(product.FileName).Text(product.TimeStamp);
    out.List().Text("").EndList().List().Text("").EndList();
    out.Text(kApplicationTitle).Text(kApplicationTitle).Text("");
    out.End();
    out.BeginHeader("FILE_SCHEMA");
    out.List().Text(kSchema).EndList();
    out.End();
    out.Line("ENDSEC;");
}

// Millimetres, radians and steradians, and the uncertainty: the context every length and
// angle of the file is read in.
TStepRef WriteContext(TStepWriter& out)
{
    const TStepRef length = out.BeginComplex();
    out.Partial("LENGTH_UNIT");
    out.EndList();
    out.Partial("NAMED_UNIT");
    out.Derived().EndList();
    out.Partial("SI_UNIT");
    out.Enumeration("MILLI").Enumeration("METRE").EndList();
    out.End();
    const TStepRef angle = out.BeginComplex();
    out.Partial("NAMED_UNIT");
    out.Derived().EndList();
    out.Partial("PLANE_ANGLE_UNIT");
    out.EndList();
    out.Partial("SI_UNIT");
    out.Unset().Enumeration("RADIAN").EndList();
    out.End();
    const TStepRef solidAngle = out.BeginComplex();
    out.Partial("NAMED_UNIT");
    out.Derived().EndList();
    out.Partial("SI_UNIT");
    out.Unset().Enumeration("STERADIAN").EndList();
    out.Partial("SOLID_ANGLE_UNIT");
    out.EndList();
    out.End();
    const TStepRef uncertainty = out.Begin("UNCERTAINTY_MEASURE_WITH_UNIT");
    out.TypedReal("LENGTH_MEASURE", kUncertainty).Ref(length);
    out.Text("distance_accuracy_value").Text("confusion accuracy");
    out.End();
    const TStepRef context = out.BeginComplex();
    out.Partial("GEOMETRIC_REPRESENTATION_CONTEXT");
    out.Integer(3).EndList();
    out.Partial("GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT");
    out.List().Ref(uncertainty).EndList().EndList();
    out.Partial("GLOBAL_UNIT_ASSIGNED_CONTEXT");
    out.List().Ref(length).Ref(angle).Ref(solidAngle).EndList().EndList();
    out.Partial("REPRESENTATION_CONTEXT");
    out.Text("").Text("3D").EndList();
    out.End();
    return context;
}

// The product, its definition and the shape representation tied to it.
void WriteProduct(TStepWriter& out, const TStepProduct& product, TStepRef representation)
{
    const TStepRef application = out.Begin("APPLICATION_CONTEXT");
    out.Text("core data for automotive mechanical design processes");
    out.End();
    out.Begin("APPLICATION_PROTOCOL_DEFINITION");
    out.Text("international standard").Text("automotive_design").Integer(2000).Ref(application);
    out.End();
    const TStepRef productContext = out.Begin("PRODUCT_CONTEXT");
    out.Text("").Ref(application).Text("mechanical");
    out.End();
    const TStepRef part = out.Begin("PRODUCT");
    out.Text(product.Name).Text(product.Name).Text(product.Description);
    out.List().Ref(productContext).EndList();
    out.End();
    out.Begin("PRODUCT_RELATED_PRODUCT_CATEGORY");
    out.Text("part").Unset().List().Ref(part).EndList();
    out.End();
    const TStepRef formation = out.Begin("PRODUCT_DEFINITION_FORMATION");
    out.Text("").Text("").Ref(part);
    out.End();
    const TStepRef definitionContext = out.Begin("PRODUCT_DEFINITION_CONTEXT");
    out.Text("part definition").Ref(application).Text("design");
    out.End();
    const TStepRef definition = out.Begin("PRODUCT_DEFINITION");
    out.Text("design").Text("").Ref(formation).Ref(definitionContext);
    out.End();
    const TStepRef shape = out.Begin("PRODUCT_DEFINITION_SHAPE");
    out.Text("").Text("").Ref(definition);
    out.End();
    out.Begin("SHAPE_DEFINITION_REPRESENTATION");
    out.Ref(shape).Ref(representation);
    out.End();
}

} // namespace

void WriteStepFile(TStepWriter& out, const TStepProduct& product, TShapeKind kind,
                   const std::function<std::vector<TStepRef>()>& shape)
{
    WriteHeader(out, product, kind);
    out.Line("DATA;");
    const TStepRef context = WriteContext(out);
    const std::vector<TStepRef> solids = shape();
    const TStepRef origin = WritePlacement(out, TFrame{});
    const TStepRef representation =
        out.Begin(kind == TShapeKind::Exact ? "ADVANCED_BREP_SHAPE_REPRESENTATION"
                                            : "FACETED_BREP_SHAPE_REPRESENTATION");
    out.Text(product.Name).List();
    for (const TStepRef solid : solids)
        out.Ref(solid);
    out.Ref(origin).EndList().Ref(context);
    out.End();
    WriteProduct(out, product, representation);
    out.Line("ENDSEC;");
    out.Line("END-ISO-10303-21;");
}
