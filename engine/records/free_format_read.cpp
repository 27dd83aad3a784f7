// The free-format read: values separated by blanks, tabs, commas, slashes and record ends, with
// null values, repeat counts and quoted texts, taken from as many records as a read needs.
#include <string>

#include "engine/records/channel_table.h"
#include "engine/records/characters.h"
#include "engine/records/fatal_errors.h"
#include "engine/records/text_records.h"
#include "engine/records/value_scan.h"

namespace korvan {

namespace {

bool is_quote(char c) {
    return c == '\'' || c == '"';
}

// Moves to the next character that is not a blank, reading further records as needed: the end
// of a record separates values as a blank does, and an empty record supplies nothing.
void skip_to_value(int ch, Channel& c) {
    for (;;) {
        while (c.pos < c.record.size() && is_blank(c.record[c.pos])) ++c.pos;
        if (c.pos < c.record.size()) return;
        need_record(ch, c);
    }
}

// A quoted text starting at the opening quote; a doubled quote stands for one. The text may go
// on in the next record (the record end adds no character). After the closing quote the value
// must end.
std::string quoted_text(int ch, Channel& c) {
    const char quote = c.record[c.pos++];
    std::string text;
    for (;;) {
        if (c.pos >= c.record.size()) {
            need_record(ch, c);
            continue;
        }
        const char k = c.record[c.pos++];
        if (k != quote) {
            text.push_back(k);
        } else if (c.pos < c.record.size() && c.record[c.pos] == quote) {
            text.push_back(quote);
            ++c.pos;
        } else {
            break;
        }
    }
    if (c.pos < c.record.size() && !ends_value(c.record[c.pos])) {
        fatal_io(ERR_SYNTAX, ch,
                 "a quoted text is followed by " + quoted_value(c.record.substr(c.pos, 1)) +
                     " instead of a separator");
    }
    return text;
}

// The value of one item, or the fatal error of its kind.
void store(int ch, const ReadItem& item, std::size_t item_number, std::string_view value,
           bool quoted) {
    const char* kind = "";
    int status = 0;
    switch (item.kind()) {
        case ReadItem::Kind::Text: {
            char* place = item.text_place();
            for (std::size_t i = 0; i < item.text_length(); ++i) {
                place[i] = i < value.size() ? value[i] : ' ';
            }
            return;
        }
        case ReadItem::Kind::Int:
            kind = "an integer";
            status = quoted ? ERR_SYNTAX : scan_integer(value, *item.int_place());
            break;
        case ReadItem::Kind::Real:
            kind = "a real";
            status = quoted ? ERR_SYNTAX : scan_real(value, *item.real_place());
            break;
    }
    if (status != 0) {
        fatal_io(status, ch,
                 "value " + quoted_value(value, quoted ? '"' : '\'') + " for item " +
                     std::to_string(item_number) + " (" + kind + ")");
    }
}

}  // namespace

// Record: any free-format record of the input data file, of an exchange file read back, or
// line 4 of the run file; one read takes as many records as its items need.
void read_items(int ch, std::initializer_list<ReadItem> items) {
    Channel& c = input_channel(ch);
    need_record(ch, c);
    const ReadItem* item = items.begin();
    const ReadItem* const last = items.end();
    // At the start of a read, and after a comma, a further comma gives a null value.
    bool after_comma = true;
    while (item != last) {
        skip_to_value(ch, c);
        const char k = c.record[c.pos];
        if (k == ',') {
            if (after_comma) ++item;
            after_comma = true;
            ++c.pos;
            continue;
        }
        if (k == '/') break;
        after_comma = false;

        // A real in its short form, ended by a separator or the record's end, is scanned where
        // it stands in one pass; any other value takes the general way below.
        if (item->kind() == ReadItem::Kind::Real) {
            const char* const record = c.record.data();
            const char* const end = record + c.record.size();
            double x = 0.0;
            const char* const stop = scan_short_real(record + c.pos, end, x);
            if (stop != nullptr && (stop == end || ends_value(*stop))) {
                *item->real_place() = x;
                ++item;
                c.pos = static_cast<std::size_t>(stop - record);
                continue;
            }
        }

        // r* (r null values) or r*c (r copies of c).
        long repeat = 1;
        std::size_t p = c.pos;
        while (p < c.record.size() && is_digit(c.record[p])) ++p;
        std::size_t scanned = p;  // the value runs on at least to here
        if (p > c.pos && p < c.record.size() && c.record[p] == '*') {
            repeat = 0;
            for (std::size_t i = c.pos; i < p; ++i) {
                if (repeat < 1000000) repeat = repeat * 10 + (c.record[i] - '0');
            }
            if (repeat == 0) {
                fatal_io(ERR_SYNTAX, ch,
                         "a repeat count of zero in " +
                             quoted_value(c.record.substr(c.pos, p + 1 - c.pos)));
            }
            c.pos = p + 1;
            scanned = c.pos;
            if (c.pos >= c.record.size() || ends_value(c.record[c.pos])) {
                for (long r = 0; r < repeat && item != last; ++r) ++item;
                continue;
            }
        }

        // An unquoted value is taken where it stands in the record; a quoted one is copied, its
        // doubled quotes made single (and it may go on in the next record).
        std::string quoted_copy;
        std::string_view value;
        const bool quoted = is_quote(c.record[c.pos]);
        if (quoted) {
            quoted_copy = quoted_text(ch, c);
            value = quoted_copy;
        } else {
            const std::size_t start = c.pos;
            const char* const record = c.record.data();
            const std::size_t size = c.record.size();
            std::size_t e = scanned;
            while (e < size && !ends_value(record[e])) ++e;
            c.pos = e;
            value = std::string_view(record + start, e - start);
        }
        for (long r = 0; r < repeat && item != last; ++r, ++item) {
            store(ch, *item, static_cast<std::size_t>(item - items.begin()) + 1, value, quoted);
        }
    }
    c.pos = c.record.size();  // the rest of the last record is skipped
}

}  // namespace korvan
