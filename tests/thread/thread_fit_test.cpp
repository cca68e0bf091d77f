// A bolt screwed into its nut: at every point of the nut's thread the bolt's surface lies
// further in, by the allowance, the pitch tolerances' middles and the clearances at the flanks.
#include "thread/threaded_solid.h"
#include "thread_fixtures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

// The points of a surface in the half-plane of each column, sorted by height, as (z, r).
using TColumnOutline = std::vector<std::pair<double, double>>;

// The column of a point at the angle 2πk/n, or -1 for a point between columns or on the axis.
int ColumnOf(const TPoint3& p, int n)
{
    if (std::hypot(p.X, p.Y) < 1e-3)
        return -1;
    const double turns = std::atan2(p.Y, p.X) / (2.0 * std::numbers::pi) * n;
    const double k = std::round(turns);
    if (std::fabs(turns - k) > 1e-4)
        return -1;
    return (static_cast<int>(k) + n) % n;
}

std::map<int, TColumnOutline> Columns(const TMesh& mesh, int n, double zMax, double rMax)
{
    std::map<int, TColumnOutline> columns;
    for (const TPoint3& p : mesh.Points) {
        const int k = ColumnOf(p, n);
        const double r = std::hypot(p.X, p.Y);
        if (k >= 0 && p.Z < zMax && r < rMax)
            columns[k].push_back({p.Z, r});
    }
    for (auto& [k, outline] : columns)
        std::sort(outline.begin(), outline.end());
    return columns;
}

double RadiusAt(const TColumnOutline& outline, double z)
{
    const auto above = std::lower_bound(outline.begin(), outline.end(), std::pair{z, -1.0});
    EXPECT_TRUE(above != outline.begin() && above != outline.end()) << z;
    const auto below = above - 1;
    return below->second +
           (above->second - below->second) * (z - below->first) / (above->first - below->first);
}

struct TFitCase {
    const char* Size;
    const char* BoltClass;
    const char* NutClass;
    double BoltClearance;
    double NutClearance;
};

TEST(ThreadFit, TheNutsThreadClearsTheBoltsByTheFlankGap)
{
    for (const TFitCase& c :
         {TFitCase{"M6", "6g", "6H", 0, 0}, TFitCase{"M8", "6g", "6H", 0, 0},
          TFitCase{"M10", "6g", "6H", 0, 0}, TFitCase{"M12", "6g", "6H", 0, 0},
          TFitCase{"M16", "6g", "6H", 0, 0}, TFitCase{"M10", "6e", "6G", 0, 0},
          TFitCase{"M12", "4h", "5H", 0, 0}, TFitCase{"M10", "6g", "6H", 0.15, 0.1},
          TFitCase{"M16", "basic", "basic", 0.2, 0.2}}) {
        SCOPED_TRACE(std::string(c.Size) + " " + c.BoltClass + " in " + c.NutClass);
        const int n = 60;
        const TFastener bolt = Threaded(std::string(c.Size) + "B", 40.0f);
        const TFastener nut = Threaded(std::string(c.Size) + "M");
        const TResolvedThread boltThread =
            ThreadOf(bolt, IsoOptions(c.BoltClass, c.BoltClearance, n));
        const TResolvedThread nutThread = ThreadOf(nut, IsoOptions(c.NutClass, c.NutClearance, n));
        const double pitch = boltThread.Pitch;
        const auto boltColumns = Columns(BuildThreadedSolid(bolt, boltThread, n), n, 0.0,
                                         0.5 * bolt.Dims.Diameter + 1e-4);
        // Screwed on by whole turns, so the nut's teeth sit centred in the bolt's gaps.
        const double screwed = -std::ceil(25.0 / pitch) * pitch;

        // The gap the classes and clearances leave at the flanks, from the tolerance formulas:
        // the nut's pitch line lies this far beyond the bolt's.
        const double d = std::stoi(c.Size + 1);
        const auto middle = [&](const TResolvedThread& thread) {
            const TToleranceClass& toleranceClass = *thread.Class;
            if (toleranceClass.Grade == 0)
                return 0.0;
            const double deviation = FundamentalDeviation(toleranceClass, pitch);
            const double tolerance = PitchTolerance(toleranceClass.Grade, d, pitch, thread.Kind);
            return thread.Kind == TThreadKind::External ? deviation - 0.5 * tolerance
                                                        : deviation + 0.5 * tolerance;
        };
        const double flankGap =
            0.5 * (middle(nutThread) - middle(boltThread)) + c.BoltClearance + c.NutClearance;

        double smallest = INFINITY;
        int crestPoints = 0;
        const TMesh nutMesh = BuildThreadedSolid(nut, nutThread, n);
        const double crest = 0.5 * nutThread.Modelled.Minor;
        // Where the countersinks cut the crests, crest points lie on no flank.
        const double countersunk = CountersinkRadius(nutThread) - crest + 0.1 * pitch;
        for (const TPoint3& p : nutMesh.Points) {
            const int k = ColumnOf(p, n);
            const double r = std::hypot(p.X, p.Y);
            if (k < 0 || r > CountersinkRadius(nutThread) + 1e-4)
                continue;
            const double gap = r - RadiusAt(boltColumns.at(k), p.Z + screwed);
            smallest = std::min(smallest, gap);
            // The nut's crest corners lie on its flanks, across from the bolt's flanks.
            const bool clear = p.Z > countersunk && p.Z < nut.Dims.HeadHeight - countersunk;
            if (clear && std::fabs(r - crest) < 1e-4) {
                EXPECT_NEAR(gap, flankGap, 2e-5) << p.X << " " << p.Y << " " << p.Z;
                ++crestPoints;
            }
        }
        EXPECT_GT(crestPoints, 4 * n);
        EXPECT_NEAR(smallest, flankGap, 2e-5);
    }
}

} // namespace
