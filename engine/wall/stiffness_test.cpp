#include "engine/wall/stiffness.h"

#include <gtest/gtest.h>

#include "engine/wall/wall_setup_test_support.h"

namespace korvan {
namespace {

using testing::set_elastic_wall;

TEST(Stiffness, MomentCurvatureSetGivesTheSecantStiffness) {
    // Points (M, phi): (0, 0), (100, 0.01), (150, 0.03), (160, 0.05).
    const double mom[] = {0.0, 0.0, 100.0, 150.0, 160.0};
    const double cur[] = {0.0, 0.0, 0.01, 0.03, 0.05};
    struct Case {
        double phi, ei;
    } cases[] = {
        {0.0, 100.0 / 0.01},     // flat wall: the first segment's stiffness
        {9.0e-9, 100.0 / 0.01},  // below the single-precision 1.0E-8 as well
        {0.005, 50.0 / 0.005},   // on the first segment
        {0.02, 125.0 / 0.02},    // between the second and third points
        {0.03, 150.0 / 0.03},    // on a point
        {0.1, 160.0 / 0.1},      // beyond the last point the moment is held
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(moment_curvature_ei(mom, cur, 4, c.phi, -1.0), c.ei) << c.phi;
    }
    // 1.0E-8 widened from single precision lies just below 1.0E-8: at 1.0E-8 itself the wall is
    // cracked. A set whose first point carries a moment tells the two apart.
    const double mom0[] = {0.0, 10.0, 100.0};
    const double cur0[] = {0.0, 0.0, 0.01};
    EXPECT_DOUBLE_EQ(moment_curvature_ei(mom0, cur0, 2, 9.99e-9, -1.0), 100.0 / 0.01);
    EXPECT_DOUBLE_EQ(moment_curvature_ei(mom0, cur0, 2, 1.0e-8, -1.0),
                     (10.0 + 1.0e-8 * 90.0 / 0.01) / 1.0e-8);
    // Fewer than two points leave the stiffness as it was.
    EXPECT_EQ(moment_curvature_ei(mom, cur, 1, 0.02, -1.0), -1.0);
}

// Two wall sections in English units: 0 to 10 ft of cross section 1 (elastic, EI tapering from
// 1000 at its top to 2000 at its bottom), 10 to 20 ft of cross section 2 (elastic, 5000), on an
// increment of 24 in: stations every 2 ft.
void set_two_sections() {
    set_elastic_wall(10, 24.0, 0.0, 10);
    CONTROL.IUNITS = 1;
    CONTROL.NSECT = 2;
    WALLSEC.XTOP[1] = 0.0;
    WALLSEC.XBOT[1] = 10.0;
    WALLSEC.ISEC[1] = 1;
    WALLSEC.XTOP[2] = 10.0;
    WALLSEC.XBOT[2] = 20.0;
    WALLSEC.ISEC[2] = 2;
    SECEI.IT[1] = 100.0;
    SECEI.ET[1] = 10.0;
    SECEI.IB[1] = 200.0;
    SECEI.EB[1] = 10.0;
    SECTION_TABLES.SECHDR[2][SECHDR_COL::IPROP] = 0;
    SECEI.IT[2] = 500.0;
    SECEI.ET[2] = 10.0;
    SECEI.IB[2] = 500.0;
    SECEI.EB[2] = 10.0;
    SECTION_TABLES.SECPROP[1][SECPROP_COL::EQDIAM] = 2.0;
    SECTION_TABLES.SECPROP[2][SECPROP_COL::EQDIAM] = 4.0;
}

TEST(Stiffness, ElasticSectionsTaperByDepthInFeet) {
    set_two_sections();
    STATION_DATA.EI[3] = 77.0;  // station -1 keeps what the station table left
    stiffness_pass(StiffnessPass::Initial, CONTROL, WALL, DEFL_HISTORY.W);
    // x = 0, 2, ..., 20 ft: section 1 interpolated up to 10 ft (its bottom), then section 2.
    const double ei[] = {1000, 1200, 1400, 1600, 1800, 2000, 5000, 5000, 5000, 5000, 5000};
    for (int s = 0; s <= 10; ++s) EXPECT_DOUBLE_EQ(STATION_DATA.EI[s + 4], ei[s]) << s;
    EXPECT_EQ(STATION_DATA.EI[3], 77.0);
}

TEST(Stiffness, UpdatePassScalesByThePressureWidthOverTheEquivalentDiameter) {
    set_two_sections();
    WALL.IADJEI = 1;
    SOIL_LAYERS.WA = 3.0;
    stiffness_pass(StiffnessPass::Initial, CONTROL, WALL, DEFL_HISTORY.W);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[4], 1000.0);  // the initial pass never scales
    stiffness_pass(StiffnessPass::Update, CONTROL, WALL, DEFL_HISTORY.W);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[4], 1000.0 * 3.0 / 2.0);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[14], 5000.0 * 3.0 / 4.0);
    // In SI units the section dimensions are millimetres: a further factor 1000.
    CONTROL.IUNITS = 2;
    stiffness_pass(StiffnessPass::Update, CONTROL, WALL, DEFL_HISTORY.W);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[4], 1000.0 * 3.0 / 2.0 * 1000.0);
}

TEST(Stiffness, NonlinearSectionTakesTheCurvatureOfTheDeflections) {
    set_elastic_wall(4, 2.0, 0.0, 10);
    SECTION_TABLES.SECHDR[1][SECHDR_COL::IPROP] = 1;
    MPHI_SECTION.NPT[1][1] = 3;
    const double mom[] = {0.0, 0.0, 100.0, 150.0};
    const double cur[] = {0.0, 0.0, 0.01, 0.03};
    for (int p = 1; p <= 3; ++p) {
        MPHI_SECTION.MOM[1][1][p] = mom[p];
        MPHI_SECTION.CUR[1][1][p] = cur[p];
    }
    // Deflections 0, 0.08, 0 at stations 1, 2, 3: curvature 0.16/4 = 0.04 at station 2 and 0.02
    // at stations 1 and 3.
    double* W = DEFL_HISTORY.W;
    W[slot_of(2)] = 0.08;
    stiffness_pass(StiffnessPass::Initial, CONTROL, WALL, W);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[slot_of(0)], 100.0 / 0.01);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[slot_of(1)], 125.0 / 0.02);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[slot_of(2)], 150.0 / 0.04);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[slot_of(3)], 125.0 / 0.02);
    SECTION_TABLES.SECHDR[1][SECHDR_COL::IPROP] = 0;
}

// A moment-curvature set of fewer than two points defines no stiffness: the stiffness pass keeps
// what the station held from the station table. Where that is not a positive EI the wall has no
// stiffness, and the first such station is found with its cross section and, for a section of
// user-defined EI, the user set it copied.
TEST(Stiffness, SetOfOnePointWithoutStiffnessOfItsOwn) {
    struct Case {
        const char* name;
        int points;
        int nltype;
        double table_ei;   // EI the station table left at every station
        int zero_station;  // a station whose table EI is 0 instead (-1: none)
        int station;       // expected
        int user_set;
    } cases[] = {
        {"one point, no table EI", 1, 2, 0.0, -1, 0, 0},
        {"no point", 0, 2, 0.0, -1, 0, 0},
        {"user set of one point", 1, 10, 0.0, -1, 0, 3},
        {"table EI kept", 1, 2, 5.0, -1, -1, 0},
        {"table EI kept but at station 2", 1, 2, 5.0, 2, 2, 0},
        {"a set of two points", 2, 2, 0.0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_elastic_wall(4, 2.0, 0.0, 10);
        SECTION_TABLES.SECHDR[1][SECHDR_COL::IPROP] = 1;
        SECTION_TABLES.NLSECI[1][NLSECI_COL::NLTYPE] = c.nltype;
        SECTION_TABLES.NLSECI[1][NLSECI_COL::UDEI_SET] = 3;
        MPHI_SECTION.NPT[1][1] = c.points;
        MPHI_SECTION.MOM[1][1][1] = 0.0;
        MPHI_SECTION.CUR[1][1][1] = 0.0;
        MPHI_SECTION.MOM[1][1][2] = 100.0;
        MPHI_SECTION.CUR[1][1][2] = 0.01;
        for (int s = 0; s <= 4; ++s) STATION_DATA.EI[slot_of(s)] = c.table_ei;
        if (c.zero_station >= 0) STATION_DATA.EI[slot_of(c.zero_station)] = 0.0;
        stiffness_pass(StiffnessPass::Initial, CONTROL, WALL, DEFL_HISTORY.W);
        const SetWithoutStiffness found = first_set_without_stiffness(CONTROL, WALL);
        EXPECT_EQ(found.station, c.station);
        EXPECT_EQ(found.section, c.station >= 0 ? 1 : 0);
        EXPECT_EQ(found.user_set, c.user_set);
    }
    SECTION_TABLES.SECHDR[1][SECHDR_COL::IPROP] = 0;
    SECTION_TABLES.NLSECI[1][NLSECI_COL::NLTYPE] = 0;
    SECTION_TABLES.NLSECI[1][NLSECI_COL::UDEI_SET] = 0;
    MPHI_SECTION.NPT[1][1] = 0;
}

// A set of one point keeps the EI its station held; the update passes scale that EI once, as they
// scale an elastic section, not once more at every iteration.
TEST(Stiffness, KeptStiffnessOfASetOfOnePointIsScaledOnce) {
    set_elastic_wall(4, 2.0, 0.0, 10);  // SI units
    WALL.IADJEI = 1;
    SOIL_LAYERS.WA = 3.0;
    SECTION_TABLES.SECHDR[1][SECHDR_COL::IPROP] = 1;
    SECTION_TABLES.SECPROP[1][SECPROP_COL::EQDIAM] = 2.0;
    MPHI_SECTION.NPT[1][1] = 1;
    for (int s = 0; s <= 4; ++s) STATION_DATA.EI[slot_of(s)] = 5.0;
    stiffness_pass(StiffnessPass::Initial, CONTROL, WALL, DEFL_HISTORY.W);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[slot_of(2)], 5.0);
    // 5 * WA / EQDIAM * 1000 (SI section dimensions in millimetres) = 7500, after the first
    // update and after every later one.
    stiffness_pass(StiffnessPass::Update, CONTROL, WALL, DEFL_HISTORY.W);
    EXPECT_DOUBLE_EQ(STATION_DATA.EI[slot_of(2)], 7500.0);
    for (int iter = 2; iter <= 4; ++iter) {
        stiffness_pass(StiffnessPass::NonlinearUpdate, CONTROL, WALL, DEFL_HISTORY.W);
        EXPECT_DOUBLE_EQ(STATION_DATA.EI[slot_of(2)], 7500.0) << iter;
    }
    SECTION_TABLES.SECHDR[1][SECHDR_COL::IPROP] = 0;
    SECTION_TABLES.SECPROP[1][SECPROP_COL::EQDIAM] = 1.0;
    MPHI_SECTION.NPT[1][1] = 0;
    SOIL_LAYERS.WA = 0.0;
}

TEST(Stiffness, HingesAtTheSecondTieBackAndStrutFromTheUpdatePassOn) {
    set_elastic_wall(20, 1.0, 10.0, 10);
    CONTROL.IHINGE = 1;
    CONTROL.NTIEB = 2;
    CONTROL.NSTRUT = 2;
    const int stations[] = {0, 3, 7, 5, 9};  // tie-backs at 3 and 7, struts at 5 and 9
    for (int a = 1; a <= 4; ++a) ANCHOR_TABLE.STA[a] = stations[a];
    stiffness_pass(StiffnessPass::Initial, CONTROL, WALL, DEFL_HISTORY.W);
    for (int s = 0; s <= 20; ++s) EXPECT_EQ(STATION_DATA.EI[slot_of(s)], 10.0) << s;
    stiffness_pass(StiffnessPass::Update, CONTROL, WALL, DEFL_HISTORY.W);
    for (int s = 0; s <= 20; ++s) {
        EXPECT_EQ(STATION_DATA.EI[slot_of(s)], s == 7 || s == 9 ? 0.0 : 10.0) << s;
    }
    // Without the hinge model, or with a single tie-back and strut, none.
    CONTROL.NTIEB = 1;
    CONTROL.NSTRUT = 1;
    ANCHOR_TABLE.STA[2] = 5;
    stiffness_pass(StiffnessPass::Update, CONTROL, WALL, DEFL_HISTORY.W);
    for (int s = 0; s <= 20; ++s) EXPECT_EQ(STATION_DATA.EI[slot_of(s)], 10.0) << s;
}

TEST(Stiffness, SectionsMustNameCrossSectionsOfTheTables) {
    set_elastic_wall(4, 1.0, 1.0, 10);
    EXPECT_TRUE(sections_usable(1));
    EXPECT_FALSE(sections_usable(0));
    WALLSEC.ISEC[1] = 0;
    EXPECT_FALSE(sections_usable(1));
    WALLSEC.ISEC[1] = MAX_SECEI + 1;  // an elastic section beyond the rows of SECEI
    EXPECT_FALSE(sections_usable(1));
    WALLSEC.ISEC[1] = 1;
}

}  // namespace
}  // namespace korvan
