// The free-format write: one blank, then the values end to end in their fields.
#include <cstring>
#include <string>
#include <vector>

#include "engine/records/channel_table.h"
#include "engine/records/number_fields.h"
#include "engine/records/text_records.h"

namespace korvan {

namespace {

constexpr std::size_t LIST_RECORD_LIMIT = 80;  // a field that would pass it starts a new record

// The columns of a value's field.
std::size_t field_width(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Int:
            return LIST_INTEGER_WIDTH;
        case Value::Kind::Real:
            return LIST_REAL_WIDTH;
        case Value::Kind::Text:
            return v.as_text().size();
        case Value::Kind::Logical:
            return 1;
    }
    return 0;
}

// The value's field, at p.
void list_field(char* p, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Int:
            list_integer_field(p, v.as_int());
            break;
        case Value::Kind::Real:
            list_real_field(p, v.as_real());
            break;
        case Value::Kind::Text: {
            const std::string_view t = v.as_text();
            if (!t.empty()) std::memcpy(p, t.data(), t.size());
            break;
        }
        case Value::Kind::Logical:
            *p = v.as_logical() ? 'T' : 'F';
            break;
    }
}

// The records of one free-format write. A record left open by an earlier fixed-layout write is
// continued; with no values it is only ended (an empty record when none was open).
void list_records(RecordBuffer& record, std::initializer_list<Value> values) {
    if (values.size() != 0 && !record.open()) {
        // A record of its own whose fields fit it, as nearly every one is: its room taken at
        // once, the fields written one after the other.
        std::size_t length = 1;
        for (const Value& v : values) length += field_width(v);
        if (length <= LIST_RECORD_LIMIT) {
            char* p = record.field(length);
            *p++ = ' ';
            for (const Value& v : values) {
                list_field(p, v);
                p += field_width(v);
            }
            record.end();
            return;
        }
    }
    if (values.size() != 0) {
        record.put(" ");
        bool has_field = false;
        for (const Value& v : values) {
            const std::size_t width = field_width(v);
            if (has_field && record.open_length() + width > LIST_RECORD_LIMIT) {
                record.end();
                record.put(" ");
            }
            list_field(record.field(width), v);
            has_field = true;
        }
    }
    record.end();
}

}  // namespace

void write_list(int ch, std::initializer_list<Value> values) {
    Channel& c = output_channel(ch);
    list_records(c.out, values);
    hand_over(ch, c);
}

std::string list_record(std::initializer_list<Value> values) {
    RecordBuffer record("\n");
    list_records(record, values);
    return record.joined();
}

void end_line_with_blank(int ch) {
    Channel& c = output_channel(ch);
    c.out.put(" ");
    c.out.end();
    hand_over(ch, c);
}

}  // namespace korvan
