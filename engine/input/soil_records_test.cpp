#include "engine/input/soil_records.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/soil_layers.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

class SoilBlockRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        SOIL_LAYERS = SoilLayers{};
        SURCH_TABLE = SurchTable{};
        SOIL_BLOCK_WIDTHS = SoilBlockWidths{};
        SOIL_BLOCK_ENTERED = SoilBlockEntered{};
    }
    SoilBlockResult read(const Lines& input) {
        files.input(input);
        return read_soil_block();
    }
    ChannelFiles files;
};

// A layer record group: type and depths, top values, bottom values.
Lines layer(const std::string& head, const std::string& top, const std::string& bottom) {
    return {head, top, bottom};
}

Lines join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SoilBlockRecords, EnglishBlockIsStoredAsEntered) {
    const Lines input = join(
        {"120.0 48.0 12.0 60.0 150.0 0.9 1 5.0 -3.0", "0.5 24.0 100.0 200.0 300.0 36.0", "2",
         "1 1000.0 24.0 0.0 36.0 1.0", "3 200.0 60.0 24.0 0.0 0.5", "2 0 20.0"},
        join(layer("1 0.0 240.0", "0.02 3.0 0.0 0.01 0.0 0.0", "0.025 4.0 0.0 0.01 0.0 0.0"),
             layer("4 240.0 480.0", "0.04 0.0 32.0 0.0 60.0 0.3", "0.04 0.0 34.0 0.0 90.0 0.3")));
    const SoilBlockResult r = read(input);
    EXPECT_EQ(r.what, SoilBlockRead::Read);

    const SoilLayers& s = SOIL_LAYERS;
    EXPECT_EQ(s.HFREE, 120.0);
    EXPECT_EQ(s.WA, 48.0);
    EXPECT_EQ(s.WP, 12.0);
    EXPECT_EQ(s.ZWB, 60.0);
    EXPECT_EQ(s.ZWE, 150.0);
    EXPECT_EQ(s.FMOD, 0.9);
    EXPECT_EQ(s.IWATER, 1);
    EXPECT_EQ(s.BETAB, 5.0);
    EXPECT_EQ(s.BETAE, -3.0);
    EXPECT_EQ(s.QU, 0.5);
    EXPECT_EQ(s.XL, 24.0);
    EXPECT_EQ(s.BSTRIP, 36.0);
    EXPECT_EQ(s.NLAYER, 2);
    EXPECT_EQ(s.ISTATIC, 0);
    EXPECT_EQ(s.NCYC, 20.0);
    EXPECT_EQ(s.ZTOP[2], 240.0);
    EXPECT_EQ(s.THICK[2], 240.0);
    EXPECT_EQ(s.TOP[1].C, 3.0);
    EXPECT_EQ(s.BOTTOM[1].GAM, 0.025);
    EXPECT_EQ(s.TOP[2].PHI, 32.0);
    EXPECT_EQ(s.BOTTOM[2].KPY, 90.0);
    EXPECT_EQ(s.BOTTOM[2].KOPT, 0.3);

    // English distances stay in inches.
    const SurchTable& t = SURCH_TABLE;
    EXPECT_EQ(t.NSURCH, 2);
    EXPECT_EQ(t.ISTYPE[2], 3);
    EXPECT_EQ(t.SQ[2], 200.0);
    EXPECT_EQ(t.SX[2], 60.0);
    EXPECT_EQ(t.SB[2], 24.0);
    EXPECT_EQ(t.SFAC[2], 0.5);

    const SoilBlockWidths& w = SOIL_BLOCK_WIDTHS;
    EXPECT_EQ(w.EP_WIDTH, 48.0);
    EXPECT_EQ(w.STRIP_WIDTH, 12.0);
    EXPECT_EQ(w.STRIP_WIDTH_FLAG, 1);
}

// In SI units the surcharge distances are entered in millimetres; the unit strip is 0.3048 m as
// a single-precision value: the float nearest to 0.3048 is 0x1.381d7ep-2 = 0.30480000376701355.
TEST_F(SoilBlockRecords, SiSurchargeDistancesBecomeMetres) {
    CONTROL.IUNITS = 2;
    const SoilBlockResult r = read({"3.0 1.0 1.0 0 0 1 0 0 0", "10.0 0 0 0 0 0", "1",
                                    "2 15.0 2000.0 500.0 1500.0 1.0", "0 1 0"});
    EXPECT_EQ(r.what, SoilBlockRead::Read);
    EXPECT_EQ(SURCH_TABLE.SX[1], 2.0);
    EXPECT_EQ(SURCH_TABLE.SB[1], 0.5);
    EXPECT_EQ(SURCH_TABLE.SZ[1], 1.5);
    EXPECT_EQ(SURCH_TABLE.SQ[1], 15.0);
    EXPECT_EQ(SOIL_BLOCK_WIDTHS.STRIP_WIDTH, 0.30480000376701355);
    EXPECT_EQ(SOIL_LAYERS.NLAYER, 0);
}

// A later SI block whose surcharge record leaves distances out (two commas, or a slash that ends
// the record) keeps the millimetres entered before: 2000, 500 and 1500 mm stay 2.0, 0.5 and
// 1.5 m, not those metres divided by 1000 once more.
TEST_F(SoilBlockRecords, LeftOutSiSurchargeDistancesKeepTheMillimetresEntered) {
    CONTROL.IUNITS = 2;
    const Lines head = {"3.0 1.0 1.0 0 0 1 0 0 0", "10.0 0 0 0 0 0", "1"};
    ASSERT_EQ(read(join(head, {"2 15.0 2000.0 500.0 1500.0 1.0", "0 1 0"})).what,
              SoilBlockRead::Read);
    ASSERT_EQ(read(join(head, {"2,20.0,,,1500.0,1.0", "0 1 0"})).what, SoilBlockRead::Read);
    EXPECT_EQ(SURCH_TABLE.SQ[1], 20.0);
    EXPECT_EQ(SURCH_TABLE.SX[1], 2.0);
    EXPECT_EQ(SURCH_TABLE.SB[1], 0.5);
    EXPECT_EQ(SURCH_TABLE.SZ[1], 1.5);
    ASSERT_EQ(read(join(head, {"2 25.0 2000.0 /", "0 1 0"})).what, SoilBlockRead::Read);
    EXPECT_EQ(SURCH_TABLE.SQ[1], 25.0);
    EXPECT_EQ(SURCH_TABLE.SX[1], 2.0);
    EXPECT_EQ(SURCH_TABLE.SB[1], 0.5);
    EXPECT_EQ(SURCH_TABLE.SZ[1], 1.5);
    EXPECT_EQ(SURCH_TABLE.SFAC[1], 1.0);
}

// A later block that leaves out its counts (the surcharge count by a slash, the layer count by a
// leading comma) keeps those of the block before and reads as many records as before.
TEST_F(SoilBlockRecords, LeftOutCountsKeepThoseOfTheBlockBefore) {
    const Lines soil = {"3.0 1.0 1.0 0 0 1 0 0 0", "10.0 0 0 0 0 0"};
    const Lines rows = {"2 15.0 24.0 0 0 1.0", "1 0.0 100.0", "0.02 3 0 0 0 0", "0.02 4 0 0 0 0"};
    ASSERT_EQ(read(join(soil, {"1", rows[0], "1 1 0", rows[1], rows[2], rows[3]})).what,
              SoilBlockRead::Read);
    ASSERT_EQ(read(join(soil, {"/", "2 30.0 48.0 0 0 1.0", ",0,5.0", "1 10.0 50.0",
                               "0.03 5 0 0 0 0", "0.03 6 0 0 0 0"}))
                  .what,
              SoilBlockRead::Read);
    EXPECT_EQ(SURCH_TABLE.NSURCH, 1);
    EXPECT_EQ(SURCH_TABLE.SX[1], 48.0);
    EXPECT_EQ(SOIL_LAYERS.NLAYER, 1);
    EXPECT_EQ(SOIL_LAYERS.ISTATIC, 0);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 5.0);
    EXPECT_EQ(SOIL_LAYERS.ZTOP[1], 10.0);
    EXPECT_EQ(SOIL_LAYERS.BOTTOM[1].C, 6.0);
}

// Each layer type keeps only the soil values its models use; a code outside 1 to 7, above or
// below, keeps them all.
struct ClearingCase {
    std::string name;
    int type;
    LayerValues kept;  // the values entered as 1, 2, 3, 4, 5, 6 that remain
};

void PrintTo(const ClearingCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearingByType : public SoilBlockRecords,
                       public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(ClearingByType, AtTopAndBottom) {
    const ClearingCase& c = GetParam();
    const SoilBlockResult r =
        read({"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "0", "1 1 0",
              std::to_string(c.type) + " 0.0 100.0", "1 2 3 4 5 6", "1 2 3 4 5 6"});
    ASSERT_EQ(r.what, SoilBlockRead::Read);
    for (const LayerValues& v : {SOIL_LAYERS.TOP[1], SOIL_LAYERS.BOTTOM[1]}) {
        EXPECT_EQ(v.GAM, c.kept.GAM);
        EXPECT_EQ(v.C, c.kept.C);
        EXPECT_EQ(v.PHI, c.kept.PHI);
        EXPECT_EQ(v.E50, c.kept.E50);
        EXPECT_EQ(v.KPY, c.kept.KPY);
        EXPECT_EQ(v.KOPT, c.kept.KOPT);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ClearingByType,
                         ::testing::Values(ClearingCase{"soft_clay", 1, {1, 2, 0, 4, 0, 6}},
                                           ClearingCase{
                                               "stiff_clay_free_water", 2, {1, 2, 0, 4, 5, 6}},
                                           ClearingCase{"stiff_clay", 3, {1, 2, 0, 4, 0, 6}},
                                           ClearingCase{"sand", 4, {1, 0, 3, 0, 5, 6}},
                                           ClearingCase{"silt", 5, {1, 2, 3, 4, 5, 6}},
                                           ClearingCase{"rock", 6, {1, 2, 0, 0, 0, 6}},
                                           ClearingCase{"weak_rock", 7, {1, 2, 0, 4, 5, 6}},
                                           ClearingCase{"other_code", 8, {1, 2, 3, 4, 5, 6}},
                                           ClearingCase{"code_zero", 0, {1, 2, 3, 4, 5, 6}},
                                           ClearingCase{"negative_code", -2, {1, 2, 3, 4, 5, 6}}));

// A record that leaves out the layer's depths (a slash ends it) keeps those of the layer before.
TEST_F(SoilBlockRecords, LeftOutDepthsKeepThoseOfTheLayerBefore) {
    const SoilBlockResult r =
        read({"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "0", "2 1 0", "1 0.0 100.0", "1 1 0 0 0 0",
              "1 1 0 0 0 0", "1 /", "1 1 0 0 0 0", "1 1 0 0 0 0"});
    ASSERT_EQ(r.what, SoilBlockRead::Read);
    EXPECT_EQ(SOIL_LAYERS.ZTOP[2], 0.0);
    EXPECT_EQ(SOIL_LAYERS.THICK[2], 100.0);
}

// The room: 20 surcharge loads and 21 layers fit; one more is refused before it is stored and
// before any of its records is read, and the earlier block's count stays.
TEST_F(SoilBlockRecords, CountsBeyondTheRoomAreRefused) {
    Lines fits = {"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "20"};
    for (int j = 1; j <= 20; ++j) fits.push_back("1 1.0 1.0 0 1.0 1.0");
    fits.push_back("21 1 0");
    for (int k = 1; k <= 21; ++k) {
        fits.push_back("1 " + std::to_string(10 * (k - 1)) + " " + std::to_string(10 * k));
        fits.push_back("0.02 3 0 0 0 0");
        fits.push_back("0.02 3 0 0 0 0");
    }
    ASSERT_EQ(read(fits).what, SoilBlockRead::Read);
    EXPECT_EQ(SURCH_TABLE.NSURCH, 20);
    EXPECT_EQ(SOIL_LAYERS.NLAYER, 21);
    EXPECT_EQ(SOIL_LAYERS.THICK[21], 10.0);

    SoilBlockResult r = read({"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "21", "ANYTHING"});
    EXPECT_EQ(r.what, SoilBlockRead::TooManySurcharges);
    EXPECT_EQ(r.count, 21);
    EXPECT_EQ(SURCH_TABLE.NSURCH, 20);

    r = read({"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "0", "22 0 5.0", "ANYTHING"});
    EXPECT_EQ(r.what, SoilBlockRead::TooManyLayers);
    EXPECT_EQ(r.count, 22);
    EXPECT_EQ(SOIL_LAYERS.NLAYER, 21);
    EXPECT_EQ(SOIL_LAYERS.ISTATIC, 1);
}

}  // namespace
}  // namespace korvan
