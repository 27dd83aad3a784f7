// The process-wide table of open channels behind the text-record layer: per channel its file,
// the record being read and the record being written.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/characters.h"

namespace korvan {

// The bytes written to an output and not yet handed to its file: the records ended, each
// followed by its ending (CR LF in a file), then the record begun and not yet ended. Blanks
// passed over by nX are held back until something is written after them, so that a record never
// ends in blanks made by nX alone. The bytes keep their room from write to write, so that once
// they have grown a write allocates nothing (the iteration of the solution writes its monitoring
// row this way). Taking room for a field and ending a record are a few instructions, inlined
// into every writer.
class RecordBuffer {
  public:
    RecordBuffer() = default;
    explicit RecordBuffer(std::string_view ending) : ending_(ending) {}

    // Whether a record has been begun and not yet ended.
    bool open() const { return open_; }
    // Room for a field of n bytes at the end of the record begun, after the held-back blanks:
    // the field is written there.
    [[gnu::always_inline]] char* field(std::size_t n) {
        open_ = true;
        const std::size_t blanks = static_cast<std::size_t>(held_blanks_);
        held_blanks_ = 0;
        char* p = grow(blanks + n);
        put_blanks(p, blanks);
        return p + blanks;
    }
    void put(std::string_view s) {
        char* p = field(s.size());
        if (!s.empty()) std::memcpy(p, s.data(), s.size());
    }
    void skip(int n) {
        open_ = true;
        if (n > 0) held_blanks_ += n;
    }
    // The length of the record begun, without held-back blanks.
    std::size_t open_length() const { return size_ - open_from_; }
    // Ends the record begun (an empty one when none was), without its held-back blanks.
    [[gnu::always_inline]] void end() {
        char* p = grow(ending_.size());
        if (ending_.size() == 2) {
            std::memcpy(p, ending_.data(), 2);
        } else {
            std::memcpy(p, ending_.data(), ending_.size());
        }
        open_from_ = size_;
        held_blanks_ = 0;
        open_ = false;
    }
    // The records ended, with their endings.
    std::string_view ended() const { return std::string_view(bytes_.get(), open_from_); }
    void drop_ended() {
        const std::size_t rest = size_ - open_from_;
        if (rest > 0) std::memmove(bytes_.get(), bytes_.get() + open_from_, rest);
        size_ = rest;
        open_from_ = 0;
    }
    // Room for n bytes, so that writes up to them allocate nothing.
    void reserve(std::size_t n) {
        if (room_ < n) move_to_room(n);
    }
    void reset() {
        size_ = 0;
        open_from_ = 0;
        held_blanks_ = 0;
        open_ = false;
    }
    // The records joined by their endings, without the last record's ending unless a record
    // is still open after it: with the ending "\n", the records of a write as one text.
    std::string joined() const {
        std::size_t n = size_;
        if (!open_ && n >= ending_.size()) n -= ending_.size();
        return std::string(bytes_.get(), n);
    }

  private:
    // n more bytes at the end; the storage grows (and keeps its room) when it must.
    [[gnu::always_inline]] char* grow(std::size_t n) {
        if (size_ + n > room_) move_to_room(2 * (size_ + n));
        char* p = bytes_.get() + size_;
        size_ += n;
        return p;
    }
    // Storage of n bytes, the bytes written so far moved into it. The storage is not cleared:
    // its pages are first touched when they are written.
    [[gnu::noinline]] void move_to_room(std::size_t n) {
        std::unique_ptr<char[]> larger(new char[n]);
        if (size_ > 0) std::memcpy(larger.get(), bytes_.get(), size_);
        bytes_ = std::move(larger);
        room_ = n;
    }

    std::unique_ptr<char[]> bytes_;  // the storage; its first size_ bytes are written
    std::size_t room_ = 0;
    std::size_t size_ = 0;
    std::size_t open_from_ = 0;
    int held_blanks_ = 0;
    bool open_ = false;
    std::string_view ending_ = "\r\n";
};

enum class ChannelMode { Closed, Input, Output };

struct Channel {
    ChannelMode mode = ChannelMode::Closed;
    std::string name;  // the name the channel was opened with
    std::FILE* file = nullptr;
    // Input: the record last read, the position in it, and how many records have been read. The
    // record lies in the bytes read from the file where it stands there whole, until the next
    // record is read; one that runs over the end of those bytes is put together in `joined`.
    std::string_view record;
    std::string joined;
    std::size_t pos = 0;
    long records = 0;
    // Input: the bytes read from the file (in_end of them) and not yet taken into records, from
    // in_pos on.
    std::unique_ptr<char[]> in_bytes;
    std::size_t in_length = 0;
    std::size_t in_pos = 0;
    bool in_end = false;     // the file has no more bytes
    bool in_failed = false;  // ... because a read of it failed
    // Output: the records written and not yet handed to the file, and the record left open by
    // the stay-on-the-line mark.
    RecordBuffer out;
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

// Hands the records that the writes have ended to the file of an output channel: at once on the
// standard error stream, otherwise once they fill a block (and when the channel is closed, or the
// process ends). A failed write is fatal error 38.
void hand_over(int ch, Channel& c);
// The same whatever their amount.
void hand_over_all(int ch, Channel& c);

// True while the process is ending through a fatal error or a stop: failures of the closing
// writes are then ignored, the exit status being already decided.
bool& ending_process();

}  // namespace korvan
