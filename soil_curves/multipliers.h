// The p- and y-multipliers of the generated curves for closely spaced wall elements: from the
// rule on the spacing ratio r = WA/WP of the soil record and from the factor table PMULT_TABLE,
// both functions of the depth z below the top of the wall at which a curve acts.
#pragma once

namespace korvan {

// The spacing rule times the p-factor of the table. Without a table (row count 0) the rule
// alone; with a table, the rule only when IPMFORM = 1. The rule gives 1 above the excavation
// level (z < XEXC), for r below 1.1 (a continuous wall) and for r of 3.75 and more, otherwise
// 0.64 r^0.34; each time it is evaluated it stores r in SPACING_RATIO.
double PMULT(const double& z);

// The y-factor of the table (1 without a table).
double YMULT(const double& z);

}  // namespace korvan
