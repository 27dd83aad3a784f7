// The process-wide table of open channels behind the text-record layer: per channel its file,
// the record being read and the record being written.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

// The records that one write has finished. Their strings are kept from write to write and
// refilled, so that once they have grown to the records' lengths a write allocates nothing (the
// iteration of the solution writes its monitoring row this way).
class FinishedRecords {
  public:
    void add(const std::string& text) {
        if (count_ == records_.size()) records_.emplace_back();
        records_[count_++].assign(text);
    }
    void clear() { count_ = 0; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const std::string& operator[](std::size_t i) const { return records_[i]; }

  private:
    std::vector<std::string> records_;
    std::size_t count_ = 0;
};

// The record being built for an output channel. Blanks passed over by nX are held back until
// something is written after them, so that a record never ends in blanks made by nX alone.
struct OpenRecord {
    bool open = false;  // a record has been begun and not yet ended
    std::string text;
    int held_blanks = 0;

    void put(std::string_view s) {
        open = true;
        if (held_blanks > 0) {
            text.append(static_cast<std::size_t>(held_blanks), ' ');
            held_blanks = 0;
        }
        text.append(s);
    }
    void skip(int n) {
        open = true;
        if (n > 0) held_blanks += n;
    }
    // Ends the record: its text (without held-back blanks) joins the finished records; the text
    // keeps its room for the next record.
    void end(FinishedRecords& finished) {
        finished.add(text);
        text.clear();
        held_blanks = 0;
        open = false;
    }
};

// The records of one write as one text, joined by "\n" (without record ends), with the record
// left open at its end when there is one.
inline std::string joined_records(const FinishedRecords& finished, const OpenRecord& open) {
    std::string joined;
    for (std::size_t i = 0; i < finished.size(); ++i) {
        if (i > 0) joined.push_back('\n');
        joined += finished[i];
    }
    if (open.open) {
        if (!finished.empty()) joined.push_back('\n');
        joined += open.text;
    }
    return joined;
}

enum class ChannelMode { Closed, Input, Output };

struct Channel {
    ChannelMode mode = ChannelMode::Closed;
    std::string name;  // the name the channel was opened with
    std::FILE* file = nullptr;
    // Input: the record last read, the position in it, and how many records have been read.
    std::string record;
    std::size_t pos = 0;
    long records = 0;
    // Output: the record left open by the stay-on-the-line mark.
    OpenRecord open_record;
};

constexpr int CHANNEL_ROOM = 100;  // channels 0 to 99

// The channel of a number, or nullptr for a number outside 0..99.
Channel* find_channel(int ch);
// The channel of a read; a channel not open for reading is fatal error 39.
Channel& input_channel(int ch);
// The channel of a write; a channel not open for writing is fatal error 38.
Channel& output_channel(int ch);

// The longest record that an input channel takes, far above any record of a real input: a
// file without line ends (or a device that never ends a line) must not fill the memory.
constexpr std::size_t RECORD_ROOM = std::size_t{1} << 20;

// Reads the next record of an input channel into c.record (its CR LF or LF removed) and sets
// the position to its start: 0 read, -1 end of file, ERR_READ when the read fails or the record
// is longer than RECORD_ROOM (it then counts as read, and c.record holds its first
// RECORD_ROOM + 1 characters).
int fetch_record(Channel& c);
// The same, with end of file as fatal error 24 and a failed read or a record that is too long as
// fatal error 39.
void need_record(int ch, Channel& c);

// Writes finished records to an output channel, each followed by CR LF. A failed write is fatal
// error 38.
void put_records(int ch, Channel& c, const FinishedRecords& records);

// True while the process is ending through a fatal error or a stop: failures of the closing
// writes are then ignored, the exit status being already decided.
bool& ending_process();

}  // namespace korvan
