// A report line of the earth-pressure generator that ends in a depth and its label.
#pragma once

#include <string_view>

namespace korvan {

// The line of `layout` (a real and a three-character label): the depth in feet with the depth
// label in English units, else in the input length unit with the length label.
void write_depth_line(int ch, std::string_view layout, double depth);
// The same with two depths, each followed by its label.
void write_depth_line(int ch, std::string_view layout, double first, double second);

}  // namespace korvan
