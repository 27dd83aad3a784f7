// The parser of layout texts and the process-wide store of parsed layouts.
#include "engine/records/layout_parse.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/records/characters.h"

namespace korvan {

namespace {

// The layout text without the blanks outside its literals.
std::string without_blanks(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    char quote = 0;
    for (char c : text) {
        if (quote != 0) {
            if (c == quote) quote = 0;  // a doubled quote closes and reopens: same result
            s.push_back(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
            s.push_back(c);
        } else if (c != ' ' && c != '\t') {
            s.push_back(c);
        }
    }
    return s;
}

class Parser {
  public:
    explicit Parser(std::string s) : s_(std::move(s)) {}

    Layout parse() {
        Layout layout;
        const bool outer = !s_.empty() && s_[0] == '(';
        if (outer) ++p_;
        list(layout.items, outer, layout.stay);
        if (error_.empty() && p_ != s_.size()) fail("text after the closing parenthesis");
        layout.error = error_;
        for (std::size_t i = 0; i < layout.items.size(); ++i) {
            if (layout.items[i].kind == LayoutKind::Group) layout.restart = i;
        }
        return layout;
    }

  private:
    void fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        p_ = s_.size();
    }

    bool at_end() const { return p_ >= s_.size(); }

    // Digits at the position as a number, or -1 when there are none.
    int number() {
        if (at_end() || !is_digit(s_[p_])) return -1;
        int n = 0;
        while (!at_end() && is_digit(s_[p_])) {
            if (n < 100000) n = n * 10 + (s_[p_] - '0');
            ++p_;
        }
        return n;
    }

    // The items up to the closing parenthesis of a group (or to the end of the text).
    void list(std::vector<LayoutItem>& items, bool closing, bool& stay) {
        for (;;) {
            while (!at_end() && s_[p_] == ',') ++p_;
            if (at_end()) {
                if (closing) fail("a parenthesis is not closed");
                return;
            }
            if (s_[p_] == ')') {
                if (!closing) fail("a closing parenthesis without its opening one");
                ++p_;
                return;
            }
            item(items, stay);
            if (!error_.empty()) return;
        }
    }

    void literal(std::vector<LayoutItem>& items) {
        const char quote = s_[p_++];
        LayoutItem it;
        it.kind = LayoutKind::Literal;
        for (;;) {
            if (at_end()) return fail("a literal is not closed");
            const char c = s_[p_++];
            if (c != quote) {
                it.text.push_back(c);
            } else if (!at_end() && s_[p_] == quote) {
                it.text.push_back(quote);
                ++p_;
            } else {
                break;
            }
        }
        items.push_back(std::move(it));
    }

    void item(std::vector<LayoutItem>& items, bool& stay) {
        const char c = s_[p_];
        if (c == '\'' || c == '"') return literal(items);
        if (c == '$') {
            ++p_;
            stay = true;
            return;
        }
        bool minus = false;
        if (c == '-' || c == '+') {
            minus = c == '-';
            ++p_;
        }
        const int n = number();
        if (at_end()) return fail("the layout ends after a number");
        LayoutItem it;
        it.count = n < 0 ? 1 : n;
        const char letter = upper(s_[p_]);
        if (letter == 'P') {
            if (n < 0) return fail("a scale factor without its number");
            ++p_;
            it.kind = LayoutKind::Scale;
            it.count = minus ? -n : n;
            items.push_back(std::move(it));
            return;
        }
        if (minus || (c == '+')) return fail("a sign before an item that is not a scale factor");
        ++p_;
        switch (letter) {
            case 'X':
                it.kind = LayoutKind::Blanks;
                break;
            case '/':
                it.kind = LayoutKind::EndRecord;
                break;
            case '(':
                it.kind = LayoutKind::Group;
                list(it.group, true, stay);
                break;
            case 'A':
                it.kind = LayoutKind::Text;
                it.w = number();
                break;
            case 'I':
                it.kind = LayoutKind::Integer;
                it.w = number();
                if (it.w < 0) return fail("Iw without its width");
                if (!at_end() && s_[p_] == '.') {
                    ++p_;
                    it.d = number();
                    if (it.d < 0) return fail("Iw.m without its digit count");
                }
                break;
            case 'F':
            case 'E':
            case 'D':
                it.kind = letter == 'F' ? LayoutKind::Fixed : LayoutKind::Exponent;
                it.letter = letter;
                it.w = number();
                if (it.w < 0 || at_end() || s_[p_] != '.') {
                    return fail(std::string(1, letter) + "w.d without its width and decimals");
                }
                ++p_;
                it.d = number();
                if (it.d < 0) return fail(std::string(1, letter) + "w.d without its decimals");
                break;
            case 'L':
                it.kind = LayoutKind::Logical;
                it.w = number();
                if (it.w < 0) return fail("Lw without its width");
                break;
            default:
                return fail(std::string("an unknown item '") + s_[p_ - 1] + "'");
        }
        items.push_back(std::move(it));
    }

    std::string s_;
    std::size_t p_ = 0;
    std::string error_;
};

// The most steps a layout is run by; a layout of more (groups of many repeats) runs its items.
constexpr std::size_t MAX_STEPS = 4096;

// The steps of a list of items, the groups among them repeated, appended to `steps`; `next` holds
// the blanks and scale factor not yet folded into a step. False when they come to more than
// MAX_STEPS, or the items visited (`visits`, the items of every repeat of a group) to many more.
bool add_steps(const std::vector<LayoutItem>& items, Layout& layout, std::vector<LayoutStep>& steps,
               LayoutStep& next, std::size_t& visits) {
    // Blanks and scale factor before a group stay before it: a write whose values start again at
    // the group does not take them again.
    auto flush = [&] {
        if (next.blanks >= 0 || next.scales) steps.push_back(next);
        next = LayoutStep{};
    };
    for (const LayoutItem& it : items) {
        if (steps.size() > MAX_STEPS || ++visits > 4 * MAX_STEPS) return false;
        switch (it.kind) {
            case LayoutKind::Blanks:
                next.blanks = (next.blanks < 0 ? 0 : next.blanks) + (it.count > 0 ? it.count : 0);
                break;
            case LayoutKind::Scale:
                next.scales = true;
                next.scale = it.count;
                break;
            case LayoutKind::Group:
                flush();
                if (&it == &layout.items[layout.restart]) layout.restart_step = steps.size();
                for (int n = 0; n < it.count; ++n) {
                    if (!add_steps(it.group, layout, steps, next, visits)) return false;
                }
                break;
            case LayoutKind::Literal:
            case LayoutKind::EndRecord:
                next.kind = it.kind;
                next.item = &it;
                steps.push_back(next);
                next = LayoutStep{};
                break;
            default:
                if (it.count > 0 && steps.size() + static_cast<std::size_t>(it.count) > MAX_STEPS) {
                    return false;
                }
                for (int n = 0; n < it.count; ++n) {
                    next.kind = it.kind;
                    next.item = &it;
                    steps.push_back(next);
                    next = LayoutStep{};
                }
                break;
        }
    }
    return true;
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

Layout parse_layout(std::string_view text) {
    Layout layout = Parser(without_blanks(text)).parse();
    layout.text = std::string(text);
    return layout;
}

const Layout& parsed_layout(std::string_view text) {
    // The writers pass their layouts as literals, the same text from the same place on every
    // write: a slot per address finds the layout by where its text lies, and a comparison of
    // the text (a layout built in a buffer may change at the same address) confirms it, without
    // hashing the text. The store by text holds every layout and fills the slots; a layout
    // keeps its text, which the comparison reads. A slot not yet filled matches only a text that
    // lies nowhere, and holds no layout. Both are a cache and hold no run state: a layout
    // depends on its text alone, so the layouts that one run parsed serve the next as they are.
    struct Slot {
        const char* data = nullptr;
        const Layout* layout = nullptr;
    };
    constexpr std::size_t SLOTS = 512;
    static Slot slots[SLOTS];
    static std::unordered_map<std::string, Layout, TextHash, std::equal_to<>> store;
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(text.data()) >> 2) % SLOTS];
    if (slot.data == text.data() && slot.layout != nullptr && slot.layout->text == text) {
        return *slot.layout;
    }
    auto found = store.find(text);
    if (found == store.end()) {
        found = store.emplace(std::string(text), parse_layout(text)).first;
        // The steps point to the items where the store keeps them, which never move.
        Layout& layout = found->second;
        if (layout.error.empty()) {
            std::vector<LayoutStep> steps;
            LayoutStep next;
            std::size_t visits = 0;
            if (add_steps(layout.items, layout, steps, next, visits)) {
                if (next.blanks >= 0 || next.scales) steps.push_back(next);
                layout.steps = std::move(steps);
            } else {
                layout.restart_step = 0;
            }
        }
    }
    slot = {text.data(), &found->second};
    return found->second;
}

std::string item_code(const LayoutItem& item) {
    std::string code = item.count != 1 ? std::to_string(item.count) : std::string();
    switch (item.kind) {
        case LayoutKind::Text:
            code += "A";
            break;
        case LayoutKind::Integer:
            code += "I";
            break;
        case LayoutKind::Fixed:
            code += "F";
            break;
        case LayoutKind::Exponent:
            code.push_back(item.letter);
            break;
        case LayoutKind::Logical:
            code += "L";
            break;
        default:
            return code;
    }
    if (item.w >= 0) code += std::to_string(item.w);
    if (item.d >= 0) code += "." + std::to_string(item.d);
    return code;
}

}  // namespace korvan
