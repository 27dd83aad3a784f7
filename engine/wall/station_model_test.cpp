#include "engine/wall/station_model.h"

#include <gtest/gtest.h>

#include "include/stations.h"

namespace korvan {
namespace {

// A slope condition acts on the slots around its station, a deflection on its own slot.
TEST(StationModel, ConditionCodes) {
    struct Case {
        int kspec;
        int station;
        int codes[7];  // slots 1 to 7
    } cases[] = {
        {1, 0, {1, 1, 1, 2, 1, 1, 1}},   // deflection at the top: slot 4
        {0, 0, {1, 1, 1, 2, 1, 1, 1}},   // any code up to 1 is a deflection
        {2, -1, {1, 3, 1, 5, 1, 1, 1}},  // slope at station -1: slots 2 and 4
        {3, 1, {1, 1, 1, 3, 4, 5, 1}},   // both at station 1
        {7, 1, {1, 1, 1, 3, 4, 5, 1}},
    };
    for (const Case& c : cases) {
        SpecCond sc;
        for (int j = 1; j <= 7; ++j) sc.K[j] = 1;
        set_condition_codes(c.kspec, slot_of(c.station), 3, sc);
        for (int j = 1; j <= 7; ++j) {
            EXPECT_EQ(sc.K[j], c.codes[j - 1]) << c.kspec << " slot " << j;
            EXPECT_EQ(sc.M[j], c.codes[j - 1] == 1 ? 0 : 3) << c.kspec << " slot " << j;
        }
    }
}

TEST(StationModel, DerivedConstants) {
    Wall w;
    w.NINCR = 40;
    w.HINCR = 0.25;
    derive_wall_constants(w);
    EXPECT_EQ(w.H2, 0.5);
    EXPECT_EQ(w.HSQ, 0.0625);
    EXPECT_EQ(w.HCUBE, 0.015625);
    EXPECT_EQ(w.N4, 44);
    EXPECT_EQ(w.N5, 45);
    EXPECT_EQ(w.N7, 47);
}

}  // namespace
}  // namespace korvan
