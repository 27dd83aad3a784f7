// Opening and closing of the run's channels, and the record transfer of each channel's file.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/input/channel_table.h"
#include "engine/input/fatal_errors.h"
#include "engine/input/text_records.h"

namespace korvan {

namespace {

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
    static bool ending = false;
    return ending;
}

void open_input(int ch, std::string_view name) {
    Channel& c = channel_to_open(ch, name);
    std::FILE* f = std::fopen(c.name.c_str(), "rb");
    if (f == nullptr && errno == ENOENT) {
        // A missing file is created empty, then read (it holds no record).
        std::FILE* made = std::fopen(c.name.c_str(), "wb");
        if (made != nullptr && std::fclose(made) == 0) f = std::fopen(c.name.c_str(), "rb");
    }
    if (f == nullptr) fatal_io(ERR_OPEN, ch, std::strerror(errno));
    c.file = f;
    c.mode = ChannelMode::Input;
    c.record.clear();
    c.pos = 0;
    c.records = 0;
}

void open_output(int ch, std::string_view name) {
    Channel& c = channel_to_open(ch, name);
    std::FILE* f = std::fopen(c.name.c_str(), "wb");
    if (f == nullptr) fatal_io(ERR_OPEN, ch, std::strerror(errno));
    c.file = f;
    c.mode = ChannelMode::Output;
    c.open_record = OpenRecord{};
}

void close_channel(int ch) {
    Channel* c = find_channel(ch);
    if (c == nullptr || c->mode == ChannelMode::Closed) return;
    if (c->mode == ChannelMode::Output && c->open_record.open) {
        FinishedRecords last;
        c->open_record.end(last);
        put_records(ch, *c, last);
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

int fetch_record(Channel& c) {
    c.record.clear();
    c.pos = 0;
    int k = std::getc(c.file);
    if (k == EOF) return std::ferror(c.file) ? ERR_READ : -1;
    // A last record without its line end still counts as a record. Room is kept for one more
    // character than a record holds, the CR before its LF.
    while (k != EOF && k != '\n' && c.record.size() <= RECORD_ROOM) {
        c.record.push_back(static_cast<char>(k));
        k = std::getc(c.file);
    }
    if (std::ferror(c.file)) return ERR_READ;
    const bool cut = k != EOF && k != '\n';
    if (!cut && !c.record.empty() && c.record.back() == '\r') c.record.pop_back();
    ++c.records;
    return c.record.size() > RECORD_ROOM ? ERR_READ : 0;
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

void put_records(int ch, Channel& c, const FinishedRecords& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& r = records[i];
        const bool ok = std::fwrite(r.data(), 1, r.size(), c.file) == r.size() &&
                        std::fwrite("\r\n", 1, 2, c.file) == 2;
        if (ok) continue;
        // A host without a standard error stream loses the text, not the run.
        if (ch == CH_STDERR) {
            std::clearerr(c.file);
            return;
        }
        if (!ending_process()) fatal_io(ERR_WRITE, ch);
    }
}

}  // namespace korvan
