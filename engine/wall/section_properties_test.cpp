/*
 * Checks the section rules on tables filled by hand, without reading any record. Each test writes
 * codes and columns into a fresh table, calls one or more functions and compares the columns they
 * should write, and often those they should leave alone. The inputs are mostly distinct numbers,
 * so a value taken from the wrong column shows up as a wrong result. Comparisons are nearly all
 * exact, since the functions copy values or do a single division.
 */
#include "engine/wall/section_properties.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace korvan {
namespace {

// One row of the equivalent-diameter rule: the codes of section 1 and the value it takes.
struct EqdiamCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    std::string name;
    int iprop;
    int itaper;
    int ishape;
    int nltype;
    int embedded;  // NLSECI column 2
    int family;    // NLSECI column 4
    // The rule uses the casing only when this and the thickness are both above zero.
    double casing_diameter;
    double casing_thickness;
    // Empty means that the section's kind has no diameter, which is a different result from a
    // diameter of 0.
    std::optional<double> expected;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const EqdiamCase& c, std::ostream* os) {
    *os << c.name;
}

// Distinct values in every column that the rule may choose from.
constexpr double PROP1 = 11.0;
constexpr double PROP3 = 13.0;
constexpr double NLR1 = 21.0;
constexpr double NLR3 = 23.0;
// The number in each constant's name is its column, and the value is that number plus 10 for
// SECPROP or plus 20 for NLSECR, so a failure shows which column was taken.
constexpr double NLR10 = 30.0;

class EquivalentDiameter : public ::testing::TestWithParam<EqdiamCase> {};

TEST_P(EquivalentDiameter, TakesTheColumnOfTheSectionKind) {
    const EqdiamCase& c = GetParam();
    // The tables are held on the heap because of their size. The tests here also count on a fresh
    // table holding zeros in the columns they do not set.
    auto t = std::make_unique<SectionTables>();
    t->SECHDR[1][SECHDR_COL::IPROP] = c.iprop;
    t->SECHDR[1][SECHDR_COL::ITAPER] = c.itaper;
    t->SECHDR[1][SECHDR_COL::ISHAPE] = c.ishape;
    t->SECPROP[1][1] = PROP1;
    t->SECPROP[1][3] = PROP3;
    t->NLSECI[1][NLSECI_COL::NLTYPE] = c.nltype;
    t->NLSECI[1][2] = c.embedded;
    t->NLSECI[1][4] = c.family;
    t->NLSECR[1][1] = NLR1;
    t->NLSECR[1][3] = NLR3;
    t->NLSECR[1][8] = c.casing_diameter;
    t->NLSECR[1][9] = c.casing_thickness;
    t->NLSECR[1][10] = NLR10;
    // Two optionals compare equal when both are empty or both hold the same value, so this one
    // line covers the kinds without a diameter too.
    EXPECT_EQ(equivalent_diameter(*t, 1), c.expected);
}

// The values after the name follow the field order of EqdiamCase: three header codes, the
// nonlinear type, the embedded code, the family, then the casing's diameter and thickness.
// Families 11 and 12 sit on either side of the pipe limit: type 9 gives 21.0 for 11 and 30.0 for
// 12. The tapered rows use shapes 6 and 9 to show that a nonzero taper code is tested before the
// shape; untapered, shape 6 would give 13.0 and shape 9 nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, EquivalentDiameter,
    ::testing::Values(
        // Elastic sections.
        EqdiamCase{"TaperedSheetPile", 0, 1, 6, 0, 0, 0, 0, 0, PROP1},
        EqdiamCase{"NegativeTaperOtherShape", 0, -1, 9, 0, 0, 0, 0, 0, PROP1},
        EqdiamCase{"UniformGeneral", 0, 0, 0, 0, 0, 0, 0, 0, PROP1},
        EqdiamCase{"UniformAisc", 0, 0, 5, 0, 0, 0, 0, 0, PROP1},
        EqdiamCase{"UniformSheetPileWidth", 0, 0, 6, 0, 0, 0, 0, 0, PROP3},
        EqdiamCase{"UniformOtherShape", 0, 0, 7, 0, 0, 0, 0, 0, std::nullopt},
        EqdiamCase{"UniformNegativeShape", 0, 0, -1, 0, 0, 0, 0, 0, std::nullopt},
        // Nonlinear sections.
        EqdiamCase{"Type1", 1, 0, 0, 1, 0, 0, 0, 0, PROP1},
        EqdiamCase{"Type5", 1, 0, 0, 5, 0, 0, 0, 0, PROP1},
        EqdiamCase{"Type6", 1, 0, 0, 6, 0, 0, 0, 0, PROP1},
        EqdiamCase{"Type10", 2, 0, 0, 10, 0, 0, 0, 0, PROP1},
        EqdiamCase{"Type2", 1, 0, 0, 2, 0, 0, 0, 0, NLR3},
        EqdiamCase{"Type4", 1, 0, 0, 4, 0, 0, 0, 0, NLR3},
        EqdiamCase{"Type3Casing", 1, 0, 0, 3, 0, 0, 40.0, 0.5, 40.0},
        EqdiamCase{"Type3CasingWithoutThickness", 1, 0, 0, 3, 0, 0, 40.0, 0.0, NLR3},
        EqdiamCase{"Type3EmbeddedPipeKeepsCasing", 1, 0, 0, 3, 1, 0, 40.0, 0.5, 40.0},
        EqdiamCase{"Type3EmbeddedIH", 1, 0, 0, 3, 2, 0, 40.0, 0.5, NLR1},
        EqdiamCase{"Type3EmbeddedAiscPipe", 1, 0, 0, 3, 3, 12, 40.0, 0.5, NLR10},
        EqdiamCase{"Type3EmbeddedAiscHss", 1, 0, 0, 3, 3, 11, 0, 0, NLR1},
        EqdiamCase{"Type3EmbeddedOtherKeepsConcrete", 1, 0, 0, 3, 4, 0, 0, 0, NLR3},
        EqdiamCase{"Type7", 1, 0, 0, 7, 0, 0, 0, 0, NLR10},
        EqdiamCase{"Type8", 1, 0, 0, 8, 0, 0, 0, 0, NLR1},
        EqdiamCase{"Type9Pipe", 1, 0, 0, 9, 0, 12, 0, 0, NLR10},
        EqdiamCase{"Type9Flanged", 1, 0, 0, 9, 0, 11, 0, 0, NLR1},
        EqdiamCase{"Type0", 1, 0, 0, 0, 0, 0, 0, 0, std::nullopt},
        EqdiamCase{"Type11", 1, 0, 0, 11, 0, 0, 0, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<EqdiamCase>& info) { return info.param.name; });

TEST(SectionInertia, SiDivisorIsTheSinglePrecisionTenToTheTwelfth) {
    EXPECT_EQ(si_inertia_divisor(), 999999995904.0);
    const double m4 = model_inertia(1.0E12, 2);
    EXPECT_EQ(m4, 1.0E12 / 999999995904.0);
    // The quotient is about 1 + 4.096E-9. A divisor of exactly 10**12 would give 1.0 and miss this
    // tolerance by a factor of about 40.
    EXPECT_NEAR(m4, 1.0000000041, 1.0E-10);
    EXPECT_EQ(model_inertia(1.0E12, 1), 1.0E12);
    // Code 2 alone converts; codes 1 and 3 return the inertia as entered.
    EXPECT_EQ(model_inertia(1.0E12, 3), 1.0E12);
}

// Section 2 is used rather than 1, so an index fixed at the first row would fail.
TEST(SectionInertia, ElasticRowsTakeTopAndTaperedBottom) {
    auto t = std::make_unique<SectionTables>();
    SectionEI ei;
    t->SECPROP[2][12] = 2.0E12;
    t->SECPROP[2][17] = 200.0;
    t->SECPROP[2][30] = 4.0E12;
    t->SECPROP[2][35] = 210.0;
    set_elastic_top(*t, ei, 2, 2);
    EXPECT_EQ(ei.IT[2], 2.0E12 / 999999995904.0);
    // Before the tapered step the bottom repeats the converted top; the call below then replaces
    // IB and EB.
    EXPECT_EQ(ei.IB[2], ei.IT[2]);
    EXPECT_EQ(ei.ET[2], 200.0);
    EXPECT_EQ(ei.EB[2], 200.0);
    set_tapered_bottom(*t, ei, 2, 2);
    EXPECT_EQ(ei.IB[2], 4.0E12 / 999999995904.0);
    EXPECT_EQ(ei.EB[2], 210.0);
}

TEST(SectionBottom, UniformCopiesEighteenColumnsAndTheFurtherValue) {
    auto t = std::make_unique<SectionTables>();
    for (int j = 1; j <= 18; ++j) t->SECPROP[1][j] = j;
    // A marker next to the source column: if column 39 were filled from 37 instead of 38, it would
    // hold 99.0.
    t->SECPROP[1][37] = 99.0;
    t->SECPROP[1][38] = 38.0;
    copy_uniform_bottom(*t, 1);
    for (int j = 1; j <= 18; ++j) EXPECT_EQ(t->SECPROP[1][j + 18], j) << j;
    EXPECT_EQ(t->SECPROP[1][39], 38.0);
}

TEST(SectionBottom, NonlinearCopiesOnlyTheColumnsOfRecordN0) {
    auto t = std::make_unique<SectionTables>();
    for (int j = 1; j <= 18; ++j) t->SECPROP[1][j] = j;
    t->SECPROP[1][38] = 38.0;
    copy_nonlinear_bottom(*t, 1);
    for (int j = 1; j <= 18; ++j) {
        // Written out separately from the list in the function, so that a change to that list has
        // to be made here as well. Columns not copied are expected to be 0.0, the value of a fresh
        // table.
        const bool copied = j == 1 || j == 10 || j == 11 || j == 12 || (j >= 14 && j <= 17);
        EXPECT_EQ(t->SECPROP[1][j + 18], copied ? j : 0.0) << j;
    }
    EXPECT_EQ(t->SECPROP[1][39], 38.0);
}

// The derived values by the kind of section, from the columns as records C3 to C6 or N0 give
// them: the top's moment of inertia in column 12 and modulus in column 17, the tapered bottom's
// in columns 30 and 35.
TEST(SectionDerivedValues, FollowTheKindOfSection) {
    // Four sections of different kinds share one table and one SectionEI, so a write to a
    // neighbour's row would also be noticed in the checks that follow the calls.
    auto t = std::make_unique<SectionTables>();
    SectionEI ei;
    // 1: uniform elastic (English); its bottom repeats the top.
    for (int j = 1; j <= 18; ++j) t->SECPROP[1][j] = j;
    t->SECPROP[1][12] = 1000.0;
    t->SECPROP[1][17] = 29000000.0;
    t->SECPROP[1][38] = 38.0;
    // 2: tapered elastic (SI): both inertias from mm**4.
    t->SECHDR[2][SECHDR_COL::ITAPER] = 1;
    // 1.0E12 mm**4 is close to 1 m**4, so a missed conversion would be off by twelve powers of
    // ten.
    t->SECPROP[2][12] = 1.0E12;
    t->SECPROP[2][17] = 200000000.0;
    t->SECPROP[2][30] = 2.0E12;
    t->SECPROP[2][35] = 210000000.0;
    // 3: a negative taper code is a uniform section.
    t->SECHDR[3][SECHDR_COL::ITAPER] = -1;
    t->SECPROP[3][1] = 10.0;
    t->SECPROP[3][12] = 500.0;
    // 4: nonlinear; its row of SECEI keeps what it held.
    t->SECHDR[4][SECHDR_COL::IPROP] = 1;
    for (int j : {1, 10, 11, 12, 14, 15, 16, 17}) t->SECPROP[4][j] = 2000 + j;
    t->SECPROP[4][38] = 2038.0;
    // A marker: derive_cross_section returns before the stiffness row for a nonlinear section, so
    // 7.0 must survive.
    ei.IT[4] = 7.0;

    derive_cross_section(*t, ei, 1, 1);
    derive_cross_section(*t, ei, 2, 2);
    derive_cross_section(*t, ei, 3, 1);
    derive_cross_section(*t, ei, 4, 1);

    for (int j = 1; j <= 18; ++j) EXPECT_EQ(t->SECPROP[1][j + 18], t->SECPROP[1][j]) << j;
    EXPECT_EQ(t->SECPROP[1][39], 38.0);
    EXPECT_EQ(ei.IT[1], 1000.0);
    EXPECT_EQ(ei.IB[1], 1000.0);
    EXPECT_EQ(ei.ET[1], 29000000.0);
    EXPECT_EQ(ei.EB[1], 29000000.0);

    EXPECT_EQ(ei.IT[2], 1.0E12 / 999999995904.0);
    EXPECT_EQ(ei.IB[2], 2.0E12 / 999999995904.0);
    EXPECT_EQ(ei.ET[2], 200000000.0);
    EXPECT_EQ(ei.EB[2], 210000000.0);
    EXPECT_EQ(t->SECPROP[2][30], 2.0E12);  // a tapered bottom is not overwritten

    EXPECT_EQ(t->SECPROP[3][19], 10.0);
    // Column 30 is 12 + 18, the bottom inertia. It was never set here, so 500.0 can only come from
    // the uniform copy.
    EXPECT_EQ(t->SECPROP[3][30], 500.0);
    EXPECT_EQ(ei.IB[3], 500.0);

    for (int j : {1, 10, 11, 12, 14, 15, 16, 17}) EXPECT_EQ(t->SECPROP[4][j + 18], 2000 + j) << j;
    EXPECT_EQ(t->SECPROP[4][39], 2038.0);
    EXPECT_EQ(ei.IT[4], 7.0);
}

// The markers sit at the edges of the cleared ranges, such as column 40 of SECPROP, column 38 of
// NLSECR and bar 100, and just past them at column 39 of NLSECR. A loop that stops one short or
// runs one over fails here.
TEST(SectionClearing, LeavesCodesNamesAndLaterSections) {
    auto t = std::make_unique<SectionTables>();
    for (int i : {1, 2}) {
        t->SECHDR[i][SECHDR_COL::IPROP] = 1;
        t->SECPROP[i][40] = 5.0;
        t->NLSECI[i][10] = 4;
        t->NLSECR[i][38] = 6.0;
        t->NLSECR[i][39] = 7.0;
        t->REBARS[i][5][100] = 8.0;
        t->STRANDS[i][1][1] = 9.0;
        t->NLVALS1[i][100] = 10.0;
        t->NLVALS2[i][1] = 11.0;
        t->SECNAME[i] = "KEPT";
    }
    // Clears one section of the two that were filled, to show that the count bounds the loop.
    clear_cross_sections(*t, 1);
    EXPECT_EQ(t->SECPROP[1][40], 0.0);
    EXPECT_EQ(t->NLSECR[1][38], 0.0);
    EXPECT_EQ(t->REBARS[1][5][100], 0.0);
    EXPECT_EQ(t->STRANDS[1][1][1], 0.0);
    EXPECT_EQ(t->NLVALS1[1][100], 0.0);
    EXPECT_EQ(t->SECHDR[1][SECHDR_COL::IPROP], 1);
    EXPECT_EQ(t->NLSECI[1][10], 4);
    EXPECT_EQ(t->NLSECR[1][39], 7.0);
    EXPECT_EQ(t->NLVALS2[1][1], 11.0);
    EXPECT_EQ(t->SECNAME[1].trimmed(), "KEPT");
    // Section 2 lies beyond the count.
    EXPECT_EQ(t->SECPROP[2][40], 5.0);
    EXPECT_EQ(t->REBARS[2][5][100], 8.0);
}

TEST(SectionCounts, SplitNonlinearSectionsByTypeTen) {
    auto t = std::make_unique<SectionTables>();
    // 1 elastic, 2 nonlinear type 10, 3 nonlinear (IPROP 2) type 1, 4 nonlinear type 10 with
    // IPROP 2; section 5 lies beyond the count.
    t->SECHDR[2][SECHDR_COL::IPROP] = 1;
    t->NLSECI[2][NLSECI_COL::NLTYPE] = 10;
    t->SECHDR[3][SECHDR_COL::IPROP] = 2;
    t->NLSECI[3][NLSECI_COL::NLTYPE] = 1;
    t->SECHDR[4][SECHDR_COL::IPROP] = 2;
    t->NLSECI[4][NLSECI_COL::NLTYPE] = 10;
    t->SECHDR[5][SECHDR_COL::IPROP] = 1;
    count_sections(*t, 4);
    // The four sections split into 1 elastic and 3 nonlinear, and the 3 into 2 of type 10 and 1
    // other. Counting section 5 as well would make the nonlinear ones 4.
    EXPECT_EQ(t->NUM_ELASTIC, 1);
    EXPECT_EQ(t->NUM_NONLINEAR, 3);
    EXPECT_EQ(t->NUM_NL_USER, 2);
    EXPECT_EQ(t->NUM_NL_OTHER, 1);
}

}  // namespace
}  // namespace korvan
