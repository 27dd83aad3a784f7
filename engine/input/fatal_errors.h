// The text of a fatal input/output error message.
#pragma once

#include <string>
#include <string_view>

namespace korvan {

// What failed, by error number (24 end of file, 30 open, 38 write, 39 read, 59 syntax,
// 64 conversion).
std::string_view what_failed(int number);

// The whole message: number, what failed, the channel and its file, for reads the record, and
// the detail when there is one. `ch` below 0 names no channel; `record` below 0 gives none.
std::string fatal_message(int number, int ch, std::string_view file, long record,
                          std::string_view detail);

}  // namespace korvan
