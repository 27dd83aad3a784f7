// The earth-pressure offset A of a generated curve: a resistance that the frame subtracts on the
// excavation side and adds on the backfill side, from the pressure PA of the work arrays at the
// depth z_pa below the top of the wall (PAINT, already per unit of the increment) over the
// spacing ratio. The pressure column is cleared by the driver, so that PA is 0 and A is 0
// whenever the strength is not negative.
#pragma once

namespace korvan {

// Soft clay and the stiff clays: max(PA/SR - 2 c b, -2 c b), 0 when at most 1.0E-10.
double clay_pressure_offset(double c, double b, double z_pa);
// Sand: max(PA/SR, 0), 0 when below 1.0E-5.
double sand_pressure_offset(double z_pa);
// Silt: max(PA/SR - 2 c sqrt(Ka) b, -2 c sqrt(Ka) b), 0 when below 1.0E-5.
double silt_pressure_offset(double c, double ka, double b, double z_pa);

}  // namespace korvan
