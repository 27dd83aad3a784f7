// The fixed-layout write: a parsed layout run over a list of values into records.
#include <cstring>
#include <string>
#include <vector>

#include "engine/records/channel_table.h"
#include "engine/records/layout_parse.h"
#include "engine/records/number_fields.h"
#include "engine/records/text_records.h"

namespace korvan {

namespace {

// One write in progress: the layout's items are matched in order with the values, and the fields,
// literals and blanks go to the record buffer. run() makes passes over the layout, through steps()
// when the layout has steps and through items() otherwise; both must give the same records. The
// position in the values and the scale factor live in the object and carry over from one pass to
// the next. The layout, the values and the record are only referred to, so an object serves a
// single run() within the call that made it.
class LayoutRun {
  public:
    LayoutRun(int ch, const Layout& layout, std::initializer_list<Value> values,
              RecordBuffer& record)
        : ch_(ch), layout_(layout), values_(values), record_(record) {}

    void run() {
        // A malformed layout is refused before anything reaches the record.
        if (!layout_.error.empty()) {
            fatal_io(ERR_WRITE, ch_, "malformed layout " + quoted() + ": " + layout_.error);
        }
        std::size_t from = 0;
        // Steps are also missing from a sound layout that has no items or expands to too many
        // steps; items() serves both.
        const bool stepped = !layout_.steps.empty();
        for (;;) {
            // Remembered to detect a pass that takes no value while some remain, since repeating
            // it would never end. For (I3,2('-')) with two values, the first pass takes one, the
            // second restarts at the group and takes none, and the write fails for value 2.
            const std::size_t used_before = next_;
            // stopped at an item without value
            if (!(stepped ? steps(from) : items(layout_.items, from))) break;
            if (next_ == values_.size()) break;  // the layout ended with the values
            if (next_ == used_before) {
                fatal_io(
                    ERR_WRITE, ch_,
                    "layout " + quoted() + " has no item for value " + std::to_string(next_ + 1));
            }
            // Values remain: a new record, from the last top-level group on.
            record_.end();
            // The two restart positions index different lists. In (1X,'H',2X,2(I3)) the group is
            // item 3, but its first step is 2, because 1X is folded into the step of 'H'.
            from = stepped ? layout_.restart_step : layout_.restart;
        }
        if (layout_.stay) {
            record_.skip(0);  // the record stays begun
        } else {
            record_.end();
        }
    }

  private:
    std::string quoted() const { return "'" + layout_.text + "'"; }

    // The steps from `from` on, as items() runs the items.
    bool steps(std::size_t from) {
        // The restart step may equal the number of steps, when the last group has a repeat count
        // of 0; the loop then does nothing.
        const LayoutStep* const end = layout_.steps.data() + layout_.steps.size();
        for (const LayoutStep* step = layout_.steps.data() + from; step < end; ++step) {
            const LayoutStep& s = *step;
            // Blanks and scale factor take effect before the check for a missing value, just as
            // items() has handled them by the time it reaches the value item.
            if (s.blanks >= 0) record_.skip(s.blanks);
            if (s.scales) scale_ = s.scale;
            switch (s.kind) {
                case LayoutKind::Blanks:
                    break;
                case LayoutKind::Literal:
                    record_.put(s.item->text);
                    break;
                case LayoutKind::EndRecord:
                    for (int n = 0; n < s.item->count; ++n) record_.end();
                    break;
                default: {
                    if (next_ == values_.size()) return false;
                    const Value& v = values_.begin()[next_];
                    // Other kinds of value go through field(), which reports the mismatch.
                    if (s.kind == LayoutKind::Exponent && v.kind() == Value::Kind::Real) {
                        // the field of nearly every real of the report, taken first
                        exponent_item(*s.item, v.as_real());
                    } else {
                        field(*s.item, v);
                    }
                    // Advanced only after the field is written, so that mismatch() can name the
                    // current value as next_ + 1.
                    ++next_;
                    break;
                }
            }
        }
        return true;
    }

    // The items from `from` on; false when a value item finds no value left.
    bool items(const std::vector<LayoutItem>& list, std::size_t from) {
        const LayoutItem* const end = list.data() + list.size();
        for (const LayoutItem* it = list.data() + from; it < end; ++it) {
            switch (it->kind) {
                case LayoutKind::Literal:
                    record_.put(it->text);
                    break;
                case LayoutKind::Blanks:
                    record_.skip(it->count);
                    break;
                case LayoutKind::EndRecord:
                    for (int n = 0; n < it->count; ++n) record_.end();
                    break;
                case LayoutKind::Scale:
                    scale_ = it->count;
                    break;
                case LayoutKind::Group:
                    // A false from any depth ends the whole pass, so (5000(I1)) with two values
                    // stops in the third repeat.
                    for (int n = 0; n < it->count; ++n) {
                        if (!items(it->group, 0)) return false;
                    }
                    break;
                default:
                    for (int n = 0; n < it->count; ++n) {
                        // Checked before each repeat: (3I3) with two values writes two fields and
                        // stops. An item with count 0 takes no value.
                        if (next_ == values_.size()) return false;
                        field(*it, values_.begin()[next_]);
                        ++next_;
                    }
                    break;
            }
        }
        return true;
    }

    [[noreturn]] void mismatch(const LayoutItem& it, const Value& v) const {
        // Indexed by the number of the value's kind, so the order must follow the enumerators of
        // Value::Kind.
        static constexpr const char* kinds[] = {"an integer", "a real", "a text", "a logical"};
        fatal_io(ERR_WRITE, ch_,
                 "layout " + quoted() + ": item " + item_code(it) + " given " +
                     kinds[static_cast<int>(v.kind())] + " for value " + std::to_string(next_ + 1));
    }

    // Room for a field of w columns in the record (none for w <= 0).
    char* room(int w) { return record_.field(w > 0 ? static_cast<std::size_t>(w) : 0); }
    // Uses the scale factor in force at this moment, whichever pass set it.
    void exponent_item(const LayoutItem& it, double x) {
        exponent_field(room(it.w), x, it.w, it.d, scale_, it.letter);
    }

    // The value's field, written in the record; a value of another kind than its item's is a
    // failed write.
    void field(const LayoutItem& it, const Value& v) {
        switch (it.kind) {
            case LayoutKind::Text:
                if (v.kind() == Value::Kind::Text) {
                    const std::string_view t = v.as_text();
                    // An A without width has w = -1, and its field is as wide as the text.
                    text_field(room(it.w < 0 ? static_cast<int>(t.size()) : it.w), t, it.w);
                } else if (v.kind() == Value::Kind::Real) {
                    // A double written as text gives its eight bytes as characters.
                    char bytes[sizeof(double)];
                    const double x = v.as_real();
                    std::memcpy(bytes, &x, sizeof bytes);
                    const std::string_view t(bytes, sizeof bytes);
                    text_field(room(it.w < 0 ? static_cast<int>(t.size()) : it.w), t, it.w);
                } else {
                    mismatch(it, v);
                }
                break;
            case LayoutKind::Integer:
                // mismatch() does not return, so the value is read only as the kind it has.
                if (v.kind() != Value::Kind::Int) mismatch(it, v);
                integer_field(room(it.w), v.as_int(), it.w, it.d);
                break;
            case LayoutKind::Fixed:
                if (v.kind() != Value::Kind::Real) mismatch(it, v);
                // The scale factor is not passed on: only E and D items use it.
                fixed_field(room(it.w), v.as_real(), it.w, it.d);
                break;
            case LayoutKind::Exponent:
                if (v.kind() != Value::Kind::Real) mismatch(it, v);
                exponent_item(it, v.as_real());
                break;
            case LayoutKind::Logical:
                if (v.kind() != Value::Kind::Logical) mismatch(it, v);
                logical_field(room(it.w), v.as_logical(), it.w);
                break;
            // steps() and items() handle the remaining kinds themselves and send only value items
            // here.
            default:
                room(0);
                break;
        }
    }

    int ch_;
    const Layout& layout_;
    std::initializer_list<Value> values_;
    RecordBuffer& record_;
    // Index of the next value to write, from 0; messages count from 1.
    std::size_t next_ = 0;
    // Starts at 0 for each write and is not reset on a restart: in (E10.3,1P,E10.3) a third value
    // is written with 1P by the first item.
    int scale_ = 0;
};

}  // namespace

// The pointer stays good because the store keeps its layouts in place for the rest of the process.
// A malformed text is not reported here but by the first write that uses it.
KeptLayout::KeptLayout(std::string_view text) : layout_(&parsed_layout(text)) {}

// The run appends to the channel's own record buffer, which is how a record left open by an
// earlier write is continued.
void write_fmt(int ch, const KeptLayout& layout, std::initializer_list<Value> values) {
    Channel& c = output_channel(ch);
    LayoutRun(ch, layout.layout(), values, c.out).run();
    hand_over(ch, c);
}

void write_fmt(int ch, std::string_view layout, std::initializer_list<Value> values) {
    Channel& c = output_channel(ch);
    LayoutRun(ch, parsed_layout(layout), values, c.out).run();
    hand_over(ch, c);
}

// There is no channel here, so -1 stands in its place in error messages. The buffer is local, so a
// record left open by $ is simply the last one returned.
std::string format_records(std::string_view layout, std::initializer_list<Value> values) {
    RecordBuffer record("\n");
    LayoutRun(-1, parsed_layout(layout), values, record).run();
    return record.joined();
}

}  // namespace korvan
