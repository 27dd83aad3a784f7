#include "engine/wall/station_results.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace korvan {
namespace {

// A cantilever of 5 increments of h = 2 (L = 10), EI = 1, loaded at its top by P = 6 and fixed at
// its toe: y(x) = P/(6 EI) (x^3 - 3 L^2 x + 2 L^3) = x^3 - 300 x + 2000. The second difference of
// a cubic is exact, so M = P x, shear = P and the net force is P at the top and nil down the wall.
struct Cantilever {
    static constexpr int N = 5;
    static constexpr double H = 2.0;
    std::vector<double> w = std::vector<double>(N + 8, 0.0);
    std::vector<double> ei = std::vector<double>(N + 8, 1.0);
    std::vector<double> soil = std::vector<double>(N + 8, 0.0);
    std::unique_ptr<ResultArrays> r = std::make_unique<ResultArrays>();

    Cantilever() {
        // Stations -1 to N+1 (x = -2 to 12) as the solution hands them over.
        const double y[] = {2592, 2000, 1408, 864, 416, 112, 0, 128};
        for (int s = -1; s <= N + 1; ++s) w[s + 4] = y[s + 1];
        for (int j = 0; j < N + 8; ++j) soil[j] = 100.0 + j;
        extend_deflections(w, N);
        derive_station_results(w, ei, soil, N, H, *r);
    }
};

TEST(DerivedResults, ExtensionContinuesTheEndSlopes) {
    Cantilever c;
    EXPECT_EQ(c.w[2], 2.0 * 2592 - 2000);  // station -2
    EXPECT_EQ(c.w[Cantilever::N + 6], 2.0 * 128 - 0);
}

TEST(DerivedResults, CantileverMomentShearAndNetForceMatchTheTopLoad) {
    Cantilever c;
    const ResultArrays& r = *c.r;
    EXPECT_EQ(r.NROWS, 6);
    // Stations 0 to N+1.
    const double x[] = {0, 2, 4, 6, 8, 10, 12};
    const double slope[] = {-296, -284, -248, -188, -104, 4, 64};
    const double moment[] = {0, 12, 24, 36, 48, 60, 0};
    const double shear[] = {6, 6, 6, 6, 6, -12, -15};
    const double net[] = {6, 0, 0, 0, 0, -36, 30};
    for (int s = 0; s <= 6; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(r.X[s + 1], x[s]);
        EXPECT_EQ(r.DEFL[s + 1], c.w[s + 4]);
        EXPECT_EQ(r.SLOPE[s + 1], slope[s]);
        EXPECT_EQ(r.MOMENT[s + 1], moment[s]);
        EXPECT_EQ(r.SHEAR[s + 1], shear[s]);
        EXPECT_EQ(r.NET_FORCE[s + 1], net[s]);
        EXPECT_EQ(r.EI[s + 1], 1.0);
        EXPECT_EQ(r.SOIL_REACT[s + 1], 104.0 + s);
    }
}

TEST(DerivedResults, MomentScalesWithStiffnessOfTheStation) {
    // y = s^2 on h = 0.5: second difference 2, curvature 2 / 0.25 = 8.
    std::vector<double> w = {0, 0, 0, 1, 0, 1, 4, 9};
    EXPECT_EQ(moment_at(w, 3.0, 1, 0.25), 24.0);
    EXPECT_EQ(slope_at(w, 1, 1.0), 4.0);
}

TEST(DerivedResults, DeflectionOutsideTheSlotsIsNil) {
    std::vector<double> w = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(deflection_at(w, -4), 0.0);  // slot 0
    EXPECT_EQ(deflection_at(w, -5), 0.0);  // before the array
    EXPECT_EQ(deflection_at(w, 1), 5.0);   // slot 5
    EXPECT_EQ(deflection_at(w, 2), 0.0);   // beyond the problem's slots
}

struct CoupleCase {
    const char* what;
    int t;
    // Stations and the expected change of net force and shear there (all others unchanged).
    std::vector<int> stations;
    std::vector<double> net;
    std::vector<double> shear;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const CoupleCase& c, std::ostream* os) {
    *os << c.what;
}

class CoupleCorrection : public ::testing::TestWithParam<CoupleCase> {};

TEST_P(CoupleCorrection, MovesTheForcePairOutOfShearAndNetForce) {
    constexpr int N = 20;
    constexpr double C = 8.0;
    const CoupleCase& k = GetParam();
    auto r = std::make_unique<ResultArrays>();
    apply_couple_correction(k.t, C, N, *r);
    for (int s = -1; s <= N + 3; ++s) {
        double net = 0.0, shear = 0.0;
        for (std::size_t i = 0; i < k.stations.size(); ++i) {
            if (k.stations[i] == s) {
                net = k.net[i] * C;
                shear = k.shear[i] * C;
            }
        }
        SCOPED_TRACE(s);
        EXPECT_EQ(r->NET_FORCE[s + 1], net);
        EXPECT_EQ(r->SHEAR[s + 1], shear);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Couples, CoupleCorrection,
    ::testing::Values(CoupleCase{"mid-wall", 10, {9, 10, 11}, {-1, 0, 1}, {-0.5, -1, -0.5}},
                      CoupleCase{"top", 0, {0, 1}, {0, 1}, {-1, -0.5}},
                      CoupleCase{"above the top", -1, {0}, {1}, {-0.5}},
                      CoupleCase{"imaginary toe station", 21, {20, 21}, {-1, 0}, {-0.5, -1}},
                      CoupleCase{"two below the toe", 22, {21}, {-1}, {-0.5}},
                      CoupleCase{"beyond the results", 23, {}, {}, {}},
                      CoupleCase{"at the largest station", INT_MAX, {}, {}, {}},
                      CoupleCase{"at the smallest station", INT_MIN, {}, {}, {}}),
    [](const ::testing::TestParamInfo<CoupleCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (ch == ' ' || ch == '-') ch = '_';
        }
        return name;
    });

TEST(CoupleCorrection, TwoCouplesAddAtASharedNeighbour) {
    auto r = std::make_unique<ResultArrays>();
    r->NET_FORCE[12] = 1.0;  // station 11
    r->SHEAR[12] = 1.0;
    apply_couple_correction(10, 4.0, 20, *r);
    apply_couple_correction(12, 6.0, 20, *r);
    EXPECT_EQ(r->NET_FORCE[12], 1.0 + 4.0 - 6.0);
    EXPECT_EQ(r->SHEAR[12], 1.0 - 2.0 - 3.0);
    EXPECT_EQ(r->SHEAR[11], -4.0);  // station 10
    EXPECT_EQ(r->SHEAR[13], -6.0);  // station 12
}

TEST(DerivedResults, NetForceOutsideTheResultStationsIsNil) {
    auto r = std::make_unique<ResultArrays>();
    for (int i = 0; i <= 10; ++i) r->NET_FORCE[i] = 10.0 + i;
    EXPECT_EQ(net_force_at(*r, -1, 5), 0.0);
    EXPECT_EQ(net_force_at(*r, 0, 5), 11.0);
    EXPECT_EQ(net_force_at(*r, 6, 5), 17.0);
    EXPECT_EQ(net_force_at(*r, 7, 5), 0.0);
}

}  // namespace
}  // namespace korvan
