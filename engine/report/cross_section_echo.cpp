/*
 * Prints the echo of a cross section to a report channel as labelled lines, reading the row of one
 * section from the section tables. Control starts at write_cross_section, which splits elastic
 * sections (uniform or tapered) from nonlinear ones, and each branch picks its lines by shape,
 * type or layout code. Those branches choose labels and table columns, while a small set of line
 * writers does the formatting. Many lines are built in pieces: a write whose format ends in $
 * leaves the channel's line open, number writers add to it, and a later write closes it. The order
 * of calls is therefore part of the layout. Unit texts come from the shared UNIT_LABELS, which
 * must be set before anything is printed.
 */
#include "engine/report/cross_section_echo.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records/text_records.h"
#include "engine/report/line_helpers.h"
#include "include/problem.h"

namespace korvan {

namespace {

// Labels of the value lines, 23 characters each.
constexpr std::string_view EQUIVALENT_DIAMETER = " EQUIVALENT DIAMETER : ";
constexpr std::string_view EXTERNAL_DIAMETER = " EXTERNAL DIAMETER   : ";
constexpr std::string_view INTERNAL_DIAMETER = " INTERNAL DIAMETER   : ";
constexpr std::string_view EXTERNAL_WIDTH = " EXTERNAL WIDTH      : ";
constexpr std::string_view EXTERNAL_DEPTH = " EXTERNAL DEPTH      : ";
constexpr std::string_view INTERNAL_WIDTH = " INTERNAL WIDTH      : ";
constexpr std::string_view INTERNAL_DEPTH = " INTERNAL DEPTH      : ";
constexpr std::string_view FLANGE_THICKNESS = " FLANGE THICKNESS    : ";
constexpr std::string_view WEB_THICKNESS = " WEB THICKNESS       : ";
constexpr std::string_view YOUNG_MODULUS = " YOUNG MODULUS       : ";
constexpr std::string_view EQ_YOUNG_MODULUS = " EQ. YOUNG MODULUS   : ";
constexpr std::string_view AISC_SECTION_NAME = " AISC SECTION NAME   : ";
constexpr std::string_view SECTION_NAME = " SECTION NAME        : ";
constexpr std::string_view TYPE_LABEL = " TYPE                : ";
// One character shorter than the other labels, as it has no blank after the colon. The texts
// paired with it begin with their own blank, so the words still start at the common column.
constexpr std::string_view CROSS_SECTION_TYPE = " CROSS SECTION TYPE  :";
constexpr std::string_view COVER = " COVER               : ";
constexpr std::string_view VOID_DIAMETER = " VOID DIAMETER       : ";

// The units a value line ends with.
enum class Unit { None, Dimension, Stress, Area, Force };

// The pieces of a unit text after its leading blank.
struct UnitPieces {
    // Views of the label texts, not copies, so they are meant to be used at once and not kept
    // across a change of the unit labels.
    std::array<std::string_view, 5> piece;
    // Number of leading entries of piece in use; the rest stay empty views. Zero stands for a
    // value without a unit.
    int count = 0;
};

// Splits a unit into separately writable parts, because tapered_line adds them one at a time to an
// open line while unit_text joins them. A stress has five parts (force, slash, length, power sign,
// two), an area the last three of these, and a dimension or a force just one.
UnitPieces unit_pieces(Unit u) {
    const UnitLabels& l = UNIT_LABELS;
    switch (u) {
        case Unit::Dimension:
            return {{l.USEC2.view()}, 1};
        case Unit::Stress:
            return {{l.USEC3.view(), l.USLASH.view(), l.ULEN2.view(), l.UPOW.view(), l.UTWO.view()},
                    5};
        case Unit::Area:
            return {{l.ULEN2.view(), l.UPOW.view(), l.UTWO.view()}, 3};
        case Unit::Force:
            return {{l.USEC3.view()}, 1};
        case Unit::None:
            break;
    }
    return {};
}

// Joins the pieces without blanks between them; the blank before the unit comes from the 1X of the
// caller's format. Unit::None gives an empty string.
std::string unit_text(Unit u) {
    const UnitPieces p = unit_pieces(u);
    std::string s;
    for (int k = 0; k < p.count; ++k) s += p.piece[k];
    return s;
}

// Ends an open line by an empty free-format write.
void close_line(int ch) {
    write_list(ch);
}

// T: 5 blanks and the texts.
void text_line(int ch, std::string_view a) {
    write_fmt(ch, "(5X,A)", {a});
}
void text_line(int ch, std::string_view a, std::string_view b) {
    write_fmt(ch, "(5X,A,A)", {a, b});
}
// T with a name cut to its first 32 characters.
void name_line(int ch, std::string_view label, const FixedText<80>& name) {
    write_fmt(ch, "(5X,A,A32)", {label, name});
}

// V: the label, the value in 13 columns and the unit; closed when there is no unit.
void value_line(int ch, std::string_view label, double x, Unit u) {
    // The first two writes leave the line open, so exactly one closing write must follow: the unit
    // record, or close_line when there is no unit. With a 23-character label the value takes
    // columns 29 to 41 (5 + 23 = 28 before it) and the unit starts in column 43.
    write_fmt(ch, "(5X,A,$)", {label});
    WRNUM(ch, 13, 5, x);
    if (u == Unit::None) {
        close_line(ch);
    } else {
        write_fmt(ch, "(1X,A)", {unit_text(u)});
    }
}

// C: the label and a count in 13 columns; closed.
void count_line(int ch, std::string_view label, int n) {
    // The count uses the same 13 columns as the numbers of value_line, so counts and values share
    // their right edge.
    write_fmt(ch, "(5X,A,$)", {label});
    WRINT(ch, 13, n);
    close_line(ch);
}

// W: the label and the word of a code. A code without a word leaves the line open: the next
// line's text continues it.
void word_line(int ch, std::string_view label, std::optional<std::string_view> word) {
    write_fmt(ch, "(5X,A,$)", {label});
    // The words passed here are padded to 13 characters to fill A13 exactly. A longer word would
    // be cut and a shorter one moved to the right, so a new word needs the same padding.
    if (word) write_fmt(ch, "(5X,A13)", {*word});
}

// TV: the label, the top value with its unit, the bottom value with its unit; the bottom value
// starts 10 columns after the end of the top value.
void tapered_line(int ch, std::string_view label, double top, double bottom, Unit u) {
    // The line stays open through the top value and its unit, which is why the unit goes out
    // through WRCHR piece by piece and not as a record of its own. The last write, with the bottom
    // unit, closes the line.
    write_fmt(ch, "(5X,A,$)", {label});
    WRNUM(ch, 13, 5, top);
    WRBLNK(ch, 1);
    const UnitPieces p = unit_pieces(u);
    for (int k = 0; k < p.count; ++k) WRCHR(ch, p.piece[k]);
    // Brings the gap between the two values to 10 columns: 1 blank, a two-character length unit
    // and these 7. The longer stress unit gets no padding. Dimension and Stress are the units used
    // here; another one would need its own padding to keep the columns in line.
    if (u == Unit::Dimension) WRBLNK(ch, 7);
    WRNUM(ch, 13, 5, bottom);
    write_fmt(ch, "(1X,A)", {unit_text(u)});
}

// A dimension line of the elastic shapes: its label and SECPROP column (top; the bottom is the
// column 18 further on).
struct ShapeLine {
    std::string_view label;
    // An index into a SECPROP row, where the first property is column 1.
    int column;
};

using ShapeLines = std::initializer_list<ShapeLine>;

// The order of each list is the order of the printed lines. These objects live as long as the
// program, and so do the arrays behind them, so the lists can be passed by value without copying
// their entries.
const ShapeLines GENERAL_LINES = {{EQUIVALENT_DIAMETER, 1}};
const ShapeLines CIRCULAR_PIPE_LINES = {{EXTERNAL_DIAMETER, 1}, {INTERNAL_DIAMETER, 2}};
const ShapeLines RECTANGULAR_PIPE_LINES = {{EQUIVALENT_DIAMETER, 1},
                                           {EXTERNAL_WIDTH, 3},
                                           {EXTERNAL_DEPTH, 4},
                                           {INTERNAL_WIDTH, 5},
                                           {INTERNAL_DEPTH, 6}};
const ShapeLines I_SECTION_LINES = {{EQUIVALENT_DIAMETER, 1},
                                    {EXTERNAL_WIDTH, 3},
                                    {EXTERNAL_DEPTH, 4},
                                    {FLANGE_THICKNESS, 7},
                                    {WEB_THICKNESS, 8}};
// Column 1 is left out of both AISC lists because uniform_elastic_lines prints it beforehand, with
// a label that depends on the section.
const ShapeLines AISC_FLANGED_LINES = {
    {EXTERNAL_WIDTH, 3}, {EXTERNAL_DEPTH, 4}, {FLANGE_THICKNESS, 7}, {WEB_THICKNESS, 8}};
// Column 37 lies past the bottom values, which are the top columns shifted by 18 (17 becomes 35).
// It has no bottom partner, so this list suits uniform sections and must not go to
// tapered_shape_lines.
const ShapeLines AISC_PIPE_LINES = {{INTERNAL_DIAMETER, 2}, {" THICKNESS           : ", 37}};

// Prints the top column of each entry. The lines are all dimensions, so a property with another
// unit, such as the modulus, has to be printed apart from the lists.
void shape_lines(int ch, const double* prop, ShapeLines lines) {
    for (const ShapeLine& s : lines) value_line(ch, s.label, prop[s.column], Unit::Dimension);
}

// Takes the same lists as shape_lines and finds the bottom value by the shift of 18: the external
// width, column 3, is paired with column 21.
void tapered_shape_lines(int ch, const double* prop, ShapeLines lines) {
    for (const ShapeLine& s : lines) {
        tapered_line(ch, s.label, prop[s.column], prop[s.column + 18], Unit::Dimension);
    }
}

// Gives the text for an AISC family code. A code not listed, such as 5 or 13, gets the plain text
// without a family, so the type line is printed for every code.
std::string_view aisc_type_text(int family) {
    switch (family) {
        case 0:
            return " AISC SECTION (W) ";
        case 1:
            return " AISC SECTION (M) ";
        case 2:
            return " AISC SECTION (S) ";
        case 3:
            return " AISC SECTION (HP)";
        case 11:
            return " AISC SECTION (HSS) ";
        case 12:
            return " AISC SECTION (PIPE)";
        default:
            return " AISC SECTION       ";
    }
}

// The meaning of a type code depends on the source: type 2 is "PZ" for source 1 but "PAN" for a
// user-defined section. Source 0 has no type words, and an unlisted code gives no value, on which
// the caller leaves out the whole TYPE line.
std::optional<std::string_view> sheet_pile_type(int source, int type) {
    if (source == 1) {
        switch (type) {
            case 0:
                return "NZ";
            case 1:
                return "AZ";
            case 2:
                return "PZ";
            case 3:
                return "SCZ/SKZ";
            case 4:
                return "AS/PS";
            case 5:
                return "SKL/SKS";
            case 6:
                return "U_PILES";
            default:
                return std::nullopt;
        }
    }
    if (source == 0) return std::nullopt;
    switch (type) {
        case 0:
            return "FLAT";
        case 1:
            return " Z";
        case 2:
            return "PAN";
        case 3:
            return " U";
        default:
            return std::nullopt;
    }
}

// Uses the SECPROP columns of the other shapes under sheet pile names: 3 is the width, 4 the
// depth, 7 the flange and 8 the web thickness. Sources other than 0 and 1 are shown as user
// defined.
void sheet_piling_lines(int ch, const SectionTables& t, int i) {
    const int source = t.SECHDR[i][SECHDR_COL::SPSRC];
    const int type = t.SECHDR[i][SECHDR_COL::SPTYP];
    const double* prop = t.SECPROP[i];
    constexpr std::string_view source_label = " SOURCE              : ";
    if (source == 0) {
        text_line(ch, source_label, "USS");
    } else if (source == 1) {
        text_line(ch, source_label, "NUCOR");
    } else {
        text_line(ch, source_label, "USER DEFINED");
    }
    if (const auto word = sheet_pile_type(source, type)) text_line(ch, TYPE_LABEL, *word);
    name_line(ch, SECTION_NAME, t.SHAPENAME[i]);
    value_line(ch, " WIDTH               : ", prop[3], Unit::Dimension);
    value_line(ch, " DEPTH               : ", prop[4], Unit::Dimension);
    value_line(ch, WEB_THICKNESS, prop[8], Unit::Dimension);
    // Decides whether a flange thickness is shown besides the web thickness. For source 1, types 0
    // to 2 (NZ, AZ, PZ) show the web alone and type 3 (SCZ/SKZ) shows both. For source 2, type 0
    // (FLAT) shows the web alone and types 1 to 3 show both. Source 0 shows no flange line.
    const bool flanged = (source == 1 && (type < 0 || type > 2)) || (source == 2 && type > 0);
    if (flanged) value_line(ch, FLANGE_THICKNESS, prop[7], Unit::Dimension);
}

// Prints the type text, then the dimensions of the shape, then the modulus from column 17, which
// is common to all shapes. An unlisted shape code gets the modulus line alone.
void uniform_elastic_lines(int ch, const SectionTables& t, int i) {
    const double* prop = t.SECPROP[i];
    switch (t.SECHDR[i][SECHDR_COL::ISHAPE]) {
        case 0:
            text_line(ch, CROSS_SECTION_TYPE, " GENERAL SECTION  ");
            shape_lines(ch, prop, GENERAL_LINES);
            break;
        case 1:
            text_line(ch, CROSS_SECTION_TYPE, " CIRCULAR PIPE    ");
            shape_lines(ch, prop, CIRCULAR_PIPE_LINES);
            break;
        case 2:
            text_line(ch, CROSS_SECTION_TYPE, " RECTANGULAR PIPE ");
            shape_lines(ch, prop, RECTANGULAR_PIPE_LINES);
            break;
        case 3:
            text_line(ch, CROSS_SECTION_TYPE, " I SECTION        ");
            shape_lines(ch, prop, I_SECTION_LINES);
            break;
        case 4:
            text_line(ch, CROSS_SECTION_TYPE, " H SECTION        ");
            shape_lines(ch, prop, I_SECTION_LINES);
            break;
        case 5: {
            const int family = t.SECHDR[i][SECHDR_COL::AISCF];
            text_line(ch, CROSS_SECTION_TYPE, aisc_type_text(family));
            name_line(ch, AISC_SECTION_NAME, t.SHAPENAME[i]);
            // The flag changes the label and nothing else; the value is column 1 in both cases.
            const bool equivalent = t.SECHDR[i][SECHDR_COL::DIALBL] == 0;
            value_line(ch, equivalent ? EQUIVALENT_DIAMETER : EXTERNAL_DIAMETER, prop[1],
                       Unit::Dimension);
            // Families above 11 are echoed as pipes, with internal diameter and thickness. HSS,
            // family 11, falls on the flanged side and shows width, depth, flange and web.
            shape_lines(ch, prop, family > 11 ? AISC_PIPE_LINES : AISC_FLANGED_LINES);
            break;
        }
        case 6:
            text_line(ch, CROSS_SECTION_TYPE, " SHEET PILING     ");
            sheet_piling_lines(ch, t, i);
            break;
        default:
            break;
    }
    value_line(ch, YOUNG_MODULUS, prop[17], Unit::Stress);
}

void tapered_elastic_lines(int ch, const SectionTables& t, int i) {
    const double* prop = t.SECPROP[i];
    switch (t.SECHDR[i][SECHDR_COL::ISHAPE]) {
        case 0:
            text_line(ch, CROSS_SECTION_TYPE, " GENERAL SECTION  ");
            break;
        case 1:
            text_line(ch, CROSS_SECTION_TYPE, " CIRCULAR PIPE    ");
            break;
        case 2:
            text_line(ch, CROSS_SECTION_TYPE, " RECTANGULAR PIPE ");
            break;
        case 3:
            text_line(ch, CROSS_SECTION_TYPE, " I SECTION        ");
            break;
        default:
            text_line(ch, CROSS_SECTION_TYPE, " H SECTION        ");
            break;
    }
    // The first text is as long as a value label, so TOP and BOTTOM are placed relative to the
    // column where the top values start.
    text_line(ch, " TAPERED SECTION       ", "         TOP                  BOTTOM");
    switch (t.SECHDR[i][SECHDR_COL::ISHAPE]) {
        case 0:
            tapered_shape_lines(ch, prop, GENERAL_LINES);
            break;
        case 1:
            tapered_shape_lines(ch, prop, CIRCULAR_PIPE_LINES);
            break;
        case 2:
            tapered_shape_lines(ch, prop, RECTANGULAR_PIPE_LINES);
            break;
        default:
            tapered_shape_lines(ch, prop, I_SECTION_LINES);
            break;
    }
    // Column 35 is the bottom modulus, column 17 plus the same shift of 18 that the dimensions
    // use.
    tapered_line(ch, YOUNG_MODULUS, prop[17], prop[35], Unit::Stress);
}

// --- Nonlinear sections ----------------------------------------------------------------------

std::optional<std::string_view> nonlinear_type_text(int type, int steel_form) {
    switch (type) {
        case 1:
            return " RECTANGULAR CONCRETE PILE  ";
        case 2:
            return " ROUND CONCRETE SHAFT       ";
        case 3:
            return " ROUND CONC. SHAFT, CASING (AND STEEL SECTION)";
        case 4:
            return " ROUND PRESTRESSED PILE     ";
        case 5:
            return " SQUARE PRESTRESSED PILE    ";
        case 6:
            return " OCTOGONAL PRESTRESSED PILE ";
        case 7:
            return " STEEL PIPE PILE            ";
        case 8:
            return steel_form == 0 ? " STEEL I SECTION PILE       "
                                   : " STEEL H SECTION PILE       ";
        case 9:
            return " STEEL AISC SECTION PILE    ";
        case 10:
            return " USER DEFINED EI            ";
        default:
            return std::nullopt;
    }
}

// Shared by the steel pipe pile, the pipe embedded in a round shaft and the AISC pipe families,
// which all keep their diameter and thickness in NLSECR columns 10 and 11.
void steel_pipe_lines(int ch, const double* nlr) {
    value_line(ch, " DIAMETER STEEL      : ", nlr[10], Unit::Dimension);
    value_line(ch, " THICKNESS STEEL     : ", nlr[11], Unit::Dimension);
}

// Here the flange thickness is column 7 and the web thickness column 6 of NLSECR, unlike SECPROP,
// where the web is column 8. Columns 1 and 2 also hold the width and depth of a rectangular
// concrete pile. An embedded section can use them because the concrete of type 3 is round and is
// read from column 3.
void steel_flanged_lines(int ch, const double* nlr) {
    value_line(ch, EXTERNAL_WIDTH, nlr[1], Unit::Dimension);
    value_line(ch, EXTERNAL_DEPTH, nlr[2], Unit::Dimension);
    value_line(ch, FLANGE_THICKNESS, nlr[7], Unit::Dimension);
    value_line(ch, WEB_THICKNESS, nlr[6], Unit::Dimension);
}

// Printed after the geometry of the steel, whatever its form; the casing of type 3 has its own
// modulus and yield strength in columns 13 and 14.
void steel_material_lines(int ch, const double* nlr) {
    value_line(ch, " ES STEEL            : ", nlr[15], Unit::Stress);
    value_line(ch, " FY STEEL            : ", nlr[16], Unit::Stress);
}

// An AISC steel section: a pipe for the families above HSS, else flanged.
void steel_aisc_lines(int ch, int family, const double* nlr) {
    // Uses the same limit as the elastic AISC echo, so a given family is shown as a pipe or as a
    // flanged section in both.
    if (family > 11) {
        steel_pipe_lines(ch, nlr);
    } else {
        steel_flanged_lines(ch, nlr);
    }
}

// Takes values from two tables: the equivalent diameter from SECPROP column 1, the real dimensions
// from NLSECR. Round sections (types 2 to 4) show their own diameter and no equivalent one. Types
// 7 and above have no concrete and print nothing here.
void concrete_geometry_lines(int ch, int type, const double* prop, const double* nlr) {
    switch (type) {
        case 1:
            value_line(ch, EQUIVALENT_DIAMETER, prop[1], Unit::Dimension);
            value_line(ch, EXTERNAL_WIDTH, nlr[1], Unit::Dimension);
            value_line(ch, EXTERNAL_DEPTH, nlr[2], Unit::Dimension);
            break;
        case 2:
            value_line(ch, EXTERNAL_DIAMETER, nlr[3], Unit::Dimension);
            break;
        case 3:
            value_line(ch, " CONCRETE DIAMETER   : ", nlr[3], Unit::Dimension);
            break;
        case 4:
            value_line(ch, EXTERNAL_DIAMETER, nlr[3], Unit::Dimension);
            value_line(ch, VOID_DIAMETER, nlr[4], Unit::Dimension);
            break;
        case 5:
            value_line(ch, EQUIVALENT_DIAMETER, prop[1], Unit::Dimension);
            value_line(ch, EXTERNAL_WIDTH, nlr[1], Unit::Dimension);
            value_line(ch, " CORNER CHAMFER      : ", nlr[5], Unit::Dimension);
            value_line(ch, VOID_DIAMETER, nlr[4], Unit::Dimension);
            break;
        case 6:
            value_line(ch, EQUIVALENT_DIAMETER, prop[1], Unit::Dimension);
            value_line(ch, EXTERNAL_WIDTH, nlr[1], Unit::Dimension);
            value_line(ch, VOID_DIAMETER, nlr[4], Unit::Dimension);
            break;
        default:
            break;
    }
}

// Type 3: the casing, then the embedded steel section.
void casing_and_embedded_steel_lines(int ch, const SectionTables& t, int i) {
    const int* nli = t.NLSECI[i];
    const double* nlr = t.NLSECR[i];
    // A casing counts as present when both its diameter and its thickness are positive. If either
    // is zero, one "NO CASING" line replaces all four casing lines, including modulus and
    // strength.
    if (nlr[8] > 0.0 && nlr[9] > 0.0) {
        value_line(ch, " DIAMETER CASING     : ", nlr[8], Unit::Dimension);
        value_line(ch, " THICKNESS CASING    : ", nlr[9], Unit::Dimension);
        value_line(ch, " ES CASING           : ", nlr[13], Unit::Stress);
        value_line(ch, " FY CASING           : ", nlr[14], Unit::Stress);
    } else {
        text_line(ch, " DIAMETER CASING     : NO CASING");
    }
    const int embedded = nli[2];
    // A negative code prints nothing at all about embedded steel, whereas 0 prints an explicit
    // NONE. Both return early, so the steel material lines below are reached for a positive code.
    if (embedded < 0) return;
    switch (embedded) {
        case 0:
            text_line(ch, " EMBEDDED STEEL SECT : NONE");
            return;
        case 1:
            text_line(ch, " EMBEDDED STEEL SECT : PIPE");
            steel_pipe_lines(ch, nlr);
            break;
        case 2:
            text_line(ch,
                      nli[3] == 0 ? " EMBEDDED STEEL SECT : I   " : " EMBEDDED STEEL SECT : H   ");
            steel_flanged_lines(ch, nlr);
            break;
        case 3:
            text_line(ch, " EMBEDDED STEEL SECT : AISC");
            // The embedded AISC section is named from STEELNAME, as the AISC pile of type 9 is;
            // elastic sections take the name from SHAPENAME.
            name_line(ch, AISC_SECTION_NAME, t.STEELNAME[i]);
            steel_aisc_lines(ch, nli[4], nlr);
            break;
        default:
            break;
    }
    steel_material_lines(ch, nlr);
}

// Called for every nonlinear type, and silent for types 1 to 6, whose steel is echoed elsewhere. A
// user-defined EI (type 10) has neither steel dimensions nor strengths, just the equivalent
// diameter and the index of its EI set.
void steel_pile_lines(int ch, const SectionTables& t, int i) {
    const int* nli = t.NLSECI[i];
    const double* nlr = t.NLSECR[i];
    const double* prop = t.SECPROP[i];
    switch (nli[NLSECI_COL::NLTYPE]) {
        case 7:
            steel_pipe_lines(ch, nlr);
            steel_material_lines(ch, nlr);
            break;
        case 8:
            value_line(ch, EQUIVALENT_DIAMETER, prop[1], Unit::Dimension);
            steel_flanged_lines(ch, nlr);
            steel_material_lines(ch, nlr);
            break;
        case 9:
            name_line(ch, AISC_SECTION_NAME, t.STEELNAME[i]);
            // For an AISC pile the equivalent diameter is shown when entry 30 of NLSECI is zero
            // and left out otherwise.
            if (nli[30] == 0) value_line(ch, EQUIVALENT_DIAMETER, prop[1], Unit::Dimension);
            steel_aisc_lines(ch, nli[4], nlr);
            steel_material_lines(ch, nlr);
            break;
        case 10:
            value_line(ch, EQUIVALENT_DIAMETER, prop[1], Unit::Dimension);
            write_fmt(ch, "(5X,A,I5)", {" NONLINEAR EI INDEX  : ", nli[NLSECI_COL::UDEI_SET]});
            break;
        default:
            break;
    }
}

// The per-element coordinate list of bars or strands: the heading and, per element, the
// columns 3 and 4 of its values.
void coordinate_list(int ch, std::string_view heading, std::string_view element, int gap,
                     const double (&x)[5 + 1][MAX_SECTION_ITEMS + 1], int n) {
    // The heading puts each unit over its own column of values. Counted after the 23-character
    // label, the values take columns 1 to 13 and 17 to 29 and the units columns 9 to 10 and 25 to
    // 26, which is the same place within each value.
    const std::string_view dim = UNIT_LABELS.USEC2.view();
    write_fmt(ch, "(5X,A,7X,1X,A2,13X,1X,A2,$)", {heading, dim, dim});
    close_line(ch);
    // Elements are numbered from 1, and the first index of x selects the value while the second
    // selects the element, so x[3][k] and x[4][k] belong to the same bar or strand.
    for (int k = 1; k <= n; ++k) {
        write_fmt(ch, "(5X,A,I4,$)", {element, k});
        WRBLNK(ch, gap);
        write_fmt(ch, "(A,$)", {" : "});
        WRNUM(ch, 13, 5, x[3][k]);
        WRBLNK(ch, 3);
        WRNUM(ch, 13, 5, x[4][k]);
        close_line(ch);
    }
}

// The table of a manual layout: per element the columns 2 to 5 of its values.
void manual_table(int ch, std::string_view title, const double (&x)[5 + 1][MAX_SECTION_ITEMS + 1],
                  int n) {
    // In a manual layout columns 2 to 5 are diameter, area and the two coordinates. The
    // coordinates are thus in columns 4 and 5 here, while coordinate_list takes 3 and 4 for the
    // other layouts, so the two writers cannot be exchanged.
    const UnitLabels& l = UNIT_LABELS;
    write_fmt(ch, "(5X,A10,5X,'DIAM ',A2,6X,'AREA ',A2,A2,A1)",
              {title, l.USEC2, l.ULEN2, l.UPOW, l.UTWO});
    write_fmt(ch, "(6X,'COORDY',A2,6X,'COORDZ',A2,$)", {l.USEC2, l.USEC2});
    close_line(ch);
    for (int k = 1; k <= n; ++k) {
        WRBLNK(ch, 5);
        WRINT(ch, 5, k);
        // Each value takes 3 blanks and 13 columns, so the four of them add 64 columns to the 10
        // used by the margin and the element number.
        for (int m = 2; m <= 5; ++m) {
            WRBLNK(ch, 3);
            WRNUM(ch, 13, 5, x[m][k]);
        }
        close_line(ch);
    }
}

// The word for layout 1 comes from the caller because bars are then rectangular and strands
// square. Other codes give no value, and word_line then leaves its line open.
std::optional<std::string_view> layout_word(int layout, std::string_view second) {
    switch (layout) {
        case 0:
            return " CIRCULAR    ";
        case 1:
            return second;
        case 2:
            return " MANUAL      ";
        default:
            return std::nullopt;
    }
}

// The echo of a section's bars or strands: the labels and NLSECR columns of one kind.
struct ElementKind {
    std::string_view count_label;
    std::string_view diameter_label;
    // This and the other column fields are indexes into an NLSECR row.
    int diameter_column;
    std::string_view area_label;
    int area_column;
    std::string_view material_label;  // modulus of the bars, strength of the strands
    int material_column;
    std::string_view load_label;  // yield strength of the bars, prestressing force of strands
    int load_column;
    // Needed because the load line means different things: a strength, printed as a stress, for
    // bars, and a force for strands.
    Unit load_unit;
    std::string_view layout_label;
    std::string_view layout_one;  // the word of layout code 1
    // Read for the circular and the rectangular or square layouts; a manual layout has no cover
    // line.
    int cover_column;
    std::string_view coords_heading;
    std::string_view element_label;
    // Makes up for the different lengths of the element labels. For bars 9 + 4 + 7 = 20
    // characters, for strands 10 + 4 + 6 = 20, and the 3 of the colon text bring both to 23, the
    // length of a value label, so coordinates line up with the values above them.
    int element_gap;  // blanks between the element number and its colon
    std::string_view manual_title;
};

// The initializers must stay in the order in which the fields are declared. Area is column 17 and
// diameter 18, the reverse of the strands, where the diameter comes first.
constexpr ElementKind BARS = {
    .count_label = " NUMBER REBARS       : ",
    .diameter_label = " DIAMETER REINF.     : ",
    .diameter_column = 18,
    .area_label = " AREA REINFORCEMENT  : ",
    .area_column = 17,
    .material_label = " ES REINFORCEMENT    : ",
    .material_column = 20,
    .load_label = " FY REINFORCEMENT    : ",
    .load_column = 21,
    .load_unit = Unit::Stress,
    .layout_label = " REINF. LAYOUT       : ",
    .layout_one = " RECTANGULAR ",
    .cover_column = 19,
    .coords_heading = " REINF. COORDS       : ",
    .element_label = " - REBAR ",
    .element_gap = 7,
    .manual_title = "  REBAR   ",
};
// Strand data fill NLSECR columns 26 to 30, apart from the bars' 17 to 21. The material line shows
// the strand strength, and the load line the initial force.
constexpr ElementKind STRANDS = {
    .count_label = " NUMBER STRANDS      : ",
    .diameter_label = " DIAMETER STRAND     : ",
    .diameter_column = 26,
    .area_label = " AREA STRAND         : ",
    .area_column = 27,
    .material_label = " FU STRAND           : ",
    .material_column = 29,
    .load_label = " INITIAL PRESS. FORCE: ",
    .load_column = 30,
    .load_unit = Unit::Force,
    .layout_label = " STRAND LAYOUT       : ",
    .layout_one = " SQUARE      ",
    .cover_column = 28,
    .coords_heading = " STRAND COORDS       : ",
    .element_label = " - STRAND ",
    .element_gap = 6,
    .manual_title = "  STRAND  ",
};

// n elements in the given layout (0 circular, 1 rectangular or square, 2 manual). The lists
// show no more elements than the table has rows.
void element_lines(int ch, const ElementKind& kind, const double* nlr,
                   const double (&x)[5 + 1][MAX_SECTION_ITEMS + 1], int n, int layout) {
    // The count is printed as given, even when it exceeds the table; just the number of listed
    // rows is limited below.
    count_line(ch, kind.count_label, n);
    const int rows = within_room(n, MAX_SECTION_ITEMS);
    // One diameter and one area hold for all elements of a generated layout. In a manual layout
    // they can differ per element, so they appear in the table instead.
    if (layout < 2) {
        value_line(ch, kind.diameter_label, nlr[kind.diameter_column], Unit::Dimension);
        value_line(ch, kind.area_label, nlr[kind.area_column], Unit::Area);
    }
    value_line(ch, kind.material_label, nlr[kind.material_column], Unit::Stress);
    value_line(ch, kind.load_label, nlr[kind.load_column], kind.load_unit);
    word_line(ch, kind.layout_label, layout_word(layout, kind.layout_one));
    if (layout < 2) {
        value_line(ch, COVER, nlr[kind.cover_column], Unit::Dimension);
        coordinate_list(ch, kind.coords_heading, kind.element_label, kind.element_gap, x, rows);
    } else if (layout == 2) {
        manual_table(ch, kind.manual_title, x, rows);
    }
}

// Reached for types 1 and 2. The round shaft gets a line for spiral or hoop, the rectangular pile
// the numbers of legs in the two directions; the remaining lines are common to both.
void confinement_lines(int ch, const SectionTables& t, int i) {
    const int type = t.NLSECI[i][NLSECI_COL::NLTYPE];
    const int* nli = t.NLSECI[i];
    const double* nlr = t.NLSECR[i];
    write_fmt(ch, "(5X,A,$)", {" CONFINED SECTION      "});
    close_line(ch);
    if (type == 2) {
        // Stays empty for a code other than 0 and 1, in which case the line with the number of
        // transverse bars continues this one.
        std::optional<std::string_view> word;
        if (nli[12] == 0) word = " SPIRAL      ";
        if (nli[12] == 1) word = " HOOP        ";
        word_line(ch, " TRANSV. REINF. TYPE : ", word);
    }
    count_line(ch, " NUMBER TR. REBARS   : ", nli[15]);
    if (type == 1) {
        count_line(ch, " NUMBER LEGS Y       : ", nli[16]);
        count_line(ch, " NUMBER LEGS Z       : ", nli[17]);
    }
    value_line(ch, " DIAMETER TR. REINF. : ", nlr[23], Unit::Dimension);
    value_line(ch, " AREA TRANSV. REINF. : ", nlr[22], Unit::Area);
    value_line(ch, " SPACING TR. REINF.  : ", nlr[24], Unit::Dimension);
    value_line(ch, " FY TRANSV. REINF.   : ", nlr[25], Unit::Stress);
    // The three strain hardening values are printed when the option is positive. They have no
    // unit, so value_line closes their lines without one.
    if (nli[33] > 0) {
        text_line(ch, " USE STRAIN HARDENING MODEL ");
        value_line(ch, " ESH                 : ", nlr[34], Unit::None);
        value_line(ch, " ESU                 : ", nlr[35], Unit::None);
        value_line(ch, " FU/FY               : ", nlr[36], Unit::None);
    }
}

// Sets the order of the nonlinear echo: type, concrete outline and strength, casing and embedded
// steel, steel pile, reinforcement, equivalent modulus. The helpers for concrete and steel piles
// are called without a test because they ignore types that are not theirs.
void nonlinear_lines(int ch, const SectionTables& t, int i) {
    const int* nli = t.NLSECI[i];
    const double* nlr = t.NLSECR[i];
    const double* prop = t.SECPROP[i];
    const int type = nli[NLSECI_COL::NLTYPE];
    if (const auto text = nonlinear_type_text(type, nli[3])) {
        text_line(ch, CROSS_SECTION_TYPE, *text);
    }
    concrete_geometry_lines(ch, type, prop, nlr);
    if (type <= 6) value_line(ch, " CONCRETE FC         : ", nlr[12], Unit::Stress);
    if (type == 3) casing_and_embedded_steel_lines(ch, t, i);
    steel_pile_lines(ch, t, i);
    if (type <= 3) {
        // Bars are listed when their count, entry 10, is positive; entry 7 is their layout. The
        // equivalent modulus follows with or without bars.
        if (nli[10] > 0) element_lines(ch, BARS, nlr, t.REBARS[i], nli[10], nli[7]);
        value_line(ch, EQ_YOUNG_MODULUS, prop[17], Unit::Stress);
    }
    // Confinement comes after the modulus line and is limited to types 1 and 2; a cased shaft
    // (type 3) has no such block even if entry 11 is positive.
    if (type <= 2 && nli[11] > 0) confinement_lines(ch, t, i);
    // Prestressed piles echo strands in place of bars, with the count in entry 22 and the layout
    // in entry 20. Types 7 to 10 get neither block, so they show no equivalent modulus.
    if (type >= 4 && type <= 6) {
        if (nli[22] > 0) element_lines(ch, STRANDS, nlr, t.STRANDS[i], nli[22], nli[20]);
        value_line(ch, EQ_YOUNG_MODULUS, prop[17], Unit::Stress);
    }
}

}  // namespace

// Kept apart from write_cross_section, which prints no heading itself, so that one heading can
// stand above several sections. The empty format writes a blank line.
void write_cross_sections_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'* CROSS SECTIONS *')");
}

// The index i is both the row read in every table and the number printed, without any offset, so
// it must be a valid row. A zero IPROP means elastic; any other value is echoed as nonlinear, and
// the taper flag is then not looked at.
void write_cross_section(int ch, const SectionTables& t, int i) {
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,A,I5)", {" CROSS SECTION       : ", i});
    name_line(ch, SECTION_NAME, t.SECNAME[i]);
    if (t.SECHDR[i][SECHDR_COL::IPROP] == 0) {
        text_line(ch, TYPE_LABEL, " ELASTIC");
        if (t.SECHDR[i][SECHDR_COL::ITAPER] == 0) {
            uniform_elastic_lines(ch, t, i);
        } else {
            tapered_elastic_lines(ch, t, i);
        }
    } else {
        text_line(ch, TYPE_LABEL, " NONLINEAR");
        nonlinear_lines(ch, t, i);
    }
}

}  // namespace korvan
