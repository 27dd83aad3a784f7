// Layouts of the fixed-layout write in parsed form, parsed once per distinct layout text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

enum class LayoutKind {
    Literal,    // text copied as it stands
    Blanks,     // nX
    EndRecord,  // / (count slashes)
    Text,       // Aw, A (w < 0)
    Integer,    // Iw, Iw.m (d = m, or -1)
    Fixed,      // Fw.d
    Exponent,   // Ew.d, Dw.d (letter E or D)
    Logical,    // Lw
    Scale,      // kP (count = k)
    Group,      // n( ... )
};

struct LayoutItem {
    LayoutKind kind = LayoutKind::Literal;
    int count = 1;  // repeat count; n of nX and of n slashes; k of kP
    int w = -1;
    int d = -1;
    char letter = 'E';
    std::string text;               // the literal
    std::vector<LayoutItem> group;  // the items of a group
};

// One step of a layout: an item (a value item once for each of its count, a group's items once
// for each of its repeats) with the blanks and the scale factor written before it folded in, so
// that a write runs the steps one after the other. Blanks and scale factors before a group, or
// after the last value item, literal or slash, make a step of kind Blanks.
struct LayoutStep {
    LayoutKind kind = LayoutKind::Blanks;  // a value item, Literal, EndRecord, or Blanks
    const LayoutItem* item = nullptr;      // the item it stands for
    int blanks = -1;                       // the blanks of the nX items before it; -1 for none
    bool scales = false;                   // a kP before it sets the scale factor ...
    int scale = 0;                         // ... to k
};

struct Layout {
    std::string text;  // the layout text as the writer gave it
    std::vector<LayoutItem> items;
    // The items as steps, made when the layout is kept for the writes (empty for a layout
    // parsed alone, or one of very many steps: its items are run as they stand), and the step
    // where values left at the end start again.
    std::vector<LayoutStep> steps;
    std::size_t restart_step = 0;
    std::size_t restart = 0;  // where values left at the end of the layout start again
    bool stay = false;        // the stay-on-the-line mark: the last record is left open
    std::string error;        // why the layout text is malformed (empty when it is sound)
};

// Parses a layout text: items separated by commas, blanks outside literals ignored, letters in
// either case, an optional outer pair of parentheses.
Layout parse_layout(std::string_view text);

// The parsed layout of a text, parsed on first use and kept for the rest of the process.
const Layout& parsed_layout(std::string_view text);

// The item as a layout writes it (F10.3, 2I5, ...), for messages.
std::string item_code(const LayoutItem& item);

}  // namespace korvan
