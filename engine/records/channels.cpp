// Opening and closing of the run's channels, and the record transfer of each channel's file.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/records/channel_table.h"
#include "engine/records/fatal_errors.h"
#include "engine/records/text_records.h"
#include "include/run_state.h"

namespace korvan {

namespace {

// The bytes an input channel takes from its file at a time, and the ended records an output
// channel holds before it hands them to its file.
constexpr std::size_t INPUT_BLOCK = std::size_t{1} << 14;
constexpr std::size_t OUTPUT_BLOCK = std::size_t{1} << 14;

// The table of the process's open files. It is no run state: a run opens every channel it uses
// before it uses it, and an open first closes what the channel held, so nothing an earlier run
// left open reaches a later one (a driver that runs input after input in one process closes
// them all after each run).
std::array<Channel, CHANNEL_ROOM>& table() {
    static std::array<Channel, CHANNEL_ROOM> channels = [] {
        std::array<Channel, CHANNEL_ROOM> t{};
        t[CH_STDERR].mode = ChannelMode::Output;
        t[CH_STDERR].file = stderr;
        return t;
    }();
    return channels;
}

// A file name as the records hold it: the trailing blanks of its fixed-length text dropped.
std::string file_name(std::string_view name) {
    std::size_t n = name.size();
    while (n > 0 && name[n - 1] == ' ') --n;
    return std::string(name.substr(0, n));
}

// The channel to be opened: a number outside 1..99 cannot hold a file (channel 0 is the
// standard error stream), which is error 30 like any other file that cannot be opened.
Channel& channel_to_open(int ch, std::string_view name) {
    if (ch <= CH_STDERR || ch >= CHANNEL_ROOM) {
        fatal_io(ERR_OPEN, ch, "no such channel for file '" + shown_text(file_name(name)) + "'");
    }
    close_channel(ch);
    Channel& c = table()[static_cast<std::size_t>(ch)];
    c.name = file_name(name);
    return c;
}

// Opens a file by its name for the stream mode `mode` without waiting at the opening: a FIFO
// that no process holds open at its other end would keep the run waiting for ever. Once open,
// the file is read and written as any other. nullptr with errno set when it cannot be opened.
std::FILE* open_file(const std::string& name, int flags, const char* mode) {
    const int fd = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* f = nullptr;
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1 && ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != -1) f = ::fdopen(fd, mode);
    if (f == nullptr) {
        const int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

// Why a file cannot be opened, as the message of error 30 says it.
std::string open_failure(int e) {
    if (e == ENXIO) return "a FIFO that no process reads";
    return std::strerror(e);
}

void hand_over_at_exit() {
    ending_process() = true;
    for (int ch = 0; ch < CHANNEL_ROOM; ++ch) {
        Channel& c = table()[static_cast<std::size_t>(ch)];
        if (c.mode == ChannelMode::Output) hand_over_all(ch, c);
    }
}

}  // namespace

Channel* find_channel(int ch) {
    if (ch < 0 || ch >= CHANNEL_ROOM) return nullptr;
    return &table()[static_cast<std::size_t>(ch)];
}

Channel& input_channel(int ch) {
    Channel* c = find_channel(ch);
    if (c == nullptr || c->mode != ChannelMode::Input) {
        fatal_io(ERR_READ, ch, "the channel is not open for reading");
    }
    return *c;
}

Channel& output_channel(int ch) {
    Channel* c = find_channel(ch);
    if (c == nullptr || c->mode != ChannelMode::Output) {
        fatal_io(ERR_WRITE, ch, "the channel is not open for writing");
    }
    return *c;
}

bool& ending_process() {
    return ENDING_PROCESS;
}

void open_input(int ch, std::string_view name) {
    Channel& c = channel_to_open(ch, name);
    std::FILE* f = open_file(c.name, O_RDONLY, "rb");
    // A missing file is created empty, then read (it holds no record).
    if (f == nullptr && errno == ENOENT) f = open_file(c.name, O_RDONLY | O_CREAT, "rb");
    if (f == nullptr) fatal_io(ERR_OPEN, ch, open_failure(errno));
    // The channel reads the file by blocks of its own.
    std::setvbuf(f, nullptr, _IONBF, 0);
    c.file = f;
    c.mode = ChannelMode::Input;
    c.record = {};
    c.joined.clear();
    c.pos = 0;
    c.records = 0;
    c.in_length = 0;
    c.in_pos = 0;
    c.in_end = false;
    c.in_failed = false;
}

void open_output(int ch, std::string_view name) {
    Channel& c = channel_to_open(ch, name);
    std::FILE* f = open_file(c.name, O_WRONLY | O_CREAT | O_TRUNC, "wb");
    if (f == nullptr) fatal_io(ERR_OPEN, ch, open_failure(errno));
    // The channel hands the file its records by blocks of its own.
    std::setvbuf(f, nullptr, _IONBF, 0);
    c.file = f;
    c.mode = ChannelMode::Output;
    c.out.reset();
    // Room for a block and the records of the write that fills it.
    c.out.reserve(2 * OUTPUT_BLOCK);
    // Records still held when the process ends without closing its files reach them.
    static const bool at_exit = std::atexit(hand_over_at_exit) == 0;
    (void)at_exit;
}

void close_channel(int ch) {
    Channel* c = find_channel(ch);
    if (c == nullptr || c->mode == ChannelMode::Closed) return;
    if (c->mode == ChannelMode::Output) {
        if (c->out.open()) c->out.end();
        hand_over_all(ch, *c);
    }
    if (ch == CH_STDERR) {
        std::fflush(stderr);
        return;
    }
    std::FILE* f = c->file;
    const bool was_output = c->mode == ChannelMode::Output;
    const std::string name = c->name;
    *c = Channel{};
    if (std::fclose(f) != 0 && was_output && !ending_process()) {
        c->name = name;  // for the message
        fatal_io(ERR_WRITE, ch, "the file could not be completed when it was closed");
    }
}

bool channel_open(int ch) {
    Channel* c = find_channel(ch);
    return c != nullptr && c->mode != ChannelMode::Closed;
}

void close_all_channels() {
    for (int ch = CHANNEL_ROOM - 1; ch >= 0; --ch) close_channel(ch);
}

std::string channel_file(int ch) {
    Channel* c = find_channel(ch);
    if (c == nullptr || c->mode == ChannelMode::Closed) return {};
    return c->name;
}

long records_read(int ch) {
    Channel* c = find_channel(ch);
    return c == nullptr ? 0 : c->records;
}

namespace {

// The next bytes of an input channel's file into its buffer: false at the end of the file or on
// a failed read (ferror tells which).
bool refill(Channel& c) {
    if (c.in_end) return false;
    if (!c.in_bytes) c.in_bytes.reset(new char[INPUT_BLOCK]);
    const std::size_t n = std::fread(c.in_bytes.get(), 1, INPUT_BLOCK, c.file);
    c.in_length = n;
    c.in_pos = 0;
    if (n < INPUT_BLOCK) {
        c.in_end = true;
        c.in_failed = std::ferror(c.file) != 0;
    }
    return n > 0;
}

// The next byte of the file without taking it; -1 at the end of the file.
int peek(Channel& c) {
    if (c.in_pos == c.in_length && !refill(c)) return -1;
    return static_cast<unsigned char>(c.in_bytes[c.in_pos]);
}

}  // namespace

int fetch_record(Channel& c) {
    c.record = {};
    c.pos = 0;
    if (peek(c) < 0) return c.in_failed ? ERR_READ : -1;
    // A record whose line end lies in the bytes read is taken where it stands.
    {
        const char* start = c.in_bytes.get() + c.in_pos;
        const std::size_t available = c.in_length - c.in_pos;
        const std::size_t look = available < RECORD_ROOM + 1 ? available : RECORD_ROOM + 1;
        const void* lf = std::memchr(start, '\n', look);
        if (lf != nullptr) {
            std::size_t n = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            c.in_pos += n + 1;
            if (c.in_failed) return ERR_READ;
            if (n > 0 && start[n - 1] == '\r') --n;
            c.record = std::string_view(start, n);
            ++c.records;
            return c.record.size() > RECORD_ROOM ? ERR_READ : 0;
        }
    }
    // Otherwise it is put together from block after block. A last record without its line end
    // still counts as a record. Room is kept for one more character than a record holds, the CR
    // before its LF.
    std::string& record = c.joined;
    record.clear();
    bool cut = false;
    for (;;) {
        if (c.in_pos == c.in_length && !refill(c)) break;
        const char* start = c.in_bytes.get() + c.in_pos;
        const std::size_t room = RECORD_ROOM + 1 - record.size();
        const std::size_t available = c.in_length - c.in_pos;
        const std::size_t look = available < room ? available : room;
        const void* lf = std::memchr(start, '\n', look);
        if (lf != nullptr) {
            const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            record.append(start, n);
            c.in_pos += n + 1;
            break;
        }
        record.append(start, look);
        c.in_pos += look;
        if (record.size() > RECORD_ROOM) {
            // The record is full: it ends here only if its line does.
            const int next = peek(c);
            if (next == '\n') {
                ++c.in_pos;
            } else if (next >= 0) {
                cut = true;
            }
            break;
        }
    }
    if (c.in_failed) return ERR_READ;
    if (!cut && !record.empty() && record.back() == '\r') record.pop_back();
    c.record = record;
    ++c.records;
    return record.size() > RECORD_ROOM ? ERR_READ : 0;
}

void need_record(int ch, Channel& c) {
    const int status = fetch_record(c);
    if (status < 0) fatal_io(ERR_END_OF_FILE, ch);
    if (status > 0 && c.record.size() > RECORD_ROOM) {
        fatal_io(ERR_READ, ch,
                 "the record is longer than " + std::to_string(RECORD_ROOM) + " characters");
    }
    if (status > 0) fatal_io(ERR_READ, ch);
}

void hand_over_all(int ch, Channel& c) {
    const std::string_view bytes = c.out.ended();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), c.file) != bytes.size()) {
        if (ch == CH_STDERR) {
            // A host without a standard error stream loses the text, not the run.
            std::clearerr(c.file);
        } else if (!ending_process()) {
            fatal_io(ERR_WRITE, ch);
        }
    }
    c.out.drop_ended();
}

void send_records(int ch) {
    hand_over_all(ch, output_channel(ch));
}

void hand_over(int ch, Channel& c) {
    if (ch == CH_STDERR || c.out.ended().size() >= OUTPUT_BLOCK) hand_over_all(ch, c);
}

}  // namespace korvan
