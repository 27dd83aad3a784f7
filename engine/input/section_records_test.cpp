#include "engine/input/section_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;

// The value after a section's records: shows that the reader took exactly its records.
int next_value() {
    int v = 0;
    read_list(CH_INPUT, v);
    return v;
}

class SectionRecords : public ::testing::Test {
  protected:
    std::unique_ptr<SectionTables> t = std::make_unique<SectionTables>();
    ChannelFiles files;
};

TEST_F(SectionRecords, UniformElasticSectionTakesC1ToC8) {
    files.input({
        "7 8 1 0",                                    // C1: the code twice, ISHAPE, IPROP
        "'PIPE 24 STD'",                              // C2
        "24 23 3 4 5 6 7 8",                          // C3
        "9 10 11 1000 13 14 15 16 29000000 18 38 0",  // C4
        "12 6 0.5 1 8 9 1 2 12",                      // C7
        "W12X26",                                     // C8
        "4321",
    });
    ASSERT_EQ(read_cross_section(*t, 1), Found::Read);
    EXPECT_EQ(next_value(), 4321);
    const int* h = t->SECHDR[1];
    const double* p = t->SECPROP[1];
    EXPECT_EQ(h[1], 8);  // the second value of the pair remains
    EXPECT_EQ(h[SECHDR_COL::ISHAPE], 1);
    EXPECT_EQ(h[SECHDR_COL::IPROP], 0);
    EXPECT_EQ(t->SECNAME[1].trimmed(), "PIPE 24 STD");
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(p[j], j == 1 ? 24.0 : j == 2 ? 23.0 : j) << j;
    EXPECT_EQ(p[12], 1000.0);
    EXPECT_EQ(p[17], 29000000.0);
    EXPECT_EQ(p[38], 38.0);
    EXPECT_EQ(h[SECHDR_COL::ITAPER], 0);
    EXPECT_EQ(h[SECHDR_COL::AISCF], 12);
    EXPECT_EQ(h[6], 6);
    EXPECT_EQ(p[37], 0.5);
    EXPECT_EQ(h[SECHDR_COL::DIALBL], 1);
    EXPECT_EQ(h[8], 8);
    EXPECT_EQ(h[9], 9);
    EXPECT_EQ(h[SECHDR_COL::SPSRC], 1);
    EXPECT_EQ(h[SECHDR_COL::SPTYP], 2);
    EXPECT_EQ(h[12], 12);
    EXPECT_EQ(t->SHAPENAME[1].trimmed(), "W12X26");
    // The bottom columns are the derived values' (uniform sections repeat the top there).
    EXPECT_EQ(p[19], 0.0);
    EXPECT_EQ(p[39], 0.0);
}

TEST_F(SectionRecords, TaperedSectionReadsTheBottom) {
    files.input({
        "0 0 0 0",
        "TAPER",
        "600 0 0 0 0 0 0 0",
        "0 0 0 1.0E12 0 0 0 0 200000000 0 0 1",  // C4: ITAPER 1
        "400 0 0 0 0 0 0 0",                     // C5
        "0 0 0 2.0E12 0 0 0 0 210000000 0 39",   // C6
        "0 0 0 0 0 0 0 0 0",
        "NONE",
        "4321",
    });
    ASSERT_EQ(read_cross_section(*t, 3), Found::Read);
    EXPECT_EQ(next_value(), 4321);
    EXPECT_EQ(t->SECPROP[3][19], 400.0);
    EXPECT_EQ(t->SECPROP[3][30], 2.0E12);
    EXPECT_EQ(t->SECPROP[3][35], 210000000.0);
    EXPECT_EQ(t->SECPROP[3][39], 39.0);
    EXPECT_EQ(t->SECPROP[3][12], 1.0E12);  // as entered, in mm**4
}

TEST_F(SectionRecords, NegativeTaperReadsNoBottomRecords) {
    files.input({
        "0 0 3 0",
        "NEG",
        "10 0 0 0 0 0 0 0",
        "0 0 0 500 0 0 0 0 30 0 0 -1",  // C4: ITAPER -1
        "1 2 3 4 5 6 7 8 9",            // C7
        "SHAPE",
        "4321",
    });
    ASSERT_EQ(read_cross_section(*t, 1), Found::Read);
    EXPECT_EQ(next_value(), 4321);
    EXPECT_EQ(t->SECHDR[1][SECHDR_COL::ITAPER], -1);
    EXPECT_EQ(t->SECHDR[1][SECHDR_COL::AISCF], 1);
    EXPECT_EQ(t->SECPROP[1][19], 0.0);  // no bottom record
}

// Record lines of a nonlinear section in which NLSECI column j holds j (the counts excepted),
// NLSECR column j holds 1000 + j and the SECPROP columns of N0 hold 2000 + j.
std::vector<std::string> nonlinear_records(int bars, int strands, int list1, int list2,
                                           int list2_switch) {
    auto r = [](int j) { return std::to_string(1000 + j); };
    auto ints = [](int from, int to) {
        std::string s;
        for (int j = from; j <= to; ++j) s += std::to_string(j) + " ";
        return s;
    };
    auto reals = [&](int from, int to) {
        std::string s;
        for (int j = from; j <= to; ++j) s += r(j) + " ";
        return s;
    };
    std::vector<std::string> lines = {
        "0 0 0 1",
        "'CONCRETE SHAFT'",
        "2001 2038 2010 2011 2012 2014 2015 2016 2017",                  // N0
        "2 " + reals(1, 10),                                             // N1: NLTYPE 2
        reals(11, 16) + ints(2, 5),                                      // N2
        "'HP14X73'",                                                     // N3
        ints(6, 9) + std::to_string(bars) + " " + reals(17, 21) + "11",  // N4
        ints(12, 17) + reals(22, 25),                                    // N5
    };
    for (int k = 1; k <= bars; ++k) lines.push_back("1 2 3 4 " + std::to_string(k));  // N6
    lines.push_back(ints(18, 21) + std::to_string(strands) + " " + reals(26, 30) + r(37) + " " +
                    r(38));                                                              // N7
    for (int k = 1; k <= strands; ++k) lines.push_back("5 6 7 8 " + std::to_string(k));  // N8
    lines.push_back(std::to_string(list1) + " 24 25 " + reals(31, 32));                  // N9
    for (int k = 1; k <= list1; ++k) lines.push_back(std::to_string(10 * k));            // N10
    lines.push_back(ints(26, 32) + reals(33, 36));                                       // N11
    lines.push_back("33 34 " + std::to_string(list2) + " " + std::to_string(list2_switch) + " " +
                    reals(39, 40));  // N12
    if (list2 > 0 && list2_switch > 0) {
        for (int k = 1; k <= list2; ++k) lines.push_back(std::to_string(100 * k));  // N13
    }
    lines.push_back("4321");
    return lines;
}

TEST_F(SectionRecords, NonlinearSectionTakesN0ToN13InTheirPlaces) {
    files.input(nonlinear_records(2, 3, 2, 2, 1));
    ASSERT_EQ(read_cross_section(*t, 1), Found::Read);
    EXPECT_EQ(next_value(), 4321);
    const int* ni = t->NLSECI[1];
    const double* nr = t->NLSECR[1];
    const double* p = t->SECPROP[1];
    EXPECT_EQ(t->SECHDR[1][SECHDR_COL::IPROP], 1);
    for (int j : {1, 38, 10, 11, 12, 14, 15, 16, 17}) EXPECT_EQ(p[j], 2000 + j) << j;
    EXPECT_EQ(ni[NLSECI_COL::NLTYPE], 2);
    EXPECT_EQ(t->STEELNAME[1].trimmed(), "HP14X73");
    for (int j = 2; j <= 36; ++j) {
        if (j == 10 || j == 22 || j == 23 || j == 35 || j == 36) continue;  // the counts
        EXPECT_EQ(ni[j], j) << j;
    }
    EXPECT_EQ(ni[10], 2);
    EXPECT_EQ(ni[22], 3);
    EXPECT_EQ(ni[23], 2);
    EXPECT_EQ(ni[35], 2);
    EXPECT_EQ(ni[36], 1);
    for (int j = 1; j <= 40; ++j) EXPECT_EQ(nr[j], 1000 + j) << j;
    EXPECT_EQ(t->REBARS[1][1][2], 1.0);
    EXPECT_EQ(t->REBARS[1][4][2], 4.0);
    EXPECT_EQ(t->REBARS[1][5][2], 2.0);
    EXPECT_EQ(t->STRANDS[1][2][3], 6.0);
    EXPECT_EQ(t->STRANDS[1][5][3], 3.0);
    EXPECT_EQ(t->NLVALS1[1][2], 20.0);
    EXPECT_EQ(t->NLVALS2[1][2], 200.0);
}

TEST_F(SectionRecords, SecondValueListNeedsItsSwitch) {
    files.input(nonlinear_records(0, 0, 0, 3, 0));
    ASSERT_EQ(read_cross_section(*t, 1), Found::Read);
    EXPECT_EQ(next_value(), 4321);
    EXPECT_EQ(t->NLVALS2[1][1], 0.0);
}

TEST_F(SectionRecords, MoreBarsThanTheRoomStopTheReadingBeforeAnyBarIsRead) {
    files.input(nonlinear_records(101, 0, 0, 0, 0));
    EXPECT_EQ(read_cross_section(*t, 1), Found::BeyondRoom);
    EXPECT_EQ(t->REBARS[1][1][1], 0.0);
}

TEST_F(SectionRecords, HundredStrandsFit) {
    files.input(nonlinear_records(0, 100, 0, 0, 0));
    EXPECT_EQ(read_cross_section(*t, 1), Found::Read);
    EXPECT_EQ(next_value(), 4321);
    EXPECT_EQ(t->STRANDS[1][5][100], 100.0);
}

TEST_F(SectionRecords, LongValueListsAreBeyondTheRoom) {
    files.input(nonlinear_records(0, 0, 101, 0, 0));
    EXPECT_EQ(read_cross_section(*t, 1), Found::BeyondRoom);
}

// A count beyond the room is refused and leaves the count of the earlier problem in place.
struct RefusedCountCase {
    std::string name;
    int column;  // of NLSECI
    int bars, strands, list1, list2;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const RefusedCountCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSectionCounts : public SectionRecords,
                             public ::testing::WithParamInterface<RefusedCountCase> {};

TEST_P(RefusedSectionCounts, AreNotStored) {
    const RefusedCountCase& c = GetParam();
    t->NLSECI[1][c.column] = 4;
    files.input(nonlinear_records(c.bars, c.strands, c.list1, c.list2, 1));
    EXPECT_EQ(read_cross_section(*t, 1), Found::BeyondRoom);
    EXPECT_EQ(t->NLSECI[1][c.column], 4);
}

INSTANTIATE_TEST_SUITE_P(BeyondTheRoom, RefusedSectionCounts,
                         ::testing::Values(RefusedCountCase{"Bars", 10, 101, 0, 0, 0},
                                           RefusedCountCase{"Strands", 22, 0, 101, 0, 0},
                                           RefusedCountCase{"FirstList", 23, 0, 0, 101, 0},
                                           RefusedCountCase{"SecondList", 35, 0, 0, 0, 101}),
                         [](const ::testing::TestParamInfo<RefusedCountCase>& info) {
                             return info.param.name;
                         });

// The length of the second list is stored beyond the room while its switch leaves the list out;
// a later section that leaves the length out and sets the switch keeps that length, and the room
// is checked on it before a value is read.
TEST_F(SectionRecords, KeptLengthBeyondTheRoomIsCheckedWhenTheListIsRead) {
    files.input(nonlinear_records(0, 0, 0, 101, 0));
    ASSERT_EQ(read_cross_section(*t, 1), Found::Read);
    ASSERT_EQ(t->NLSECI[1][35], 101);
    std::vector<std::string> later = nonlinear_records(0, 0, 0, 0, 0);
    later[later.size() - 2] = "33 34,,1 /";  // N12: the length left out, the switch set
    files.input(later);
    EXPECT_EQ(read_cross_section(*t, 1), Found::BeyondRoom);
    EXPECT_EQ(next_value(), 4321);  // no value of the list was read
    EXPECT_EQ(t->NLSECI[1][35], 101);
    EXPECT_EQ(t->NLVALS2[1][1], 0.0);
}

// Read up to record C4, where the taper code would decide what follows.
TEST_F(SectionRecords, ElasticSectionBeyondTheStiffnessRowsIsReadUpToItsTopProperties) {
    files.input({"0 0 0 0", "X", "1 0 0 0 0 0 0 0", "0 0 0 5 0 0 0 0 6 0 0 1", "4321"});
    EXPECT_EQ(read_cross_section(*t, 21), Found::BeyondStiffnessRows);
    EXPECT_EQ(next_value(), 4321);
    EXPECT_EQ(t->SECPROP[21][12], 5.0);
}

}  // namespace
}  // namespace korvan
