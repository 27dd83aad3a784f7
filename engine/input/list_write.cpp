// The free-format write: one blank, then the values end to end in their fields.
#include <string>
#include <vector>

#include "engine/input/channel_table.h"
#include "engine/input/number_fields.h"
#include "engine/input/text_records.h"

namespace korvan {

namespace {

constexpr std::size_t LIST_RECORD_LIMIT = 80;  // a field that would pass it starts a new record

void list_field(std::string& out, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Int:
            put_list_integer(out, v.as_int());
            break;
        case Value::Kind::Real:
            put_list_real(out, v.as_real());
            break;
        case Value::Kind::Text:
            out.append(v.as_text());
            break;
        case Value::Kind::Logical:
            out.push_back(v.as_logical() ? 'T' : 'F');
            break;
    }
}

// The records of one free-format write. A record left open by an earlier fixed-layout write is
// continued; with no values it is only ended (an empty record when none was open).
void list_records(OpenRecord& record, FinishedRecords& finished,
                  std::initializer_list<Value> values) {
    if (values.size() != 0) {
        record.put(" ");
        std::string field;
        bool has_field = false;
        for (const Value& v : values) {
            field.clear();
            list_field(field, v);
            if (has_field && record.text.size() + field.size() > LIST_RECORD_LIMIT) {
                record.end(finished);
                record.put(" ");
            }
            record.put(field);
            has_field = true;
        }
    }
    record.end(finished);
}

}  // namespace

void write_list(int ch, std::initializer_list<Value> values) {
    Channel& c = output_channel(ch);
    FinishedRecords finished;
    list_records(c.open_record, finished, values);
    put_records(ch, c, finished);
}

std::string list_record(std::initializer_list<Value> values) {
    OpenRecord record;
    FinishedRecords finished;
    list_records(record, finished, values);
    return joined_records(finished, record);
}

void end_line_with_blank(int ch) {
    Channel& c = output_channel(ch);
    FinishedRecords finished;
    c.open_record.put(" ");
    c.open_record.end(finished);
    put_records(ch, c, finished);
}

}  // namespace korvan
