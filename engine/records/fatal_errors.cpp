// The fatal end of a run on an input/output error, and the numbered stop.
#include "engine/records/fatal_errors.h"

#include <cstdio>
#include <string>

#include "engine/records/channel_table.h"
#include "engine/records/process_end.h"
#include "engine/records/text_records.h"

namespace korvan {

// The view returned points at a string literal, so it stays valid for the whole run. A number
// outside the six cases gets a general wording, so a message can be built for any number.
std::string_view what_failed(int number) {
    switch (number) {
        case ERR_END_OF_FILE:
            return "end of file during a read";
        case ERR_OPEN:
            return "a file could not be opened or created";
        case ERR_WRITE:
            return "a write failed";
        case ERR_READ:
            return "a read failed";
        case ERR_SYNTAX:
            return "a free-format value has the wrong form";
        case ERR_CONVERSION:
            return "an input value cannot be converted to its item";
        default:
            return "an input/output operation failed";
    }
}

std::string shown_text(std::string_view text) {
    std::string s;
    for (const char k : text) {
        // Where char is signed, a byte such as 0xc3 would be negative, pass the test below 0x20
        // and index the digits out of range; as unsigned it is 195 and is kept as it is.
        const auto u = static_cast<unsigned char>(k);
        if (u < 0x20 || u == 0x7f) {
            constexpr const char* hex = "0123456789abcdef";
            s += "\\x";
            s.push_back(hex[u >> 4]);
            s.push_back(hex[u & 0xf]);
        } else {
            s.push_back(k);
        }
    }
    return s;
}

std::string quoted_value(std::string_view value, char quote) {
    // The cut is decided on the raw length, before escaping: 41 control characters give 40 escapes
    // of four characters each, then the dots and the count 41.
    const bool cut = value.size() > SHOWN_VALUE_ROOM;
    std::string s(1, quote);
    s += shown_text(value.substr(0, SHOWN_VALUE_ROOM));
    if (cut) s += "...";
    s.push_back(quote);
    if (cut) s += " (" + std::to_string(value.size()) + " characters)";
    return s;
}

std::string fatal_message(int number, int ch, std::string_view file, long record,
                          std::string_view detail) {
    std::string m = "korvan: error " + std::to_string(number) + ": ";
    m += what_failed(number);
    // Tested before the channel number, so that the stream is named without a number or a file.
    if (ch == CH_STDERR) {
        m += " on the standard error stream";
    } else if (ch > 0) {
        m += " on channel " + std::to_string(ch) + ", file '";
        m += shown_text(file);
        m += "'";
    }
    if (record >= 0) {
        // At an end of file the count is of records already read, so the failure lies after it;
        // for the other errors it is the record at fault.
        m += number == ERR_END_OF_FILE ? ", after record " : ", record ";
        m += std::to_string(record);
    }
    if (!detail.empty()) {
        m += ": ";
        m += detail;
    }
    return m;
}

namespace {

bool is_read_error(int number) {
    return number == ERR_END_OF_FILE || number == ERR_READ || number == ERR_SYNTAX ||
           number == ERR_CONVERSION;
}

// Ends a line that a write left open on the standard error stream, so that the message starts
// a line of its own.
void end_open_error_line() {
    Channel* c = find_channel(CH_STDERR);
    if (c->out.open()) {
        c->out.end();
        hand_over_all(CH_STDERR, *c);
    }
}

}  // namespace

[[noreturn]] void fatal_io(int number, int ch, std::string_view detail) {
    // The flag is set before anything else is done, so a failure while reporting or closing that
    // comes back here goes straight to the end of the process, with its own number and no second
    // message.
    if (!ending_process()) {
        ending_process() = true;
        end_open_error_line();
        const Channel* c = find_channel(ch);
        const std::string file = c != nullptr ? c->name : std::string();
        const long record = c != nullptr && c->mode == ChannelMode::Input && is_read_error(number)
                                ? c->records
                                : -1;
        const std::string m = fatal_message(number, ch, file, record, detail) + "\r\n";
        std::fputs(m.c_str(), stderr);
        // Closing follows the message, so a close that fails cannot keep the first error from
        // being reported.
        close_all_channels();
    }
    end_process(number);
}

[[noreturn]] void stop_run(int number) {
    if (number != 0) std::fprintf(stderr, "korvan: STOP %d\r\n", number);
    // Set before the closing: an error raised by it then ends the process through the short way of
    // fatal_io, with that error's number instead of the stop's.
    ending_process() = true;
    close_all_channels();
    end_process(number);
}

}  // namespace korvan
