// ReadStepFile: STEPControl_Reader, then BRepCheck_Analyzer, ShapeAnalysis_FreeBounds and
// BRepGProp on the shape it made and on each of its solids, and the PRODUCT and solid instances
// of the model it loaded.
#include "occt_step_reader.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <StepBasic_Product.hxx>
#include <StepData_StepModel.hxx>
#include <StepShape_ManifoldSolidBrep.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>
#include <algorithm>
#include <chrono>

namespace {

// Appends every fault and warning of the check list, one a line; true when there was no fault.
bool CollectChecks(const Interface_CheckIterator& checks, TStepReadBack& back)
{
    bool none = true;
    for (Interface_CheckIterator it = checks; it.More(); it.Next()) {
        const Handle(Interface_Check)& check = it.Value();
        for (int i = 1; i <= check->NbFails(); ++i) {
            back.Faults += check->CFail(i);
            back.Faults += "\n";
            none = false;
        }
        for (int i = 1; i <= check->NbWarnings(); ++i) {
            back.Warnings += check->CWarning(i);
            back.Warnings += "\n";
        }
    }
    return none;
}

double MaxTolerance(const TopoDS_Shape& shape)
{
    double most = 0.0;
    for (TopExp_Explorer e(shape, TopAbs_VERTEX); e.More(); e.Next())
        most = std::max(most, BRep_Tool::Tolerance(TopoDS::Vertex(e.Current())));
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        most = std::max(most, BRep_Tool::Tolerance(TopoDS::Edge(e.Current())));
    return most;
}

int CountEdges(const TopoDS_Compound& wires)
{
    int count = 0;
    for (TopExp_Explorer e(wires, TopAbs_EDGE); e.More(); e.Next())
        ++count;
    return count;
}

int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    int count = 0;
    for (TopExp_Explorer e(shape, kind); e.More(); e.Next())
        ++count;
    return count;
}

int CountFreeEdges(const TopoDS_Shape& shape)
{
    ShapeAnalysis_FreeBounds freeBounds(shape, 1e-7, Standard_False, Standard_False);
    return CountEdges(freeBounds.GetClosedWires()) + CountEdges(freeBounds.GetOpenWires());
}

double VolumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return properties.Mass();
}

void ReadProduct(const Handle(StepData_StepModel) & model, TStepReadBack& back)
{
    for (int i = 1; i <= model->NbEntities(); ++i) {
        const Handle(StepShape_ManifoldSolidBrep) solid =
            Handle(StepShape_ManifoldSolidBrep)::DownCast(model->Value(i));
        if (!solid.IsNull())
            back.SolidNames.push_back(solid->Name()->ToCString());
        const Handle(StepBasic_Product) product =
            Handle(StepBasic_Product)::DownCast(model->Value(i));
        if (product.IsNull())
            continue;
        back.ProductName = product->Name()->ToCString();
        if (!product->Description().IsNull())
            back.ProductDescription = product->Description()->ToCString();
    }
}

} // namespace

TStepReadBack ReadStepFile(const std::string& path)
{
    TStepReadBack back;
    STEPControl_Reader reader;
    const auto start = std::chrono::steady_clock::now();
    const IFSelect_ReturnStatus status = reader.ReadFile(path.c_str());
    if (status != IFSelect_RetDone) {
        back.Faults = "the file did not load";
        return back;
    }
    const bool loaded = CollectChecks(reader.WS()->ModelCheckList(), back);
    const int transferred = reader.TransferRoots();
    back.ReadSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool clean = CollectChecks(reader.WS()->TransferReader()->LastCheckList(), back);
    back.Read = loaded && clean && transferred > 0;
    ReadProduct(reader.StepModel(), back);
    TColStd_SequenceOfAsciiString lengths, angles, solidAngles;
    reader.FileUnits(lengths, angles, solidAngles);
    for (int i = 1; i <= lengths.Length(); ++i)
        back.LengthUnit += lengths(i).ToCString();

    const TopoDS_Shape shape = reader.OneShape();
    if (shape.IsNull())
        return back;
    back.Solids = Count(shape, TopAbs_SOLID);
    back.Shells = Count(shape, TopAbs_SHELL);
    back.Faces = Count(shape, TopAbs_FACE);
    back.Valid = BRepCheck_Analyzer(shape).IsValid();
    back.MaxTolerance = MaxTolerance(shape);
    back.FreeEdges = CountFreeEdges(shape);
    back.Volume = VolumeOf(shape);
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next())
        back.EachSolid.push_back({BRepCheck_Analyzer(e.Current()).IsValid(),
                                  CountFreeEdges(e.Current()), VolumeOf(e.Current())});
    return back;
}
