#include "soil_curves/pygen_models.h"

#include <iterator>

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

// Soft clay, and every code outside the table.
constexpr SoilModelRow SOFT_CLAY_ROW = {
    .code = SOFT_CLAY,
    .enter = enter_soft_clay,
    .model = SOFT_CLAY_MODEL,
    .heading = write_soft_clay_heading,
    .row_layout = "(1X,20X,2F20.3)",
    .record_layout = RECORD_SCALED,
    .side_line = true,
    .frame_multiplies_p = true,
    .multiplier_line = true,
    .small_deflection_warning = true,
};

// Stiff clay with free water.
constexpr SoilModelRow STIFF_CLAY_FREE_WATER_ROW = {
    .code = STIFF_CLAY_FREE_WATER,
    .enter = nullptr,
    .model = STIFF_CLAY_FREE_WATER_MODEL,
    .heading = write_stiff_clay_free_water_heading,
    .row_layout = "(21X,2F20.3)",
    .record_layout = RECORD_SCALED,
    .side_line = true,
    .frame_multiplies_p = true,
    .multiplier_line = true,
    .small_deflection_warning = false,
};

// Stiff clay without free water.
constexpr SoilModelRow STIFF_CLAY_ROW = {
    .code = STIFF_CLAY_NO_FREE_WATER,
    .enter = nullptr,
    .model = STIFF_CLAY_MODEL,
    .heading = write_stiff_clay_heading,
    .row_layout = "(1X,20X,2F20.5)",
    .record_layout = RECORD_SCALED,
    .side_line = true,
    .frame_multiplies_p = true,
    .multiplier_line = true,
    .small_deflection_warning = false,
};

// Sand.
constexpr SoilModelRow SAND_ROW = {
    .code = SAND,
    .enter = enter_sand,
    .model = SAND_MODEL,
    .heading = write_sand_heading,
    .row_layout = "(21X,2F20.3)",
    .record_layout = RECORD_SCALED,
    .side_line = true,
    .frame_multiplies_p = true,
    .multiplier_line = true,
    .small_deflection_warning = false,
};

// Silt.
constexpr SoilModelRow SILT_ROW = {
    .code = SILT,
    .enter = enter_silt,
    .model = SILT_MODEL,
    .heading = write_silt_heading,
    .row_layout = "(21X,2E20.3)",
    .record_layout = RECORD_PLAIN,
    .side_line = true,
    .frame_multiplies_p = true,
    .multiplier_line = true,
    .small_deflection_warning = false,
};

// Rock, whose heading names the side itself and whose model applies the p-multiplier.
constexpr SoilModelRow ROCK_ROW = {
    .code = ROCK,
    .enter = nullptr,
    .model = ROCK_MODEL,
    .heading = write_rock_heading,
    .row_layout = "(1X,20X,2D20.3)",
    .record_layout = RECORD_ROCK,
    .side_line = false,
    .frame_multiplies_p = false,
    .multiplier_line = false,
    .small_deflection_warning = false,
};

// Weak rock.
constexpr SoilModelRow WEAK_ROCK_ROW = {
    .code = WEAK_ROCK,
    .enter = enter_weak_rock,
    .model = WEAK_ROCK_MODEL,
    .heading = write_weak_rock_heading,
    .row_layout = "(21X,2E20.3)",
    .record_layout = RECORD_PLAIN,
    .side_line = true,
    .frame_multiplies_p = true,
    .multiplier_line = false,
    .small_deflection_warning = false,
};

// The rows in type code order, 1 to 7. A build may register the models of further codes after
// these, each code with its row in the table of soil types: KORVAN_EXTRA_SOIL_MODEL_ROWS names a
// file of their rows (the tests register copies of these seven so).
constexpr SoilModelRow ROWS[] = {
    SOFT_CLAY_ROW, STIFF_CLAY_FREE_WATER_ROW, STIFF_CLAY_ROW, SAND_ROW, SILT_ROW, ROCK_ROW,
    WEAK_ROCK_ROW,
#ifdef KORVAN_EXTRA_SOIL_MODEL_ROWS
#include KORVAN_EXTRA_SOIL_MODEL_ROWS
#endif
};
constexpr bool rows_follow_the_soil_types() {
    if (std::size(ROWS) != std::size(SOIL_TYPES)) return false;
    for (std::size_t i = 0; i < std::size(ROWS); ++i) {
        if (ROWS[i].code != SOIL_TYPES[i].code) return false;
    }
    return true;
}
static_assert(rows_follow_the_soil_types(), "a model for every type of the table, in its order");

}  // namespace

const SoilModelRow& soil_model_row(int type) {
    if (type < 1 || type > static_cast<int>(std::size(ROWS))) return SOFT_CLAY_ROW;
    return ROWS[type - 1];
}

}  // namespace korvan
