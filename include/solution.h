// Working arrays of the beam-column solution, indexed by slot like STATION_DATA.
#pragma once

#include "include/stations.h"

namespace korvan {

// Loads and springs of the current iteration (Q and S plus the linearised soil springs) and the
// soil reaction per unit length at the current deflection.
struct WorkLoads {
    double QP[SLOT_ROOM] = {};  // Q'
    double SP[SLOT_ROOM] = {};  // S'
    double PR[SLOT_ROOM] = {};  // p
};
inline WorkLoads WORK_LOADS;

// Coefficients of the five-term recursion.
struct RecursionCoeffs {
    double A[SLOT_ROOM] = {};
    double B[SLOT_ROOM] = {};
    double C[SLOT_ROOM] = {};
};
inline RecursionCoeffs RECURSION_COEFFS;

// Current deflections W and those of the three previous iterations. W keeps its values from one
// problem to the next: the initial stiffness pass of a nonlinear section reads it.
struct DeflHistory {
    double W[SLOT_ROOM] = {};
    double W1[SLOT_ROOM] = {};
    double W2[SLOT_ROOM] = {};
    double W3[SLOT_ROOM] = {};
};
inline DeflHistory DEFL_HISTORY;

// The deflections at which the springs of the last solve were formed, for the soil reaction of
// the results.
struct SpringDeflections {
    double W[SLOT_ROOM] = {};
};
inline SpringDeflections SPRING_DEFLECTIONS;

// What the solution hands on to the results: the iteration count, the number of stations whose
// deflection exceeds YMAX and the number whose change exceeds TOL at the last iteration.
struct SolutionOutcome {
    int NITER = 0;
    int NEXCEED = 0;
    int NCHANGE = 0;
};
inline SolutionOutcome SOLUTION_OUTCOME;

// The solution warning that replaces the result tables of a problem: the deflection above the
// allowable one at some stations, or no closure within the iteration limit.
enum class SolutionWarning { None, DeflectionExceeded, NotClosed };

// A value that the solution takes and that is not a finite number, as the solution found it
// before its first solve or after a stiffness pass: the increment length (cubed, as the
// elimination takes it), a station value of STATION_DATA, or a point of a p-y curve.
enum class NonFiniteKind { None, Increment, StationValue, CurvePoint };
struct NonFiniteValue {
    NonFiniteKind kind = NonFiniteKind::None;
    const char* what = "";  // the quantity, as the report names it
    int station = 0;        // the station of a station value or of a curve
    int curve = 0;          // the curve of a curve point
    int point = 0;          // the point of a curve point
    double value = 0.0;
};

// One row of the monitoring of the iteration: the iteration, the number of stations whose
// deflection changed by more than the tolerance, the largest change, and the deflections of
// stations 0 to 3.
struct MonitorRow {
    int ITER = 0;
    int NCHANGE = 0;
    double MAXCHANGE = 0.0;
    double DEFL[4] = {};
};

// Where the iteration hands every monitoring row as it is made: the monitor file in a run, a
// list in a test. Taking a row must not allocate once the first rows have been taken, as the
// iteration allocates nothing.
class MonitorSink {
  public:
    virtual ~MonitorSink() = default;
    virtual void take(const MonitorRow& row) = 0;
};

}  // namespace korvan
