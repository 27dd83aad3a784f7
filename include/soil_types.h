// The soil types of the layer records: for each type code, everything the engine takes from it,
// in the p-y generator, the soil-block reader and the earth-pressure generator alike. A code is
// asked of this table and never compared with a number, so that a soil type is defined in one
// place. Codes outside the table keep their meaning: soft clay for the p-y curves, with all their
// values kept.
#pragma once

#include <iterator>

namespace korvan {

// Soil layer type codes.
enum SoilType : int {
    SOFT_CLAY = 1,
    STIFF_CLAY_FREE_WATER = 2,
    STIFF_CLAY_NO_FREE_WATER = 3,
    SAND = 4,
    SILT = 5,
    ROCK = 6,
    WEAK_ROCK = 7,
};

// The form by which the equivalent depth of a layer below the first is found: the depth at which
// a uniform deposit of the layer's soil would offer, from its surface down, the resistance of the
// layers above it.
enum class EquivalentDepthForm {
    SoftClay,            // the closed form of the soft-clay resistance, static or cyclic
    StiffClay,           // the closed form of the stiff-clay wedge resistance (no free water)
    FrictionNoCohesion,  // the sand wedge integrated in steps, then the flow resistance
    FrictionCohesion,    // the same with the cohesion of silt
};

struct SoilTypeRow {
    int code;                // the type code of the layer record (0 outside the table)
    const char* name;        // the soil as the messages name it
    const char* layer_line;  // its line in the p-y soil data section, nullptr for none
    bool cyclic_model_line;  // under cyclic loading the "CYCLIC MODEL" line follows
    bool uses_c;             // its models take the cohesion (the reader clears it otherwise)
    bool uses_phi;           // its models take the friction angle (likewise)
    bool uses_e50;           // its models take the strain at 50 % of the maximum stress
    bool uses_kpy;           // its models take the subgrade modulus
    bool drained;            // drained in the earth pressure whatever its optional coefficient
    bool rock;               // no optional coefficient; counts in the depth into the rock below
    bool slope_warning;      // a backfill slope as steep as its friction angle is warned of
    bool soft_clay_diagram;  // as the first layer: the soft-clay shape of the uniform clay diagram
    // How the equivalent depth of the layer is found, where its p-y model asks for one (the
    // models of stiff clay with free water, rock and weak rock do not).
    EquivalentDepthForm equivalent_depth_form;
    bool buoyant_below_water;  // the p-y vertical stress takes it buoyant below the water table
};

// The rows of the types, each under its name. The unit weight and the optional coefficient are
// kept for every type.
inline constexpr SoilTypeRow SOFT_CLAY_TYPE = {
    .code = SOFT_CLAY,
    .name = "SOFT CLAY",
    .layer_line = "THE SOIL IS A SOFT CLAY",
    .cyclic_model_line = true,
    .uses_c = true,
    .uses_phi = false,
    .uses_e50 = true,
    .uses_kpy = false,
    .drained = false,
    .rock = false,
    .slope_warning = false,
    .soft_clay_diagram = true,
    .equivalent_depth_form = EquivalentDepthForm::SoftClay,
    .buoyant_below_water = false,
};

inline constexpr SoilTypeRow STIFF_CLAY_FREE_WATER_TYPE = {
    .code = STIFF_CLAY_FREE_WATER,
    .name = "STIFF CLAY WITH FREE WATER",
    .layer_line = "THE SOIL IS A STIFF CLAY WITH FREE WATER      ",
    .cyclic_model_line = true,
    .uses_c = true,
    .uses_phi = false,
    .uses_e50 = true,
    .uses_kpy = true,
    .drained = false,
    .rock = false,
    .slope_warning = false,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::SoftClay,
    .buoyant_below_water = false,
};

inline constexpr SoilTypeRow STIFF_CLAY_NO_FREE_WATER_TYPE = {
    .code = STIFF_CLAY_NO_FREE_WATER,
    .name = "STIFF CLAY WITHOUT FREE WATER",
    .layer_line = "THE SOIL IS A STIFF CLAY WITHOUT FREE WATER   ",
    .cyclic_model_line = true,
    .uses_c = true,
    .uses_phi = false,
    .uses_e50 = true,
    .uses_kpy = false,
    .drained = false,
    .rock = false,
    .slope_warning = false,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::StiffClay,
    .buoyant_below_water = false,
};

inline constexpr SoilTypeRow SAND_TYPE = {
    .code = SAND,
    .name = "SAND",
    .layer_line = "THE SOIL IS A SAND",
    .cyclic_model_line = true,
    .uses_c = false,
    .uses_phi = true,
    .uses_e50 = false,
    .uses_kpy = true,
    .drained = true,
    .rock = false,
    .slope_warning = true,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::FrictionNoCohesion,
    .buoyant_below_water = true,
};

inline constexpr SoilTypeRow SILT_TYPE = {
    .code = SILT,
    .name = "SILT",
    .layer_line = "THE SOIL IS A SILT",
    .cyclic_model_line = true,
    .uses_c = true,
    .uses_phi = true,
    .uses_e50 = true,
    .uses_kpy = true,
    .drained = true,
    .rock = false,
    .slope_warning = false,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::FrictionCohesion,
    .buoyant_below_water = false,
};

inline constexpr SoilTypeRow ROCK_TYPE = {
    .code = ROCK,
    .name = "ROCK",
    .layer_line = "THE LAYER IS ROCK",
    .cyclic_model_line = false,
    .uses_c = true,
    .uses_phi = false,
    .uses_e50 = false,
    .uses_kpy = false,
    .drained = true,
    .rock = true,
    .slope_warning = false,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::SoftClay,
    .buoyant_below_water = false,
};

inline constexpr SoilTypeRow WEAK_ROCK_TYPE = {
    .code = WEAK_ROCK,
    .name = "WEAK ROCK",
    .layer_line = "THE LAYER IS WEAK ROCK",
    .cyclic_model_line = false,
    .uses_c = true,
    .uses_phi = false,
    .uses_e50 = true,
    .uses_kpy = true,
    .drained = true,
    .rock = true,
    .slope_warning = false,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::SoftClay,
    .buoyant_below_water = false,
};

// The table, in code order 1, 2, 3, ... A build may add the types of further codes after these:
// KORVAN_EXTRA_SOIL_TYPES names a file of their rows (the tests add copies of these seven so).
inline constexpr SoilTypeRow SOIL_TYPES[] = {
    SOFT_CLAY_TYPE,
    STIFF_CLAY_FREE_WATER_TYPE,
    STIFF_CLAY_NO_FREE_WATER_TYPE,
    SAND_TYPE,
    SILT_TYPE,
    ROCK_TYPE,
    WEAK_ROCK_TYPE,
#ifdef KORVAN_EXTRA_SOIL_TYPES
#include KORVAN_EXTRA_SOIL_TYPES
#endif
};

constexpr bool soil_types_in_code_order() {
    int code = 1;
    for (const SoilTypeRow& row : SOIL_TYPES) {
        if (row.code != code++) return false;
    }
    return true;
}
static_assert(soil_types_in_code_order(), "SOIL_TYPES holds the codes 1, 2, 3, ... in order");

// A code below the table (0 or negative): soft clay for the p-y curves with every value kept,
// named by no line of its own but followed by the "CYCLIC MODEL" line, undrained.
inline constexpr SoilTypeRow SOIL_TYPE_BELOW_TABLE = {
    .code = 0,
    .name = "SOFT CLAY",
    .layer_line = nullptr,
    .cyclic_model_line = true,
    .uses_c = true,
    .uses_phi = true,
    .uses_e50 = true,
    .uses_kpy = true,
    .drained = false,
    .rock = false,
    .slope_warning = false,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::SoftClay,
    .buoyant_below_water = false,
};

// A code above the table: as a code below it, but with no "CYCLIC MODEL" line, and drained.
inline constexpr SoilTypeRow SOIL_TYPE_ABOVE_TABLE = {
    .code = 0,
    .name = "SOFT CLAY",
    .layer_line = nullptr,
    .cyclic_model_line = false,
    .uses_c = true,
    .uses_phi = true,
    .uses_e50 = true,
    .uses_kpy = true,
    .drained = true,
    .rock = false,
    .slope_warning = false,
    .soft_clay_diagram = false,
    .equivalent_depth_form = EquivalentDepthForm::SoftClay,
    .buoyant_below_water = false,
};

// The row of a layer's type code, for any code.
constexpr const SoilTypeRow& soil_type(int code) {
    if (code < 1) return SOIL_TYPE_BELOW_TABLE;
    if (code > static_cast<int>(std::size(SOIL_TYPES))) return SOIL_TYPE_ABOVE_TABLE;
    return SOIL_TYPES[code - 1];
}

}  // namespace korvan
