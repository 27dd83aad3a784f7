// The interface of a soil model of the p-y generator.
//
// A soil model computes the p-y curve of one station of its layer on one side of the wall: 17
// deflections y_1..y_17 (ascending) with their resistances p_1..p_17 per unit length, the
// earth-pressure offset A, and the station values that its report heading prints. It reads the
// layer's soil values through the profile lookups (profile_lookups.h) and the shared values of
// the generation (include/py_generation.h); it writes no file. The frame (pygen_frame.h) calls
// it for each station of the layer from the first to the last, the excavation side first and
// then the backfill side, and writes the report rows and the curve-file records from what it
// returns, with the p- and y-multipliers applied and the offset subtracted on the excavation
// side and added on the backfill side. A depth beyond a soil profile that a lookup meets is
// noted in PROFILE_STOP (include/py_profile_stop.h); the frame ends the process on it once the
// model returns, so a model goes on with the value the lookup gave. A model that sets shared
// values on entry to its layer does so in a LayerEntry, which the frame calls before the layer's
// stations. Soil values for which a model's formulas would divide by zero or take the root of a
// negative number are refused in the curve it returns (CurveRefusal); the frame then ends the run
// with a message naming the layer, the station and the value.
//
// Adding a model: a function of type SoilModel (and a LayerEntry where it needs one), a heading
// writer of type StationHeading under report/, and their row in the dispatch table
// (pygen_models.cpp).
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

// What a model gives back for one station and side.
struct StationCurve {
    double y[CURVE_POINTS + 1] = {};  // 1-based
    double p[CURVE_POINTS + 1] = {};
    double offset = 0.0;   // A, the earth-pressure offset (0 for the rock models)
    double modulus = 0.0;  // the initial modulus that the small-deflection warning names
    StationValues values;
    CurveRefusal refusal;  // set when the curve cannot be formed; the points are then not used
};

// What a model keeps from one call to the next within one layer. The frame clears it before the
// layer's first station.
struct LayerWork {
    StationValues soil;        // soil values taken on the excavation side, kept for the backfill
    double previous_pu = 0.0;  // excavation-side ultimate resistance of the previous station
    double running_sum = 0.0;  // a sum over the layer's stations so far
    double previous_c = 0.0;   // strength of the previous station
};

using SoilModel = StationCurve (*)(const StationPlace& at, LayerWork& work);

// What a model sets in shared storage on entry to layer k, before its stations (also for a layer
// whose last station precedes its first, which gets no curve).
using LayerEntry = void (*)(int k);

// Writes the model's heading of one station and side to the report: the column titles, the
// units, the station values and the Y and P column titles (after the frame's side line).
using StationHeading = void (*)(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan
