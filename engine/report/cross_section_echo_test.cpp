/*
 * Fills a section table by hand, echoes section 1 into the report channel and compares the lines
 * read back with expected ones, mostly as whole lists in which trailing blanks count. Small
 * helpers build the expected lines from label, digits and unit, and constants hold groups of lines
 * that several tests share. A base fixture sets the units, names and elastic properties; a derived
 * one runs that set-up first and then puts the nonlinear values over it. The test then sets the
 * codes that choose a branch, calls the echo and joins its expected pieces in printing order.
 */
#include "engine/report/cross_section_echo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/test_channel_files.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

// Expected lines, built from the pieces that the echo's line forms name. Numbers are given as
// their printed digits and right-justified in the 13 columns of their field.
std::string num(std::string_view digits) {
    // The text must have at most 13 characters, because the subtraction is unsigned and would wrap
    // to a huge count. The digits expected in these tests agree with wrnum_layout for w = 13 and d
    // = 5: 24.0 has k = 1, so 5 - 1 = 4 decimals give "24.0000", 7 characters after 6 blanks.
    return blanks(13 - digits.size()) + std::string(digits);
}
// Adds the five blanks that open a labelled line. The labels bring one more blank of their own, so
// their first letter stands in column 7.
std::string T5(std::string_view text) {
    return "     " + std::string(text);
}
// The unit brings its own leading blank, so an empty unit ends the line right after the number, as
// the strain hardening lines need.
std::string V(std::string_view label, std::string_view digits, std::string_view unit) {
    return T5(label) + num(digits) + std::string(unit);
}
// A count fills the same 13 columns as a real number but has no decimals and no unit: 4 becomes 12
// blanks and the digit.
std::string C(std::string_view label, int n) {
    const std::string d = std::to_string(n);
    return T5(label) + num(d);
}

// English units.
const std::string DIM = " IN";
// Ten columns wide with its leading blank. The tapered lines depend on this width to keep their
// bottom values aligned.
const std::string STRESS = " LBS/IN**2";
const std::string AREA = " IN**2";
const std::string FORCE = " LBS";

// The four lines that open a section, the first of them empty. The name is padded or cut to 32
// characters, and the four fixed blanks suit a one-digit section number; a longer number would
// need fewer.
Lines head(int i, std::string_view name32, bool elastic) {
    std::string n(name32);
    n.resize(32, ' ');
    return {"", T5(" CROSS SECTION       : ") + blanks(4) + std::to_string(i),
            T5(" SECTION NAME        : ") + n,
            T5(" TYPE                : ") + (elastic ? " ELASTIC" : " NONLINEAR")};
}

// Takes the first list by value, so shared constants such as FLANGED stay unchanged when they are
// extended. Calls are nested to follow the order of printing.
Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Googletest builds a new fixture object for each test, so table codes set by one test do not
// reach the next. The section under test stands in row 1 of the tables.
class CrossSectionEcho : public ::testing::Test {
  protected:
    // The units are chosen again before each test, so a test that switches them, as SiUnits does,
    // leaves no SI labels behind for the following one.
    void SetUp() override {
        const int english = 1;
        SETUNITS(english);
        t->SECNAME[1] = "SECTION ONE";
        t->SHAPENAME[1] = "PZ27";
        t->STEELNAME[1] = "HP14X73";
        // Geometry and properties of an elastic section, one distinct value per column.
        double* p = t->SECPROP[1];
        // Column 1 is printed as the equivalent or the external diameter, depending on the shape,
        // and column 2 as the internal diameter.
        p[1] = 24.0;
        p[2] = 23.0;
        // Columns 3 and 4 are the external width and depth, 5 and 6 the internal ones. Swapping
        // two of them in the echo would show as a wrong number.
        p[3] = 12.5;
        p[4] = 10.25;
        p[5] = 11.0;
        p[6] = 9.5;
        // Flange thickness is in column 7 and web thickness in column 8. Sheet piling prints them
        // in the opposite order, web first.
        p[7] = 0.75;
        p[8] = 0.5;
        // The modulus. At or above 10**5 the number changes to exponent form, hence "2.90000E+07"
        // in YOUNG.
        p[17] = 29000000.0;
        // Wall thickness of an AISC pipe, which has a column of its own apart from the flange and
        // web thicknesses.
        p[37] = 0.375;
    }
    // Writes section 1 and returns the lines of the report channel, so the codes must be set
    // before the call.
    Lines echo() {
        write_cross_section(CH_REPORT, *t, 1);
        return files.report();
    }
    // Marks section 1 as elastic by property code 0 and sets shape and taper. The AISC and sheet
    // pile codes are left to the test, as they matter for shapes 5 and 6.
    void elastic(int shape, int taper = 0) {
        t->SECHDR[1][SECHDR_COL::IPROP] = 0;
        t->SECHDR[1][SECHDR_COL::ISHAPE] = shape;
        t->SECHDR[1][SECHDR_COL::ITAPER] = taper;
    }
    // Tests set just the codes that they need and rely on the initial state of the others to leave
    // optional lines out.
    std::unique_ptr<SectionTables> t = std::make_unique<SectionTables>();
    ChannelFiles files;
};

// --- Uniform elastic sections ---------------------------------------------------------------

const std::string YOUNG = V(" YOUNG MODULUS       : ", "2.90000E+07", STRESS);
// Ends at the colon because the texts that follow bring their own leading blank.
// AiscFamilyTextsByCode also uses it as the prefix that picks out the type lines.
const std::string TYPE = T5(" CROSS SECTION TYPE  :");

const Lines FLANGED = {
    V(" EQUIVALENT DIAMETER : ", "24.0000", DIM), V(" EXTERNAL WIDTH      : ", "12.5000", DIM),
    V(" EXTERNAL DEPTH      : ", "10.2500", DIM), V(" FLANGE THICKNESS    : ", "0.75000", DIM),
    V(" WEB THICKNESS       : ", "0.50000", DIM)};

// One shape code with the lines expected for it. The name also becomes the last part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct ShapeCase {
    std::string name;
    int shape;
    Lines body;  // between the head and the modulus line
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class UniformShapes : public CrossSectionEcho, public ::testing::WithParamInterface<ShapeCase> {};

// The modulus line is expected after the dimensions of each listed shape, even when the body is
// empty.
TEST_P(UniformShapes, TypeLineAndDimensions) {
    elastic(GetParam().shape);
    EXPECT_EQ(echo(), joined(joined(head(1, "SECTION ONE", true), GetParam().body), {YOUNG}));
}

// Shape 2 is the widest case and reads columns 1, 3, 4, 5 and 6. Shape 7 has no text, so neither a
// type line nor dimensions appear and the modulus follows the head directly.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, UniformShapes,
    ::testing::Values(
        ShapeCase{"General",
                  0,
                  {TYPE + " GENERAL SECTION  ", V(" EQUIVALENT DIAMETER : ", "24.0000", DIM)}},
        ShapeCase{"CircularPipe",
                  1,
                  {TYPE + " CIRCULAR PIPE    ", V(" EXTERNAL DIAMETER   : ", "24.0000", DIM),
                   V(" INTERNAL DIAMETER   : ", "23.0000", DIM)}},
        ShapeCase{"RectangularPipe",
                  2,
                  {TYPE + " RECTANGULAR PIPE ", V(" EQUIVALENT DIAMETER : ", "24.0000", DIM),
                   V(" EXTERNAL WIDTH      : ", "12.5000", DIM),
                   V(" EXTERNAL DEPTH      : ", "10.2500", DIM),
                   V(" INTERNAL WIDTH      : ", "11.0000", DIM),
                   V(" INTERNAL DEPTH      : ", "9.50000", DIM)}},
        ShapeCase{"ISection", 3, joined({TYPE + " I SECTION        "}, FLANGED)},
        ShapeCase{"HSection", 4, joined({TYPE + " H SECTION        "}, FLANGED)},
        ShapeCase{"UnknownShapeHasOnlyTheModulus", 7, {}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Family code 0 is the wide flange, and label code 0 calls column 1 the equivalent diameter. The
// AISC name comes from SHAPENAME and is padded to 32 columns: 4 characters and 28 blanks.
TEST_F(CrossSectionEcho, AiscWideFlangeWithEquivalentDiameter) {
    elastic(5);
    t->SECHDR[1][SECHDR_COL::AISCF] = 0;
    t->SECHDR[1][SECHDR_COL::DIALBL] = 0;
    const Lines body = {TYPE + " AISC SECTION (W) ",
                        T5(" AISC SECTION NAME   : ") + "PZ27" + blanks(28),
                        V(" EQUIVALENT DIAMETER : ", "24.0000", DIM),
                        V(" EXTERNAL WIDTH      : ", "12.5000", DIM),
                        V(" EXTERNAL DEPTH      : ", "10.2500", DIM),
                        V(" FLANGE THICKNESS    : ", "0.75000", DIM),
                        V(" WEB THICKNESS       : ", "0.50000", DIM),
                        YOUNG};
    EXPECT_EQ(echo(), joined(head(1, "SECTION ONE", true), body));
}

// Family 12 replaces the width, depth and flange lines with internal diameter and thickness. Label
// code 1 turns the wording of column 1 into the external diameter.
TEST_F(CrossSectionEcho, AiscPipeWithExternalDiameter) {
    elastic(5);
    t->SECHDR[1][SECHDR_COL::AISCF] = 12;
    t->SECHDR[1][SECHDR_COL::DIALBL] = 1;
    // The thickness of 0.375 can come from column 37 alone, as columns 7 and 8 hold 0.75 and 0.5.
    const Lines body = {TYPE + " AISC SECTION (PIPE)",
                        T5(" AISC SECTION NAME   : ") + "PZ27" + blanks(28),
                        V(" EXTERNAL DIAMETER   : ", "24.0000", DIM),
                        V(" INTERNAL DIAMETER   : ", "23.0000", DIM),
                        V(" THICKNESS           : ", "0.37500", DIM),
                        YOUNG};
    EXPECT_EQ(echo(), joined(head(1, "SECTION ONE", true), body));
}

// Runs through further family codes. Code 7 stands for a family without a text of its own, which
// prints the general wording with no letters in brackets.
TEST_F(CrossSectionEcho, AiscFamilyTextsByCode) {
    const std::vector<std::pair<int, std::string>> families = {{1, " AISC SECTION (M) "},
                                                               {2, " AISC SECTION (S) "},
                                                               {3, " AISC SECTION (HP)"},
                                                               {11, " AISC SECTION (HSS) "},
                                                               {7, " AISC SECTION       "}};
    // The sections are written one after another into the same channel, which is read once after
    // the loop. The type lines therefore come back in the order of the list.
    for (const auto& [family, text] : families) {
        elastic(5);
        t->SECHDR[1][SECHDR_COL::AISCF] = family;
        write_cross_section(CH_REPORT, *t, 1);
    }
    const Lines lines = files.report();
    std::vector<std::string> types;
    // Keeps what follows the prefix. The head's own " TYPE" line does not match, because the
    // prefix starts with " CROSS SECTION TYPE".
    for (const auto& l : lines)
        if (l.rfind(TYPE, 0) == 0) types.push_back(l.substr(TYPE.size()));
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(types.size(), families.size());
    for (std::size_t k = 0; k < families.size(); ++k) EXPECT_EQ(types[k], families[k].second);
}

// --- Sheet piling ---------------------------------------------------------------------------

struct SheetPileCase {
    // The fields source and type go into the codes SPSRC and SPTYP. The flag tells whether a
    // flange thickness line is expected, which depends on both codes together.
    std::string name;
    int source;
    int type;
    Lines source_and_type;
    bool flange;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const SheetPileCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetPiling : public CrossSectionEcho, public ::testing::WithParamInterface<SheetPileCase> {};

// The body is put together in printing order: type line, source lines, name, dimensions, the
// flange line if expected, and the modulus.
TEST_P(SheetPiling, SourceTypeAndFlangeLine) {
    const SheetPileCase& c = GetParam();
    elastic(6);
    t->SECHDR[1][SECHDR_COL::SPSRC] = c.source;
    t->SECHDR[1][SECHDR_COL::SPTYP] = c.type;
    Lines body = {TYPE + " SHEET PILING     "};
    body = joined(body, c.source_and_type);
    // This name comes from SHAPENAME, while the head prints SECNAME under the same label. So
    // "SECTION NAME" appears twice in a sheet pile section, with different texts.
    body = joined(body, {T5(" SECTION NAME        : ") + "PZ27" + blanks(28),
                         V(" WIDTH               : ", "12.5000", DIM),
                         V(" DEPTH               : ", "10.2500", DIM),
                         V(" WEB THICKNESS       : ", "0.50000", DIM)});
    // The flange line comes after the web thickness and just before the modulus, so it has to be
    // added between the two.
    if (c.flange) body.push_back(V(" FLANGE THICKNESS    : ", "0.75000", DIM));
    body.push_back(YOUNG);
    EXPECT_EQ(echo(), joined(head(1, "SECTION ONE", true), body));
}

const std::string SOURCE = T5(" SOURCE              : ");
const std::string SPTYPE = T5(" TYPE                : ");

// The same type code reads differently by source: 2 is PZ for source 1 but PAN for a user defined
// pile, and 3 is SCZ/SKZ or U. For source 1 the flange line is missing with type 2 and present
// with the unknown type 9, which loses its type line instead. For source 2 it is missing with type
// 0.
INSTANTIATE_TEST_SUITE_P(
    EverySource, SheetPiling,
    ::testing::Values(
        SheetPileCase{"UssHasNoType", 0, 2, {SOURCE + "USS"}, false},
        SheetPileCase{"NucorPz", 1, 2, {SOURCE + "NUCOR", SPTYPE + "PZ"}, false},
        SheetPileCase{"NucorScz", 1, 3, {SOURCE + "NUCOR", SPTYPE + "SCZ/SKZ"}, true},
        SheetPileCase{"NucorUPiles", 1, 6, {SOURCE + "NUCOR", SPTYPE + "U_PILES"}, true},
        SheetPileCase{"NucorUnknownType", 1, 9, {SOURCE + "NUCOR"}, true},
        SheetPileCase{"UserFlat", 2, 0, {SOURCE + "USER DEFINED", SPTYPE + "FLAT"}, false},
        SheetPileCase{"UserZ", 2, 1, {SOURCE + "USER DEFINED", SPTYPE + " Z"}, true},
        SheetPileCase{"UserU", 2, 3, {SOURCE + "USER DEFINED", SPTYPE + " U"}, true},
        // Another source code is user defined too, but only code 2 has the flange line.
        SheetPileCase{"OtherSourcePan", 5, 2, {SOURCE + "USER DEFINED", SPTYPE + "PAN"}, false}),
    [](const ::testing::TestParamInfo<SheetPileCase>& info) { return info.param.name; });

// --- Tapered elastic sections ---------------------------------------------------------------

std::string TV_DIM(std::string_view label, std::string_view top, std::string_view bottom) {
    // The 7 blanks make the unit as wide as the stress unit: 3 + 7 = 10 columns, the length of "
    // LBS/IN**2". The bottom values of dimensions and modulus thus end in the same column.
    return T5(label) + num(top) + " IN" + blanks(7) + num(bottom) + " IN";
}

// A tapered section prints top and bottom side by side, below a heading line that the uniform
// sections do not have.
TEST_F(CrossSectionEcho, TaperedCircularPipe) {
    elastic(1, 1);
    // A bottom value lies 18 columns after its top value: external diameter 1 + 18 = 19, internal
    // diameter 2 + 18 = 20, modulus 17 + 18 = 35.
    t->SECPROP[1][19] = 18.0;
    t->SECPROP[1][20] = 17.5;
    t->SECPROP[1][35] = 30000000.0;
    const Lines body = {TYPE + " CIRCULAR PIPE    ",
                        T5(" TAPERED SECTION       ") + "         TOP                  BOTTOM",
                        TV_DIM(" EXTERNAL DIAMETER   : ", "24.0000", "18.0000"),
                        TV_DIM(" INTERNAL DIAMETER   : ", "23.0000", "17.5000"),
                        T5(" YOUNG MODULUS       : ") + num("2.90000E+07") + " LBS/IN**2" +
                            num("3.00000E+07") + " LBS/IN**2"};
    EXPECT_EQ(echo(), joined(head(1, "SECTION ONE", true), body));
}

// With taper code -1, shape 6 is printed with the H section text and its five dimensions. No
// source, pile type or sheet pile name appears, although the shape code is that of sheet piling.
TEST_F(CrossSectionEcho, NegativeTaperOfSheetPileEchoesAsTaperedHSection) {
    // The section is not read from input here, so the test has to fill the bottom columns itself.
    // Copying columns 1 to 18 into 19 to 36 covers the modulus as well, from 17 to 35.
    elastic(6, -1);
    // A negative taper code repeats the top at the bottom when the section is read.
    for (int j = 1; j <= 18; ++j) t->SECPROP[1][j + 18] = t->SECPROP[1][j];
    const Lines body = {TYPE + " H SECTION        ",
                        T5(" TAPERED SECTION       ") + "         TOP                  BOTTOM",
                        TV_DIM(" EQUIVALENT DIAMETER : ", "24.0000", "24.0000"),
                        TV_DIM(" EXTERNAL WIDTH      : ", "12.5000", "12.5000"),
                        TV_DIM(" EXTERNAL DEPTH      : ", "10.2500", "10.2500"),
                        TV_DIM(" FLANGE THICKNESS    : ", "0.75000", "0.75000"),
                        TV_DIM(" WEB THICKNESS       : ", "0.50000", "0.50000"),
                        T5(" YOUNG MODULUS       : ") + num("2.90000E+07") + " LBS/IN**2" +
                            num("2.90000E+07") + " LBS/IN**2"};
    EXPECT_EQ(echo(), joined(head(1, "SECTION ONE", true), body));
}

// The name has 36 characters, 26 letters and 10 digits. After 32 the cut leaves the letters and
// "012345".
TEST_F(CrossSectionEcho, NameIsCutToThirtyTwoCharacters) {
    elastic(7);
    t->SECNAME[1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const Lines lines = echo();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], T5(" SECTION NAME        : ") + "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
}

// --- Nonlinear sections ---------------------------------------------------------------------

class NonlinearEcho : public CrossSectionEcho {
  protected:
    // The base set-up has to run first, as it writes 24.0 and 2.9E+07 into the two SECPROP columns
    // that are replaced here. In the other order the expected 36.0 and 3.6E+06 would be lost.
    void SetUp() override {
        CrossSectionEcho::SetUp();
        t->SECHDR[1][SECHDR_COL::IPROP] = 1;
        // Printed as the equivalent diameter of the nonlinear types that have such a line.
        t->SECPROP[1][1] = 36.0;
        // Printed as EQ. YOUNG MODULUS, the line that closes the concrete part.
        t->SECPROP[1][17] = 3600000.0;
        double* r = t->NLSECR[1];
        r[1] = 36.0;
        r[2] = 30.0;
        // Diameter of the round piles and shafts. The void diameter follows it, then the chamfer
        // of the square pile.
        r[3] = 48.0;
        r[4] = 12.0;
        r[5] = 1.5;
        r[6] = 0.5;
        r[7] = 0.75;
        // Casing diameter and thickness. Setting either of them to zero makes the echo print NO
        // CASING, as two tests below show.
        r[8] = 50.0;
        r[9] = 0.625;
        // Diameter and thickness of a steel pipe, used for the pipe pile as well as for a pipe
        // embedded in a shaft.
        r[10] = 20.0;
        r[11] = 0.25;
        r[12] = 4000.0;
        r[13] = 29000000.0;
        r[14] = 36000.0;
        r[15] = 29000000.0;
        r[16] = 50000.0;
        r[17] = 0.79;
        r[18] = 1.0;
        r[19] = 3.0;
        r[20] = 29000000.0;
        r[21] = 60000.0;
        r[22] = 0.2;
        r[23] = 0.5;
        r[24] = 6.0;
        r[25] = 60000.0;
        r[26] = 0.5;
        r[27] = 0.153;
        r[28] = 2.5;
        // Above 10**5 and therefore printed as "2.70000E+05", while the force of 31000 below it
        // has k = 4 and keeps one decimal.
        r[29] = 270000.0;
        r[30] = 31000.0;
        // Shows the lower change to exponent form: log10 is about -2.1, k becomes -3, and 5 + 3 =
        // 8 decimals exceed the limit of 7. The next value, 0.09, has k = -2 and just fits with 7
        // decimals, as "0.0900000".
        r[34] = 0.008;
        r[35] = 0.09;
        r[36] = 1.5;
        // Two elements in each list: columns 2..5 = diameter, area, coordinates Y and Z.
        for (auto* x : {&t->REBARS[1], &t->STRANDS[1]}) {
            (*x)[2][1] = 1.0;
            (*x)[3][1] = 10.0;
            (*x)[4][1] = -10.0;
            (*x)[5][1] = 0.79;
            (*x)[2][2] = 1.0;
            (*x)[3][2] = 0.0;
            (*x)[4][2] = 5.0;
            (*x)[5][2] = 0.79;
        }
    }
    // The type code chooses the main branch of the nonlinear echo, so each nonlinear test sets it
    // before echoing.
    void type(int nltype) { t->NLSECI[1][NLSECI_COL::NLTYPE] = nltype; }
    // Row of section 1, indexed by bare column number. As the tests use it: 2 to 4 describe the
    // steel section, 7 and 10 the layout and number of bars, 11 to 17 the confinement, 20 and 22
    // the layout and number of strands, 29 the EI index and 33 strain hardening.
    int* codes() { return t->NLSECI[1]; }
    Lines nonlinear_head() { return head(1, "SECTION ONE", false); }
};

// With k = 3, the value 4000.0 keeps 5 - 3 = 2 decimals.
const std::string FC = V(" CONCRETE FC         : ", "4000.00", STRESS);
const std::string EQ_YOUNG = V(" EQ. YOUNG MODULUS   : ", "3.60000E+06", STRESS);
// Yield stress 50000 differs from the 36000 of the casing, so mixing up the two would show in the
// shaft test.
const Lines STEEL = {V(" ES STEEL            : ", "2.90000E+07", STRESS),
                     V(" FY STEEL            : ", "50000.0", STRESS)};
const Lines STEEL_PIPE = {V(" DIAMETER STEEL      : ", "20.0000", DIM),
                          V(" THICKNESS STEEL     : ", "0.25000", DIM)};
const Lines STEEL_IH = {
    V(" EXTERNAL WIDTH      : ", "36.0000", DIM), V(" EXTERNAL DEPTH      : ", "30.0000", DIM),
    V(" FLANGE THICKNESS    : ", "0.75000", DIM), V(" WEB THICKNESS       : ", "0.50000", DIM)};
// Closes the heading of a coordinate list. BarsBeyondTheRoom also uses it to find where the rows
// begin.
const std::string COORD_HEAD_TAIL = blanks(7) + " IN" + blanks(13) + " IN";

// The fullest concrete case. Confinement follows the modulus line, and strain hardening closes the
// section. The rectangular pile prints the legs in Y and Z, where the round shaft has a line for
// the type of transverse reinforcement.
TEST_F(NonlinearEcho, RectangularPileWithBarsConfinementAndStrainHardening) {
    type(1);
    codes()[10] = 2;  // bars
    codes()[7] = 1;   // rectangular layout
    codes()[11] = 1;  // confined
    codes()[15] = 4;
    codes()[16] = 2;
    codes()[17] = 3;
    codes()[33] = 1;  // strain hardening
    const Lines body = {
        TYPE + " RECTANGULAR CONCRETE PILE  ",
        V(" EQUIVALENT DIAMETER : ", "36.0000", DIM),
        V(" EXTERNAL WIDTH      : ", "36.0000", DIM),
        V(" EXTERNAL DEPTH      : ", "30.0000", DIM),
        FC,
        C(" NUMBER REBARS       : ", 2),
        V(" DIAMETER REINF.     : ", "1.00000", DIM),
        V(" AREA REINFORCEMENT  : ", "0.79000", AREA),
        V(" ES REINFORCEMENT    : ", "2.90000E+07", STRESS),
        V(" FY REINFORCEMENT    : ", "60000.0", STRESS),
        T5(" REINF. LAYOUT       : ") + blanks(5) + " RECTANGULAR ",
        V(" COVER               : ", "3.00000", DIM),
        T5(" REINF. COORDS       : ") + COORD_HEAD_TAIL,
        T5(" - REBAR ") + "   1" + blanks(7) + " : " + num("10.0000") + "   " + num("-10.0000"),
        T5(" - REBAR ") + "   2" + blanks(7) + " : " + num("0.00000") + "   " + num("5.00000"),
        EQ_YOUNG,
        T5(" CONFINED SECTION      "),
        C(" NUMBER TR. REBARS   : ", 4),
        C(" NUMBER LEGS Y       : ", 2),
        C(" NUMBER LEGS Z       : ", 3),
        V(" DIAMETER TR. REINF. : ", "0.50000", DIM),
        V(" AREA TRANSV. REINF. : ", "0.20000", AREA),
        V(" SPACING TR. REINF.  : ", "6.00000", DIM),
        V(" FY TRANSV. REINF.   : ", "60000.0", STRESS),
        T5(" USE STRAIN HARDENING MODEL "),
        V(" ESH                 : ", "8.00000E-03", ""),
        V(" ESU                 : ", "0.0900000", ""),
        V(" FU/FY               : ", "1.50000", ""),
    };
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// A manual layout replaces the common diameter, area and cover lines with a table that has one row
// per bar. The round shaft names its transverse reinforcement, here hoops, and has no leg counts.
TEST_F(NonlinearEcho, RoundShaftWithManualBarsAndHoops) {
    type(2);
    codes()[10] = 2;
    codes()[7] = 2;  // manual layout
    codes()[11] = 1;
    codes()[12] = 1;  // hoops
    codes()[15] = 4;
    const Lines body = {
        TYPE + " ROUND CONCRETE SHAFT       ",
        V(" EXTERNAL DIAMETER   : ", "48.0000", DIM),
        FC,
        C(" NUMBER REBARS       : ", 2),
        V(" ES REINFORCEMENT    : ", "2.90000E+07", STRESS),
        V(" FY REINFORCEMENT    : ", "60000.0", STRESS),
        T5(" REINF. LAYOUT       : ") + blanks(5) + " MANUAL      ",
        T5("  REBAR   ") + blanks(5) + "DIAM IN" + blanks(6) + "AREA IN**2",
        blanks(6) + "COORDYIN" + blanks(6) + "COORDZIN",
        blanks(5) + "    1" + "   " + num("1.00000") + "   " + num("10.0000") + "   " +
            num("-10.0000") + "   " + num("0.79000"),
        blanks(5) + "    2" + "   " + num("1.00000") + "   " + num("0.00000") + "   " +
            num("5.00000") + "   " + num("0.79000"),
        EQ_YOUNG,
        T5(" CONFINED SECTION      "),
        T5(" TRANSV. REINF. TYPE : ") + blanks(5) + " HOOP        ",
        C(" NUMBER TR. REBARS   : ", 4),
        V(" DIAMETER TR. REINF. : ", "0.50000", DIM),
        V(" AREA TRANSV. REINF. : ", "0.20000", AREA),
        V(" SPACING TR. REINF.  : ", "6.00000", DIM),
        V(" FY TRANSV. REINF.   : ", "60000.0", STRESS),
    };
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// A bar count beyond the room that the tables might hold (set here by hand) lists no more bars
// than the table has rows, in the coordinate list and in the manual table alike.
class BarsBeyondTheRoom : public NonlinearEcho, public ::testing::WithParamInterface<int> {};

// Locates the element rows by the lines around them, so one body serves both layouts although
// their headings differ.
TEST_P(BarsBeyondTheRoom, ListOnlyTheRowsThatExist) {
    type(2);
    codes()[10] = MAX_SECTION_ITEMS + 50;
    codes()[7] = GetParam();
    const Lines lines = echo();
    // The element rows lie between the last heading line and the modulus line.
    const std::string last_heading = GetParam() == 2 ? "COORDZIN" : COORD_HEAD_TAIL;
    // The index after the heading and the index of the modulus line enclose the rows, so their
    // difference is the row count.
    std::size_t first = 0;
    std::size_t end = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (lines[l].ends_with(last_heading)) first = l + 1;
        if (lines[l] == EQ_YOUNG) end = l;
    }
    // Zero means that the heading was not found. A missing modulus line leaves end at 0, and the
    // unsigned difference then wraps and fails the comparison.
    ASSERT_GT(first, 0u);
    EXPECT_EQ(end - first, static_cast<std::size_t>(MAX_SECTION_ITEMS));
}

// Layout 0 writes the coordinate list and layout 2 the manual table.
INSTANTIATE_TEST_SUITE_P(CircularAndManual, BarsBeyondTheRoom, ::testing::Values(0, 2));

// Code 2 has no word and does not end the line, so the next label follows on the same line,
// together with its five leading blanks.
TEST_F(NonlinearEcho, TransverseTypeTwoLeavesItsLineOpen) {
    type(2);
    codes()[11] = 1;
    codes()[12] = 2;
    codes()[15] = 4;
    const Lines lines = echo();
    const std::string joined_line =
        T5(" TRANSV. REINF. TYPE : ") + T5(" NUMBER TR. REBARS   : ") + num("4");
    EXPECT_NE(std::find(lines.begin(), lines.end(), joined_line), lines.end());
}

// Code 3 prints no layout word, bar list or common bar dimensions. The open label is completed by
// the modulus line, which stands on the same line.
TEST_F(NonlinearEcho, LayoutCodeThreeRunsIntoTheModulusLine) {
    type(1);
    codes()[10] = 2;
    codes()[7] = 3;
    const Lines body = {
        TYPE + " RECTANGULAR CONCRETE PILE  ",
        V(" EQUIVALENT DIAMETER : ", "36.0000", DIM),
        V(" EXTERNAL WIDTH      : ", "36.0000", DIM),
        V(" EXTERNAL DEPTH      : ", "30.0000", DIM),
        FC,
        C(" NUMBER REBARS       : ", 2),
        V(" ES REINFORCEMENT    : ", "2.90000E+07", STRESS),
        V(" FY REINFORCEMENT    : ", "60000.0", STRESS),
        T5(" REINF. LAYOUT       : ") + EQ_YOUNG,
    };
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// Here the open label is followed by the cover, and the coordinate list still appears. Unlike code
// 3, a negative code also keeps the common diameter and area lines.
TEST_F(NonlinearEcho, NegativeLayoutCodeHasNoWordButTheCoordinates) {
    type(2);
    codes()[10] = 1;
    codes()[7] = -1;
    const Lines body = {
        TYPE + " ROUND CONCRETE SHAFT       ",
        V(" EXTERNAL DIAMETER   : ", "48.0000", DIM),
        FC,
        C(" NUMBER REBARS       : ", 1),
        V(" DIAMETER REINF.     : ", "1.00000", DIM),
        V(" AREA REINFORCEMENT  : ", "0.79000", AREA),
        V(" ES REINFORCEMENT    : ", "2.90000E+07", STRESS),
        V(" FY REINFORCEMENT    : ", "60000.0", STRESS),
        T5(" REINF. LAYOUT       : ") + V(" COVER               : ", "3.00000", DIM),
        T5(" REINF. COORDS       : ") + COORD_HEAD_TAIL,
        T5(" - REBAR ") + "   1" + blanks(7) + " : " + num("10.0000") + "   " + num("-10.0000"),
        EQ_YOUNG,
    };
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// Covers casing and steel core together. The name comes from STEELNAME, not SHAPENAME, and family
// 12 selects the pipe dimensions instead of width, depth and flange.
TEST_F(NonlinearEcho, ShaftWithCasingAndEmbeddedAiscPipe) {
    type(3);
    codes()[2] = 3;   // AISC steel section
    codes()[4] = 12;  // a pipe
    const Lines body = joined(
        joined({TYPE + " ROUND CONC. SHAFT, CASING (AND STEEL SECTION)",
                V(" CONCRETE DIAMETER   : ", "48.0000", DIM), FC,
                V(" DIAMETER CASING     : ", "50.0000", DIM),
                V(" THICKNESS CASING    : ", "0.62500", DIM),
                V(" ES CASING           : ", "2.90000E+07", STRESS),
                V(" FY CASING           : ", "36000.0", STRESS), T5(" EMBEDDED STEEL SECT : AISC"),
                T5(" AISC SECTION NAME   : ") + "HP14X73" + blanks(25)},
               joined(STEEL_PIPE, STEEL)),
        {EQ_YOUNG});
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

TEST_F(NonlinearEcho, ShaftWithoutCasingOrSteel) {
    type(3);
    t->NLSECR[1][9] = 0.0;  // a casing needs a thickness
    codes()[2] = 0;
    const Lines body = {TYPE + " ROUND CONC. SHAFT, CASING (AND STEEL SECTION)",
                        V(" CONCRETE DIAMETER   : ", "48.0000", DIM),
                        FC,
                        T5(" DIAMETER CASING     : NO CASING"),
                        T5(" EMBEDDED STEEL SECT : NONE"),
                        EQ_YOUNG};
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// Counterpart of the test above: the casing is dropped here by a zero diameter, with the thickness
// still set. Steel code 2 takes the word from code 3 and pads "H" to the four columns of AISC and
// NONE.
TEST_F(NonlinearEcho, ShaftWithEmbeddedHSection) {
    type(3);
    t->NLSECR[1][8] = 0.0;
    codes()[2] = 2;
    codes()[3] = 1;  // H
    const Lines body =
        joined(joined({TYPE + " ROUND CONC. SHAFT, CASING (AND STEEL SECTION)",
                       V(" CONCRETE DIAMETER   : ", "48.0000", DIM), FC,
                       T5(" DIAMETER CASING     : NO CASING"), T5(" EMBEDDED STEEL SECT : H   ")},
                      joined(STEEL_IH, STEEL)),
               {EQ_YOUNG});
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

TEST_F(NonlinearEcho, RoundPrestressedPileWithCircularStrands) {
    type(4);
    codes()[22] = 1;
    codes()[20] = 0;
    const Lines body = {
        TYPE + " ROUND PRESTRESSED PILE     ",
        V(" EXTERNAL DIAMETER   : ", "48.0000", DIM),
        V(" VOID DIAMETER       : ", "12.0000", DIM),
        FC,
        C(" NUMBER STRANDS      : ", 1),
        V(" DIAMETER STRAND     : ", "0.50000", DIM),
        V(" AREA STRAND         : ", "0.15300", AREA),
        V(" FU STRAND           : ", "2.70000E+05", STRESS),
        V(" INITIAL PRESS. FORCE: ", "31000.0", FORCE),
        T5(" STRAND LAYOUT       : ") + blanks(5) + " CIRCULAR    ",
        V(" COVER               : ", "2.50000", DIM),
        T5(" STRAND COORDS       : ") + COORD_HEAD_TAIL,
        T5(" - STRAND ") + "   1" + blanks(6) + " : " + num("10.0000") + "   " + num("-10.0000"),
        EQ_YOUNG,
    };
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// As with bars, the manual table takes the place of the common diameter, area and cover lines. The
// chamfer line belongs to the square pile and is absent from the octagonal one.
TEST_F(NonlinearEcho, SquarePrestressedPileWithManualStrands) {
    type(5);
    codes()[22] = 1;
    codes()[20] = 2;
    const Lines body = {
        TYPE + " SQUARE PRESTRESSED PILE    ",
        V(" EQUIVALENT DIAMETER : ", "36.0000", DIM),
        V(" EXTERNAL WIDTH      : ", "36.0000", DIM),
        V(" CORNER CHAMFER      : ", "1.50000", DIM),
        V(" VOID DIAMETER       : ", "12.0000", DIM),
        FC,
        C(" NUMBER STRANDS      : ", 1),
        V(" FU STRAND           : ", "2.70000E+05", STRESS),
        V(" INITIAL PRESS. FORCE: ", "31000.0", FORCE),
        T5(" STRAND LAYOUT       : ") + blanks(5) + " MANUAL      ",
        T5("  STRAND  ") + blanks(5) + "DIAM IN" + blanks(6) + "AREA IN**2",
        blanks(6) + "COORDYIN" + blanks(6) + "COORDZIN",
        blanks(5) + "    1" + "   " + num("1.00000") + "   " + num("10.0000") + "   " +
            num("-10.0000") + "   " + num("0.79000"),
        EQ_YOUNG,
    };
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

TEST_F(NonlinearEcho, OctagonalPileWithoutStrandsStillHasItsModulus) {
    type(6);
    codes()[22] = 0;
    codes()[20] = 3;  // no strands: the layout code is not echoed
    const Lines body = {TYPE + " OCTOGONAL PRESTRESSED PILE ",
                        V(" EQUIVALENT DIAMETER : ", "36.0000", DIM),
                        V(" EXTERNAL WIDTH      : ", "36.0000", DIM),
                        V(" VOID DIAMETER       : ", "12.0000", DIM),
                        FC,
                        EQ_YOUNG};
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// The strand layout behaves like the bar layout with code 3: the label stays open and the modulus
// completes it as the last line.
TEST_F(NonlinearEcho, StrandLayoutCodeThreeRunsIntoTheModulusLine) {
    type(6);
    codes()[22] = 1;
    codes()[20] = 3;
    const Lines lines = echo();
    EXPECT_EQ(lines.back(), T5(" STRAND LAYOUT       : ") + EQ_YOUNG);
}

// Steel piles have neither the concrete strength nor the equivalent modulus line; they end with
// the steel's own modulus and yield stress.
TEST_F(NonlinearEcho, SteelPipePile) {
    type(7);
    const Lines body = joined({TYPE + " STEEL PIPE PILE            "}, joined(STEEL_PIPE, STEEL));
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

TEST_F(NonlinearEcho, SteelHPile) {
    type(8);
    codes()[3] = 1;
    const Lines body = joined(
        {TYPE + " STEEL H SECTION PILE       ", V(" EQUIVALENT DIAMETER : ", "36.0000", DIM)},
        joined(STEEL_IH, STEEL));
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// Uses the same name and family code as the embedded AISC section of a shaft, but code 3 for HP
// leads to the flanged dimensions.
TEST_F(NonlinearEcho, SteelAiscPileWithoutEquivalentDiameterLine) {
    type(9);
    codes()[30] = 1;
    codes()[4] = 3;  // HP: flanged
    const Lines body = joined({TYPE + " STEEL AISC SECTION PILE    ",
                               T5(" AISC SECTION NAME   : ") + "HP14X73" + blanks(25)},
                              joined(STEEL_IH, STEEL));
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// The index is right-justified in 5 columns, not in the 13 of the counts, so C does not fit here.
TEST_F(NonlinearEcho, UserDefinedEi) {
    type(10);
    codes()[29] = 2;
    const Lines body = {TYPE + " USER DEFINED EI            ",
                        V(" EQUIVALENT DIAMETER : ", "36.0000", DIM),
                        T5(" NONLINEAR EI INDEX  : ") + "    2"};
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// Type 0 goes through the concrete part without a type text or dimensions. Its confinement has
// neither the type line of the round shaft nor the leg counts of the rectangular pile.
TEST_F(NonlinearEcho, TypeZeroHasTheConcreteLinesWithoutTypeOrGeometry) {
    type(0);
    codes()[10] = 1;
    codes()[7] = 2;
    codes()[11] = 1;
    codes()[15] = 4;
    const Lines body = {
        FC,
        C(" NUMBER REBARS       : ", 1),
        V(" ES REINFORCEMENT    : ", "2.90000E+07", STRESS),
        V(" FY REINFORCEMENT    : ", "60000.0", STRESS),
        T5(" REINF. LAYOUT       : ") + blanks(5) + " MANUAL      ",
        T5("  REBAR   ") + blanks(5) + "DIAM IN" + blanks(6) + "AREA IN**2",
        blanks(6) + "COORDYIN" + blanks(6) + "COORDZIN",
        blanks(5) + "    1" + "   " + num("1.00000") + "   " + num("10.0000") + "   " +
            num("-10.0000") + "   " + num("0.79000"),
        EQ_YOUNG,
        T5(" CONFINED SECTION      "),
        C(" NUMBER TR. REBARS   : ", 4),
        V(" DIAMETER TR. REINF. : ", "0.50000", DIM),
        V(" AREA TRANSV. REINF. : ", "0.20000", AREA),
        V(" SPACING TR. REINF.  : ", "6.00000", DIM),
        V(" FY TRANSV. REINF.   : ", "60000.0", STRESS),
    };
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

// Bars and strands are set on purpose, to show that nothing is printed for them once the type is
// beyond 10; the modulus line is missing too.
TEST_F(NonlinearEcho, TypeAboveTenHasOnlyTheHead) {
    type(11);
    codes()[10] = 2;
    codes()[22] = 2;
    EXPECT_EQ(echo(), nonlinear_head());
}

TEST_F(NonlinearEcho, SiUnits) {
    const int si = -1;
    SETUNITS(si);
    type(2);
    const Lines body = {TYPE + " ROUND CONCRETE SHAFT       ",
                        V(" EXTERNAL DIAMETER   : ", "48.0000", " MM"),
                        V(" CONCRETE FC         : ", "4000.00", "  KN/ M**2"),
                        V(" EQ. YOUNG MODULUS   : ", "3.60000E+06", "  KN/ M**2")};
    EXPECT_EQ(echo(), joined(nonlinear_head(), body));
}

}  // namespace
}  // namespace korvan
