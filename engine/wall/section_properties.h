// Values derived from the cross-section records as they are read: the elastic stiffness rows of
// SECEI, the bottom values of uniform sections, the equivalent diameter and the section counts.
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

// The width the soil acts on for section i, by the section's kind; empty for a kind that has
// none (the column then keeps its cleared value).
std::optional<double> equivalent_diameter(const SectionTables& t, int i);

// Counts the elastic and nonlinear sections 1..ncs, and of the nonlinear ones those of type 10
// and those of other types, into the counts of t.
void count_sections(SectionTables& t, int ncs);

}  // namespace korvan
