// Values derived from the cross-section records as they are read: the elastic stiffness rows of
// SECEI, the bottom values of uniform sections, the equivalent diameter, the section counts and
// the check of the cross sections that the wall sections name.
#pragma once

#include <optional>

#include "include/sections.h"

namespace korvan {

// SI moments of inertia are entered in mm**4; the model works in m**4. The divisor is 10**12 as a
// single-precision value widened to double, 999999995904.0.
double si_inertia_divisor();
// A moment of inertia as entered, in the units of the stiffness table.
double model_inertia(double entered, int iunits);

// Elastic section i, after record C4: IT = IB from column 12, ET = EB from column 17.
void set_elastic_top(const SectionTables& t, SectionEI& ei, int i, int iunits);
// Tapered elastic section i, after record C6: IB from column 30, EB from column 35.
void set_tapered_bottom(const SectionTables& t, SectionEI& ei, int i, int iunits);
// Uniform elastic section: the bottom columns 19..36 and 39 repeat the top columns 1..18 and 38.
void copy_uniform_bottom(SectionTables& t, int i);
// Nonlinear section, after record N0: the bottom repeats the top values that N0 supplies.
void copy_nonlinear_bottom(SectionTables& t, int i);

// The clearing before a problem's cross sections are read: the geometry and property columns,
// the nonlinear values 1..38, the bars, the strands and the first value list of sections 1..ncs.
void clear_cross_sections(SectionTables& t, int ncs);

// What the records of cross section i give beyond themselves, once they are read (for a
// nonlinear section also when a count beyond the room stopped the reading after N0): an elastic
// section's row of SECEI, and the bottom columns of a uniform elastic or a nonlinear section.
void derive_cross_section(SectionTables& t, SectionEI& ei, int i, int iunits);

// The width the soil acts on for section i, by the section's kind; empty for a kind that has
// none (the column then keeps its cleared value).
std::optional<double> equivalent_diameter(const SectionTables& t, int i);

// Sets EQDIAM of section i to its equivalent diameter, when its kind has one.
void set_equivalent_diameter(SectionTables& t, int i);

// Counts the elastic and nonlinear sections 1..ncs, and of the nonlinear ones those of type 10
// and those of other types, into the counts of t.
void count_sections(SectionTables& t, int ncs);

// A wall section whose cross section the station table cannot read: a number outside the
// tables, or an elastic section (or one never read, which counts as elastic) without a row of
// SECEI. Wall section c (0 when every section is sound) names cross section isec.
struct WallSectionFault {
    enum Kind { None, NotInTables, NoStiffnessRow } kind = None;
    int c = 0;
    int isec = 0;
};
WallSectionFault check_wall_section_numbers(const WallSections& ws, int nsect,
                                            const SectionTables& t);

}  // namespace korvan
