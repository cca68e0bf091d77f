// Threads made as a user would ask for them, and the measuring of a cut outline.
#include "thread_fixtures.h"

#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_solid.h"
#include "thread/threaded_solid.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

TThreadOptions IsoOptions(const std::string& toleranceClass, double clearance, int segmentsPerTurn)
{
    TThreadOptions options;
    options.Mode = TThreadMode::Iso;
    options.ToleranceClass = toleranceClass;
    options.Clearance = clearance;
    options.SegmentsPerTurn = segmentsPerTurn;
    return options;
}

TResolvedThread ThreadOf(const TFastener& fastener, const TThreadOptions& options)
{
    const auto thread = ResolveThread(fastener, options);
    EXPECT_TRUE(thread.has_value()) << fastener.Name;
    return *thread;
}

TFastener Threaded(const std::string& name, float length)
{
    const TFastenerRecord* record = FindFastener(name);
    EXPECT_NE(record, nullptr) << name;
    return MakeFastener(*record, length);
}

std::vector<TMesh> BuildThreadedIsoBodies(const TIsoPart& part, const TThreadOptions& options,
                                          int segments)
{
    const TFastener hook = IsoHookFastener(part);
    const TResolvedThread thread = ThreadOf(hook, options);
    return BuildIsoBodies(part, ThreadedSolidOptions(hook, thread, segments), thread);
}

std::vector<TCutSegment> AxialCut(const TMesh& mesh, double angle, double zMin, double zMax,
                                  double rMax)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<TCutSegment> cut;
    for (const TTriangle& t : mesh.Triangles) {
        const TPoint3* corners[3] = {&mesh.Points[t.A], &mesh.Points[t.B], &mesh.Points[t.C]};
        double side[3];
        for (int i = 0; i < 3; ++i)
            side[i] = -s * corners[i]->X + c * corners[i]->Y;
        double zs[2];
        double rs[2];
        int found = 0;
        for (int i = 0; i < 3 && found < 2; ++i) {
            const int j = (i + 1) % 3;
            if ((side[i] < 0.0) == (side[j] < 0.0))
                continue;
            const double f = side[i] / (side[i] - side[j]);
            const TPoint3& a = *corners[i];
            const TPoint3& b = *corners[j];
            const double x = a.X + f * (b.X - a.X);
            const double y = a.Y + f * (b.Y - a.Y);
            zs[found] = a.Z + f * (b.Z - a.Z);
            rs[found] = c * x + s * y;
            ++found;
        }
        if (found < 2 || rs[0] <= 0.0 || rs[1] <= 0.0 || rs[0] > rMax || rs[1] > rMax)
            continue;
        if (std::max(zs[0], zs[1]) < zMin || std::min(zs[0], zs[1]) > zMax)
            continue;
        if (zs[0] > zs[1]) {
            std::swap(zs[0], zs[1]);
            std::swap(rs[0], rs[1]);
        }
        cut.push_back({zs[0], rs[0], zs[1], rs[1]});
    }
    return cut;
}

namespace {

// The segment clipped to [z0, z1], or false when nothing of it lies there.
bool Clip(TCutSegment& segment, double z0, double z1)
{
    if (segment.Z1 <= z0 || segment.Z0 >= z1)
        return false;
    const auto at = [&](double z) {
        return segment.R0 +
               (segment.R1 - segment.R0) * (z - segment.Z0) / (segment.Z1 - segment.Z0);
    };
    if (segment.Z0 < z0) {
        segment.R0 = at(z0);
        segment.Z0 = z0;
    }
    if (segment.Z1 > z1) {
        segment.R1 = at(z1);
        segment.Z1 = z1;
    }
    return true;
}

// The share of [z0, z1] over which the outline lies beyond radius rho.
double ShareBeyond(const std::vector<TCutSegment>& cut, double rho, double z0, double z1)
{
    double beyond = 0.0;
    for (const TCutSegment& s : cut) {
        const double dz = s.Z1 - s.Z0;
        if (s.R0 > rho && s.R1 > rho)
            beyond += dz;
        else if ((s.R0 > rho) != (s.R1 > rho)) {
            const double f = (rho - s.R0) / (s.R1 - s.R0);
            beyond += s.R0 > rho ? f * dz : (1.0 - f) * dz;
        }
    }
    return beyond / (z1 - z0);
}

} // namespace

TMeasuredThread MeasureThread(const std::vector<TCutSegment>& fullCut, double z0, double z1)
{
    std::vector<TCutSegment> cut;
    for (TCutSegment s : fullCut)
        if (Clip(s, z0, z1) && s.Z1 > s.Z0)
            cut.push_back(s);
    TMeasuredThread measured{};
    double rMin = INFINITY;
    double rMax = 0.0;
    for (const TCutSegment& s : cut) {
        rMin = std::min({rMin, s.R0, s.R1});
        rMax = std::max({rMax, s.R0, s.R1});
    }
    measured.Major = 2.0 * rMax;
    measured.Minor = 2.0 * rMin;

    // Rising flanks cross the middle radius once a turn.
    const double middle = 0.5 * (rMin + rMax);
    std::vector<double> rising;
    for (const TCutSegment& s : cut)
        if (s.R0 < middle && s.R1 >= middle)
            rising.push_back(s.Z0 + (middle - s.R0) / (s.R1 - s.R0) * (s.Z1 - s.Z0));

    // A flank is a run of pieces that all rise or all fall, between two flats; its angle to
    // the radial line runs from its first point to its last. Runs cut by the window's ends are
    // not whole flanks.
    std::sort(cut.begin(), cut.end(),
              [](const TCutSegment& a, const TCutSegment& b) { return a.Z0 < b.Z0; });
    const double flat = 1e-3 * (rMax - rMin);
    measured.FlankMin = 90.0;
    measured.FlankMax = 0.0;
    int direction = 0;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= cut.size(); ++i) {
        const double dr = i < cut.size() ? cut[i].R1 - cut[i].R0 : 0.0;
        const int d = dr > flat ? 1 : dr < -flat ? -1 : 0;
        if (d == direction)
            continue;
        if (direction != 0 && runStart > 0 && i < cut.size()) {
            const TCutSegment& first = cut[runStart];
            const TCutSegment& last = cut[i - 1];
            const double angle = std::atan2(last.Z1 - first.Z0, std::fabs(last.R1 - first.R0)) *
                                 180.0 / std::numbers::pi;
            measured.FlankMin = std::min(measured.FlankMin, angle);
            measured.FlankMax = std::max(measured.FlankMax, angle);
        }
        direction = d;
        runStart = i;
    }
    std::sort(rising.begin(), rising.end());
    if (rising.size() < 3) {
        ADD_FAILURE() << "too few turns to measure";
        return measured;
    }
    measured.Pitch = (rising.back() - rising.front()) / static_cast<double>(rising.size() - 1);
    measured.WorstPitch = measured.Pitch;
    for (std::size_t i = 1; i < rising.size(); ++i) {
        const double step = rising[i] - rising[i - 1];
        if (std::fabs(step - measured.Pitch) > std::fabs(measured.WorstPitch - measured.Pitch))
            measured.WorstPitch = step;
    }

    // Over whole turns, the pitch diameter is where teeth and gaps are equally long.
    const double turns = std::floor((z1 - z0) / measured.Pitch);
    const double z1Whole = z0 + turns * measured.Pitch;
    std::vector<TCutSegment> whole;
    for (TCutSegment s : cut)
        if (Clip(s, z0, z1Whole))
            whole.push_back(s);
    double low = rMin;
    double high = rMax;
    for (int i = 0; i < 60; ++i) {
        const double rho = 0.5 * (low + high);
        (ShareBeyond(whole, rho, z0, z1Whole) > 0.5 ? low : high) = rho;
    }
    measured.PitchDiameter = low + high;
    return measured;
}

TSolidOptions SmoothPartOptions(const TResolvedThread& thread, double radius, int segments)
{
    TSolidOptions options;
    options.Segments = segments;
    if (thread.Kind == TThreadKind::External) {
        options.Shaft = [&thread, radius](TMeshBuilder& builder, const TShaftJoint& joint) {
            const double tipZ = joint.Z - joint.Fastener.Dims.Length;
            const double tip = TipRadius(thread);
            const int n = joint.Segments;
            const TRing step = builder.AddRing(radius, joint.Z, n);
            const TRing chamfer = builder.AddRing(radius, tipZ + (radius - tip), n);
            const TRing face = builder.AddRing(tip, tipZ, n);
            for (std::size_t k = 0; k < step.size(); ++k) {
                const std::size_t next = (k + 1) % step.size();
                builder.AddQuad(step[k], step[next], joint.Ring[next], joint.Ring[k]);
            }
            builder.JoinRings(chamfer, step, true);
            builder.JoinRings(face, chamfer, true);
            builder.CloseRing(face, builder.AddPoint(0.0, 0.0, tipZ), false);
        };
        return options;
    }
    options.Bore.FaceRadius = [&thread](const TFastener&) { return CountersinkRadius(thread); };
    options.Bore.Build = [radius](TMeshBuilder& builder, const TBoreJoint& joint) {
        const double depth = joint.Radius - radius;
        const TRing low = builder.AddRing(radius, joint.BottomZ + depth, joint.Segments);
        const TRing high = builder.AddRing(radius, joint.TopZ - depth, joint.Segments);
        builder.JoinRings(joint.Bottom, low, false);
        builder.JoinRings(low, high, false);
        builder.JoinRings(high, joint.Top, false);
    };
    return options;
}
