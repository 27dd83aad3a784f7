// The interface of a soil model of the p-y generator.
//
// A soil model computes the p-y curve of one station of its layer on one side of the wall: 17
// deflections y_1..y_17 (ascending) with their resistances p_1..p_17 per unit length, the
// earth-pressure offset A, the station values that its report heading prints, and the ultimate
// resistance that the layer's sum takes for the equivalent depth of the layers below. It reads
// the layer's soil values through the profile lookups (profile_lookups.h) and the shared values
// of the generation (include/py_generation.h); it writes no file. A model is two functions: one
// that takes the station's soil values on the excavation side (TakeSoilValues), and the curve
// itself (FormCurve), which gets those values for both sides; with where it takes the
// equivalent depth and how its layer's resistance adds up they make its SoilModel.
//
// What every model shares is done around it (station_curve.h): the soil values taken on the
// excavation side and kept for the backfill side, those that the equivalent depth reads, the
// layer's resistance sum PU_INTEGRAL (cleared at the layer's first station and summed over its
// stations on the excavation side by the model's rule), and the layer's equivalent depth (EQDEPTH)
// at its first station once the soil values are taken. The frame (pygen_frame.h) asks for the curve
// of each station of the layer from the first to the last, the excavation side first and then the
// backfill side, and writes the report rows and the curve-file records from what it gets, with the
// p- and y-multipliers applied and the offset subtracted on the excavation side and added on the
// backfill side. A depth beyond a soil profile that a lookup meets is noted in PROFILE_STOP
// (include/py_profile_stop.h); the frame ends the process on it once the curve is formed, so a
// model goes on with the value the lookup gave. A model that sets shared values on entry to its
// layer does so in a LayerEntry, which the frame calls before the layer's stations. Soil values
// for which a model's formulas would divide by zero or take the root of a negative number are
// refused (CurveRefusal); the frame then ends the run with a message naming the layer, the
// station and the value.
//
// Adding a model: its two functions and its SoilModel (and a LayerEntry where it needs one), a
// heading writer of type StationHeading under report/, their row in the dispatch table
// (pygen_models.cpp), and the row of its type code in the table of soil types (include/). Only
// a model whose equivalent depth takes a form of its own, or whose resistance adds up by a rule
// of its own, adds the form to EQDEPTH (equivalent_depth.h) or the rule to ResistanceSum.
#pragma once

namespace korvan {

enum class CurveSide : int {
    Excavation = 1,  // the side in front of the wall, from the excavation level down
    Backfill = 2,    // the retained side, from the top of input soil layer 1 down
};

constexpr int CURVE_POINTS = 17;

// Where the frame asks for a curve. Depths are in the problem's length unit.
struct StationPlace {
    int k = 0;           // p-y layer
    int s = 0;           // station (PY_STATIONS)
    bool first = false;  // s is the first station of the layer
    CurveSide side = CurveSide::Excavation;
    double z_st = 0.0;        // station depth below the excavation level
    double z_previous = 0.0;  // depth of station s - 1 (0 for station 1)
    double D = 0.0;           // the side's depth: z_st, or z_st + XEXC - ZTOP1 on the backfill side
    double z0 = 0.0;          // depth below the side's ground surface: D - EXC_SURFACE
    double z_m = 0.0;         // depth below the top of the wall at which the multipliers act
    double z_pa = 0.0;        // depth below the top of the wall of the earth-pressure offset
};

// The values that the station heading of a model prints; each model sets those of its heading.
struct StationValues {
    double depth = 0.0;     // the depth the heading shows, in the length unit (the writer converts)
    double b = 0.0;         // width
    double c = 0.0;         // strength (su for rock, qu for weak rock)
    double ca = 0.0;        // average strength
    double gamma = 0.0;     // mean effective unit weight
    double e50 = 0.0;       // strain at half the strength (krm for weak rock)
    double kpy = 0.0;       // subgrade modulus (the rock mass modulus for weak rock)
    double phi = 0.0;       // friction angle, radians
    double rqd = 0.0;       // rock quality designation, per cent
    double a_factor = 0.0;  // depth factors of the sand and silt curves
    double b_factor = 0.0;
    double ps = 0.0;  // resistances the sand and silt headings show
    double pst = 0.0;
    double psd = 0.0;
    double pc = 0.0;
    bool continuous = false;  // the heading of a continuous wall
};

// Soil values of a station for which a model can give no curve, because one of its formulas
// would divide by zero or take the root of a negative number: the frame ends the run with a
// message that names the layer, the station and "quantity = value need bound". There is no
// refusal while quantity is null.
struct CurveRefusal {
    const char* quantity = nullptr;
    double value = 0.0;
    const char* need = "";
    double bound = 0.0;
};

// The curve of one station and side. The model gets it with the station's soil values in
// `values` (with the printed depth z0) and fills in the rest.
struct StationCurve {
    double y[CURVE_POINTS + 1] = {};  // 1-based
    double p[CURVE_POINTS + 1] = {};
    double offset = 0.0;   // A, the earth-pressure offset (0 for the rock models)
    double modulus = 0.0;  // the initial modulus that the small-deflection warning names
    StationValues values;
    // The station's ultimate resistance as the layer's sum takes it (ResistanceSum), and the
    // share of the mean of two stations' resistances that the sum keeps.
    double resistance = 0.0;
    double resistance_share = 1.0;
    CurveRefusal refusal;  // set when the curve cannot be formed; the points are then not used
};

// What is kept from one station to the next within one layer. It is cleared before the layer's
// first station.
struct LayerWork {
    StationValues soil;        // soil values taken on the excavation side, kept for the backfill
    double previous_pu = 0.0;  // excavation-side resistance of the previous station, for the sum
    double running_sum = 0.0;  // a sum over the layer's stations so far, for the soil values
    double previous_c = 0.0;   // strength of the previous station
};

// Takes the soil values of a station on the excavation side into work.soil (the backfill side
// keeps them), and into STATION_SOIL the values of its own that the equivalent depth reads (the
// width, strength, unit weight and depth are stored there from work.soil); names the values it
// refuses, if any.
using TakeSoilValues = CurveRefusal (*)(const StationPlace& at, LayerWork& work);

// Forms the curve of a station on a side from the soil values in out.values.
using FormCurve = void (*)(const StationPlace& at, StationCurve& out);

// How the layer's excavation-side resistance r (StationCurve::resistance) adds up over its
// stations into PU_INTEGRAL, with dz the distance from the station before.
enum class ResistanceSum : int {
    // The layer offers the layers below nothing.
    None,
    // r dz at every station but the first.
    Rectangles,
    // The mean of r and the r of the station before, times the share, times dz.
    Trapezoids,
    // The trapezoids, and at the layer's last station r down to the layer's bottom.
    TrapezoidsToLayerBottom,
};

// At which layers the equivalent depth of the layer's top is found, at its first station.
enum class EquivalentDepthUse : int {
    None,                 // the model measures its depths from the ground surface
    LayersBelowTheFirst,  // layer 1 starts at the surface
    EveryLayer,           // layer 1 too, where it is 0
};

// A soil model: its two functions, where it takes the equivalent depth and how its layer's
// resistance adds up. Each model's header states its own.
struct SoilModel {
    TakeSoilValues take;
    FormCurve curve;
    EquivalentDepthUse equivalent_depth_use;
    ResistanceSum resistance_sum;
};

// What a model sets in shared storage on entry to layer k, before its stations (also for a layer
// whose last station precedes its first, which gets no curve).
using LayerEntry = void (*)(int k);

// Writes the model's heading of one station and side to the report: the column titles, the
// units, the station values and the Y and P column titles (after the frame's side line).
using StationHeading = void (*)(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan
