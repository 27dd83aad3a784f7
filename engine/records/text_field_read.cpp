// The fixed-layout read of one text field (Aw): the title line and the run file's name lines.
#include <algorithm>
#include <cstring>

#include "engine/records/channel_table.h"
#include "engine/records/text_records.h"

namespace korvan {

namespace {

// The first w characters of the record, left-justified and blank-filled to the text's length.
void take_field(std::string_view record, char* text, std::size_t len, std::size_t w) {
    const std::size_t n = std::min(std::min(w, record.size()), len);
    std::memcpy(text, record.data(), n);
    std::memset(text + n, ' ', len - n);
}

}  // namespace

// Record: any one line of the file, read as one text field.
void read_text(int ch, char* text, std::size_t len, std::size_t w) {
    Channel& c = input_channel(ch);
    need_record(ch, c);
    take_field(c.record, text, len, w);
    c.pos = c.record.size();
}

// Record: any one line of the file, read as one text field, with a status.
int read_text_status(int ch, char* text, std::size_t len, std::size_t w) {
    Channel* c = find_channel(ch);
    if (c == nullptr || c->mode != ChannelMode::Input) return ERR_READ;
    const int status = fetch_record(*c);
    if (status != 0) return status;
    take_field(c->record, text, len, w);
    c->pos = c->record.size();
    return 0;
}

}  // namespace korvan
