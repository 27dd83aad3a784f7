#include "soil_curves/pygen_models.h"

#include "include/soil_types.h"
#include "soil_curves/report/rock_heading.h"
#include "soil_curves/report/sand_heading.h"
#include "soil_curves/report/silt_heading.h"
#include "soil_curves/report/soft_clay_heading.h"
#include "soil_curves/report/stiff_clay_free_water_heading.h"
#include "soil_curves/report/stiff_clay_heading.h"
#include "soil_curves/report/weak_rock_heading.h"
#include "soil_curves/rock.h"
#include "soil_curves/sand.h"
#include "soil_curves/silt.h"
#include "soil_curves/soft_clay.h"
#include "soil_curves/stiff_clay.h"
#include "soil_curves/stiff_clay_free_water.h"
#include "soil_curves/weak_rock.h"

namespace korvan {

namespace {

// Point records: j in 5 columns, then p' and y' each after a blank in scaled-exponent form
// (the soft-clay, stiff-clay and sand layout), each after two blanks in 0.ddd form (silt, weak
// rock), or with no blank between them (rock).
constexpr const char* RECORD_SCALED = "(I5,2(1X,1P,E10.3))";
constexpr const char* RECORD_PLAIN = "(I5,2(2X,E10.3))";
constexpr const char* RECORD_ROCK = "(I5,1X,1P,2E10.3)";

constexpr const char* name_of(SoilType type) {
    return soil_type(type).name;
}

const SoilModelRow ROWS[] = {
    // 1: soft clay, and every code outside 1 to 7
    {name_of(SOFT_CLAY), enter_soft_clay, SOFTCL, write_soft_clay_heading, "(1X,20X,2F20.3)",
     RECORD_SCALED, true, true, true, true},
    // 2: stiff clay with free water
    {name_of(STIFF_CLAY_FREE_WATER), nullptr, STCLFW, write_stiff_clay_free_water_heading,
     "(21X,2F20.3)", RECORD_SCALED, true, true, true, false},
    // 3: stiff clay without free water
    {name_of(STIFF_CLAY_NO_FREE_WATER), nullptr, STCLAY, write_stiff_clay_heading,
     "(1X,20X,2F20.5)", RECORD_SCALED, true, true, true, false},
    // 4: sand
    {name_of(SAND), enter_sand, SANDPY, write_sand_heading, "(21X,2F20.3)", RECORD_SCALED, true,
     true, true, false},
    // 5: silt
    {name_of(SILT), enter_silt, SILTPY, write_silt_heading, "(21X,2E20.3)", RECORD_PLAIN, true,
     true, true, false},
    // 6: rock, whose heading names the side itself and whose model applies the p-multiplier
    {name_of(ROCK), nullptr, ROCKPY, write_rock_heading, "(1X,20X,2D20.3)", RECORD_ROCK, false,
     false, false, false},
    // 7: weak rock
    {name_of(WEAK_ROCK), enter_weak_rock, WKROCK, write_weak_rock_heading, "(21X,2E20.3)",
     RECORD_PLAIN, true, true, false, false},
};

}  // namespace

const SoilModelRow& soil_model_row(int type) {
    if (type < SOFT_CLAY || type > WEAK_ROCK) return ROWS[0];
    return ROWS[type - 1];
}

}  // namespace korvan
