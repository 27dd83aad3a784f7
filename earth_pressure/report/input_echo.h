// The echo of a generated earth-pressure problem's input: "WALL INFORMATION" (the soil record's
// widths, water tables, slopes and factor), "SURCHARGE INFORMATION" (the uniform surface pressure
// and every tabulated surcharge) and "SOIL INFORMATION" (the sub-layers of the split).
#pragma once

namespace korvan {

void write_wall_information(int ch);
// The section heading and the uniform surface pressure.
void write_surcharge_heading(int ch);
// Tabulated surcharge j, for the types 1 (point), 2 (line) and 3 (strip); other types are not
// echoed.
void write_surcharge_row(int ch, int j);
// The section heading, and for English and SI units the column heading and the sub-layer rows.
void write_soil_information(int ch);

}  // namespace korvan
