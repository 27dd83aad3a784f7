/*
 * Writes the report sections that come before the curves, and two messages for input that ends a
 * generation. The soil data section runs from the title through the layers to the unit weights and
 * the strength parameters, reading global tables that must be filled beforehand. These tables are
 * indexed from 1, and their depths pass through shown_depth so that the layers and both
 * distributions share one reference level. Nothing here changes the tables or stops the program.
 */
#include "soil_curves/report/soil_data_report.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// A depth of the profile tables as the section shows it: below the top of the wall, in feet in
// English units.
double shown_depth(double z) {
    // The tables measure depth from a level HFREE below the top of the wall, so HFREE is added
    // before the unit conversion: z = 60 in with HFREE = 120 in gives 180 in, shown as 15 ft.
    const double below_top = z + SOIL_LAYERS.HFREE;
    return CONTROL.IUNITS == 1 ? below_top / 12.0 : below_top;
}

void write_title(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*        SOIL LAYERS AND STRENGTH DATA           *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
}

void write_layers(int ch) {
    const PyLayers& l = PY_LAYERS;
    write_fmt(ch, "()");
    write_fmt(ch, "(9X,'X AT THE SURFACE OF EXCAVATION SIDE     = ',F10.2,A3)",
              {shown_depth(l.PY_LAYER_TOP[1]), UNIT_LABELS.UDEPTH1.first(3)});
    write_fmt(ch, "()");
    write_fmt(ch, "(9X,I1,' LAYER(S) OF SOIL')", {l.NPYL});
    for (int k = 1; k <= l.NPYL; ++k) {
        const SoilTypeRow& type = soil_type(l.PY_LAYER_TYPES[k]);
        write_fmt(ch, "()");
        write_fmt(ch, "(9X,'LAYER',I3)", {k});
        // A type without a text of its own has a null layer_line and gets no soil line; the cyclic
        // line below is decided separately and can still appear.
        if (type.layer_line != nullptr) write_fmt(ch, "(9X,A)", {type.layer_line});
        if (type.cyclic_model_line && SOIL_LAYERS.ISTATIC == 0) {
            write_fmt(ch, "(9X,'              CYCLIC MODEL')");
        }
    }
}

// Two empty lines, the title of a distribution (a layout), its point count and an empty line.
void write_distribution_title(int ch, const char* title, int points) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // The title is itself a layout, so it must bring its own parentheses and quotes.
    write_fmt(ch, title);
    write_fmt(ch, "(27X,I2,' POINTS')", {points});
    write_fmt(ch, "()");
}

void write_unit_weights(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    const GammaCurve& g = GAMMA_CURVE;
    write_distribution_title(ch, "(9X,'DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH')", g.NGAM);
    write_fmt(ch, "(16X,'X,',A2,3X,'WEIGHT,',A3,A1,A2,A2,A1)",
              {u.UDEPTH2.first(2), u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE});
    for (int j = 1; j <= g.NGAM; ++j) {
        write_fmt(ch, "(5X,F15.4,1P,E15.4)", {shown_depth(g.X[j]), g.GAM[j]});
    }
}

void write_strength(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    const StrengthCurve& sc = STRENGTH_CURVE;
    write_distribution_title(ch, "(9X,'DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH')", sc.NSTR);
    write_fmt(ch,
              "(16X,'X,',A2,5X,'C,',A3,A1,A2,A2,A1,6X,'PHI,DEGREE ',6X,'E50',6X,'KPY,',A3,A1,A2,"
              "A2,A1,2X)",
              {u.UDEPTH2.first(2), u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTWO, u.UFRC3, u.USLASH,
               u.ULEN2, u.UPOW, u.UTHREE});
    // Points come in pairs, two for each layer in layer order, and the integer division below
    // relies on it: points 1 and 2 give layer 1, points 3 and 4 give layer 2.
    for (int j = 1; j <= sc.NSTR; ++j) {
        const StrengthPoint& pt = sc.POINT[j];
        // Both points of a layer show the modulus at the top of its input layer.
        const double kpy = PY_LAYERS.PY_LAYER_KPY[(j + 1) / 2];
        // PHI is stored in radians and shown in degrees. The 0P before its field is needed because
        // the 1P of the strength would otherwise still hold and show 30 degrees as 300.
        write_fmt(ch, "(5X,F15.2,2X,1P,E13.4,2X,0P,F13.3,1P,E15.4,2X,1P,E13.4)",
                  {shown_depth(pt.X), pt.C, pt.PHI * 180.0 / PI_SINGLE, pt.E50, kpy});
    }
}

}  // namespace

void write_soil_data_section(int ch) {
    write_title(ch);
    write_layers(ch);
    write_unit_weights(ch);
    write_strength(ch);
}

void write_multiplier_echo(int ch) {
    const PmultTable& t = PMULT_TABLE;
    write_fmt(ch, "()");
    write_fmt(ch, "(9X,'REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS')");
    write_fmt(ch, "(7X,'                                 ')");
    write_fmt(ch, "(7X,'      DEPTH     P-FACTOR     Y-FACTOR        ')");
    write_fmt(ch, "()");
    // The row count is capped at MAX_PMULT_ROWS to bound the reads of the table; a count of zero
    // or less skips the loop and leaves only the headings.
    const int rows = t.NPMULT_ECHO < MAX_PMULT_ROWS ? t.NPMULT_ECHO : MAX_PMULT_ROWS;
    for (int i = 1; i <= rows; ++i) {
        // Unlike the profile depths, PMX is printed as stored, without HFREE or a conversion to
        // feet.
        write_fmt(ch, "(12X,F7.2,4X,F6.2,6X,F6.2)", {t.PMX[i], t.PMF[i], t.YMF[i]});
    }
}

void write_curves_data_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(8X,'P-Y CURVES DATA')");
    write_fmt(ch, "()");
}

// taken is the number of layers the profile asked for, printed beside the limit
// MAX_PROFILE_LAYERS. The text says ERROR STOP, but the function returns and the caller has to end
// the run.
void write_profile_beyond_room(int ch, int taken) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     ERROR STOP -- NUMBER OF SOIL LAYERS BELOW THE FREE HEIGHT ',I3,"
              "' ABOVE ',I2)",
              {taken, MAX_PROFILE_LAYERS});
}

void write_width_not_positive(int ch, double wp) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(
        ch, "('     ERROR STOP -- WIDTH OF WALL FOR SOIL RESISTANCE ',1P,E10.3,' IS NOT ABOVE 0')",
        {wp});
}

}  // namespace korvan
