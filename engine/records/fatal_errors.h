// The text of a fatal input/output error message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvan {

// What failed, by error number (24 end of file, 30 open, 38 write, 39 read, 59 syntax,
// 64 conversion).
std::string_view what_failed(int number);

// How much of an input value a message quotes.
constexpr std::size_t SHOWN_VALUE_ROOM = 40;

// A text as a message shows it: every control character (below 32, and 127) as \xHH, so that
// none reaches the terminal raw.
std::string shown_text(std::string_view text);

// An input value quoted for a message: its first SHOWN_VALUE_ROOM characters shown, between the
// quote characters; a longer value is marked with "..." and its length, as
// '1234567890123456789012345678901234567890...' (1000000 characters).
std::string quoted_value(std::string_view value, char quote = '\'');

// The whole message: number, what failed, the channel and its file, for reads the record, and
// the detail when there is one. The file name is shown with its control characters escaped. `ch`
// below 0 names no channel; `record` below 0 gives none.
std::string fatal_message(int number, int ch, std::string_view file, long record,
                          std::string_view detail);

}  // namespace korvan
