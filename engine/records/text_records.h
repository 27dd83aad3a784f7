// Text records: the three conventions through which every file of the engine is read and
// written.
//
//   free-format read    read_list(INPUT, NINCR, HINCR, YMAX);
//   fixed-layout write  write_fmt(REPORT, "(6X,'NUMBER OF INCREMENTS = ',I10)", {NINCR});
//   free-format write   write_list(PLOT, {code, rows, units});
//   one text field      read_text(INPUT, TITLE, 70);
//
// Files are known by channel numbers (below; the channel table is in channel_table.h). Every output
// record ends in CR LF; an input record may end in CR LF or in LF alone. A fatal input/output error
// ends the host process with the error number as exit status (fatal_io).
//
// Layout notation of write_fmt, as in the report's format statements:
//   nX            n blanks            /     end the record (n slashes: n-1 empty records)
//   'text'        a literal ('' inside stands for one apostrophe)
//   Aw, A         text                Iw, Iw.m  integer
//   Fw.d          fixed point         Ew.d, Dw.d  exponent form
//   kP            scale factor for the E and D items that follow
//   Lw            logical             n( ... )  a group repeated n times
//   $             stay on the line: the record is left open for the next write
// Blanks outside literals are ignored; items are separated by commas.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "include/fixed_text.h"

namespace korvan {

// Channel numbers of the run's files.
enum : int {
    CH_STDERR = 0,    // standard error stream
    CH_RUNFILE = 2,   // "NAMES.dat", later the pressure exchange file while it is written
    CH_PLOT = 3,      // PLOT_FILE
    CH_MONITOR = 4,   // MONITOR_FILE
    CH_INPUT = 5,     // input data file
    CH_REPORT = 6,    // report
    CH_EXCHANGE = 8,  // an exchange file while it is read back
    CH_PYFILE = 9,    // PY_CURVE_FILE while it is written
};

// ---------------------------------------------------------------------------------------------
// Opening and closing

// Opens a file for reading on a channel; a file that does not exist is created empty.
// A file that cannot be opened is fatal error 30.
void open_input(int ch, std::string_view name);
// Opens a file for writing on a channel; an existing file is replaced. Error 30 when it fails.
void open_output(int ch, std::string_view name);
// Closes a channel (an open record is ended first); closing a channel that is not open does
// nothing.
void close_channel(int ch);
bool channel_open(int ch);
// Closes every open channel, as a fatal end of the run does.
void close_all_channels();
// The name a channel was opened with (empty when it is not open).
std::string channel_file(int ch);
// Hands the records ended on an output channel to its file now, in one write, instead of once
// they fill a block: a file that is followed while the run goes shows them as they come.
void send_records(int ch);

// ---------------------------------------------------------------------------------------------
// Free-format read

// A value that a reader takes aside before it stores it in its place: a count that is stored
// only once its table is found to hold it. It starts from what the place holds, so that a value
// that the record leaves out keeps what the place held, as a value read into the place itself
// does; store() puts it in its place.
template <typename T>
class ReadAside {
  public:
    explicit ReadAside(T& place) : place_(place), value_(place) {}
    ReadAside(const ReadAside&) = delete;
    ReadAside& operator=(const ReadAside&) = delete;

    T value() const { return value_; }
    void store() const { place_ = value_; }
    T& read_place() { return value_; }

  private:
    T& place_;
    T value_;
};

// One item of a free-format read: a place of one of the three value types.
class ReadItem {
  public:
    ReadItem(int& v) : kind_(Kind::Int), int_(&v) {}       // NOLINT
    ReadItem(double& v) : kind_(Kind::Real), real_(&v) {}  // NOLINT
    template <std::size_t N>
    ReadItem(FixedText<N>& t) : kind_(Kind::Text), text_(t.c.data()), len_(N) {}  // NOLINT
    ReadItem(char* text, std::size_t len) : kind_(Kind::Text), text_(text), len_(len) {}
    template <typename T>
    ReadItem(ReadAside<T>& aside) : ReadItem(aside.read_place()) {}  // NOLINT

    enum class Kind { Int, Real, Text };
    Kind kind() const { return kind_; }
    int* int_place() const { return int_; }
    double* real_place() const { return real_; }
    char* text_place() const { return text_; }
    std::size_t text_length() const { return len_; }

  private:
    Kind kind_;
    int* int_ = nullptr;
    double* real_ = nullptr;
    char* text_ = nullptr;
    std::size_t len_ = 0;
};

// One free-format read: fills the items in order from as many records as needed, then skips the
// rest of the last record. Every item is the place that its value belongs in (or a ReadAside of
// that place): a null value or a slash leaves it holding what it held, from the row or the
// problem before. End of file before all items are filled is error 24; a malformed value is
// error 59 (syntax) or 64 (conversion).
void read_items(int ch, std::initializer_list<ReadItem> items);

template <typename... Places>
void read_list(int ch, Places&... places) {
    read_items(ch, {ReadItem(places)...});
}

// Fixed-layout read of one text field (layout Aw): the first w characters of the next record,
// blank-padded, into a text of length len. End of file is error 24.
void read_text(int ch, char* text, std::size_t len, std::size_t w);
template <std::size_t N>
void read_text(int ch, FixedText<N>& t, std::size_t w) {
    read_text(ch, t.c.data(), N, w);
}
// The same with a status instead of the fatal end: 0 read, negative end of file, positive a read
// error. The text is left unchanged when the status is not 0.
int read_text_status(int ch, char* text, std::size_t len, std::size_t w);
template <std::size_t N>
int read_text_status(int ch, FixedText<N>& t, std::size_t w) {
    return read_text_status(ch, t.c.data(), N, w);
}

// The number of records read so far on a channel (the record number of the last read).
long records_read(int ch);

// ---------------------------------------------------------------------------------------------
// Output values

// One value of a write: an integer, a double, a text or a logical.
class Value {
  public:
    enum class Kind { Int, Real, Text, Logical };
    Value(int v) : kind_(Kind::Int), int_(v) {}                   // NOLINT
    Value(double v) : kind_(Kind::Real), real_(v) {}              // NOLINT
    Value(std::string_view v) : kind_(Kind::Text), text_(v) {}    // NOLINT
    Value(const char* v) : kind_(Kind::Text), text_(v) {}         // NOLINT
    Value(const std::string& v) : kind_(Kind::Text), text_(v) {}  // NOLINT
    template <std::size_t N>
    Value(const FixedText<N>& t) : kind_(Kind::Text), text_(t.view()) {}  // NOLINT
    static Value logical(bool b) {
        Value v(0);
        v.kind_ = Kind::Logical;
        v.bool_ = b;
        return v;
    }
    Value(bool) = delete;  // a logical is written through Value::logical

    Kind kind() const { return kind_; }
    int as_int() const { return int_; }
    double as_real() const { return real_; }
    std::string_view as_text() const { return text_; }
    bool as_logical() const { return bool_; }

  private:
    // The value of its kind alone: a write passes its values in a few words each.
    Kind kind_;
    union {
        int int_;
        double real_;
        std::string_view text_;
        bool bool_;
    };
};

// ---------------------------------------------------------------------------------------------
// Fixed-layout write

// Writes the values by the layout to a channel (see the notation at the top of this file).
// Processing stops at the first value item for which no value remains; values left at the end
// of the layout start a new record at the last top-level group (or the layout's start).
void write_fmt(int ch, std::string_view layout, std::initializer_list<Value> values = {});

struct Layout;
// A layout text parsed once and kept where its writer keeps it (a static of a writer that writes
// row after row by one layout): a write by it takes the parsed layout without finding it by its
// text.
class KeptLayout {
  public:
    explicit KeptLayout(std::string_view text);
    const Layout& layout() const { return *layout_; }

  private:
    const Layout* layout_;
};
void write_fmt(int ch, const KeptLayout& layout, std::initializer_list<Value> values = {});

// The same layout engine into a string: the records of one write joined by "\n", without the
// record ends. For the layout tests and for building fields.
std::string format_records(std::string_view layout, std::initializer_list<Value> values = {});

// ---------------------------------------------------------------------------------------------
// Free-format write

// One record: a blank, then each item end to end (integers in 12 columns, doubles in 24, texts
// as they are). With no items, an empty record.
void write_list(int ch, std::initializer_list<Value> values = {});
// The record a free-format write would produce, without its record end.
std::string list_record(std::initializer_list<Value> values);

// Appends one blank to the open record of a channel (to a new record when none is open) and ends
// it: the end of a line built piece by piece.
void end_line_with_blank(int ch);

// ---------------------------------------------------------------------------------------------
// Fatal input/output errors

enum : int {
    ERR_END_OF_FILE = 24,
    ERR_OPEN = 30,
    ERR_WRITE = 38,
    ERR_READ = 39,
    ERR_SYNTAX = 59,
    ERR_CONVERSION = 64,
};

// Writes the message (error number, what failed, channel, file, record number where reading) to
// the standard error stream, closes every open file and ends the process with the number.
[[noreturn]] void fatal_io(int number, int ch, std::string_view detail = {});

// A numbered stop of the engine: open files are closed and the process exits with the number
// (0 for a plain stop).
[[noreturn]] void stop_run(int number);

}  // namespace korvan
