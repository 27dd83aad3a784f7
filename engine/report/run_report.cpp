/*
 * Writes the opening and closing of a problem's report. write_report_start runs the whole opening
 * in order: banner, file names, date block, problem heading. It reads the file names and version
 * from RUN_FILES and the titles and problem number from RUN_STATE, so both must be filled before
 * the call. File names are made absolute and split into parts before printing, and the heading
 * line is shared by the problem and solution headings.
 */
#include "engine/report/run_report.h"

#include <filesystem>

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/run_state.h"

namespace korvan {

namespace {

std::string cut(std::string_view s, std::size_t n) {
    // A string shorter than n comes back whole.
    return std::string(s.substr(0, n));
}

}  // namespace

// For "/work/walls/stage.report" the parent "/work/walls" gains its closing separator, the base is
// "stage" and the extension is cut to ".repo". A name with several points splits at the last one:
// "a.b.dat" gives "a.b" and ".dat".
PathParts split_absolute(std::string_view absolute) {
    const std::filesystem::path p{std::string(absolute)};
    PathParts parts;
    // Drive letters do not exist here; the drive stays empty.
    std::string dir = p.parent_path().string();
    // The parent of "/stage" is "/", which already ends in a separator; without this test it would
    // become "//".
    if (dir.empty() || dir.back() != '/') dir += '/';
    parts.directory = cut(dir, 256);
    parts.base = cut(p.stem().string(), 256);
    parts.extension = cut(p.extension().string(), 5);
    return parts;
}

PathParts split_file_name(std::string_view name) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::string(name), ec);
    // If the absolute path cannot be formed, the name is used as given instead of throwing. The
    // normalization removes "." and ".." from the text alone, without following links on disk.
    std::string full = ec ? std::string(name) : p.lexically_normal().string();
    // The cut comes before the split, so a path above 260 characters loses its tail, which may
    // include the extension or part of the base name.
    return split_absolute(cut(full, 260));
}

void write_run_file_notice(int ch) {
    write_fmt(ch, "(' PLEASE CREATE AN INPUT DATA FILE AND SAVE IT')");
    write_fmt(ch, "(' BEFORE COMPUTATION.  TRY IT AGAIN!')");
}

namespace {

void write_banner(int ch, std::string_view version) {
    write_fmt(ch, "(5X,73('='))");
    write_fmt(ch, "()");
    write_fmt(ch, "(20X,'  KORVAN for Windows, Version ',A12)", {version});
    write_fmt(ch, "()");
    write_fmt(ch, "(20X,'   A Program for the Analysis of ')");
    write_fmt(ch, "(20X,'   Flexible Retaining Walls ')");
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,73('='))");
    write_fmt(ch, "()");
    write_fmt(ch, "()");
}

void write_file_header(int ch, std::string_view input, std::string_view report,
                       std::string_view plot) {
    // The path line shows the directory of the input file; for the report and plot files just base
    // and extension are printed.
    const PathParts in = split_file_name(input);
    const PathParts out = split_file_name(report);
    const PathParts plt = split_file_name(plot);
    write_fmt(ch, "(5X,'Path to file locations      : ',A,A)", {in.drive, in.directory});
    write_fmt(ch, "(5X,'Name of input data file     : ',A,A)", {in.base, in.extension});
    write_fmt(ch, "(5X,'Name of output file         : ',A,A)", {out.base, out.extension});
    write_fmt(ch, "(5X,'Name of plot output file    : ',A,A)", {plt.base, plt.extension});
    write_fmt(ch, "()");
}

}  // namespace

void write_date_block(int ch, const std::tm& local) {
    static const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
    // Guards the index into kMonths: a month outside 0 to 11 prints as January.
    const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
    write_fmt(ch, "(5X,73('-'))");
    write_fmt(ch, "(26X,'Time and Date of Analysis')");
    write_fmt(ch, "(5X,73('-'))");
    write_fmt(ch, "()");
    // std::tm counts years from 1900, so a tm_year of 126 prints as 2026. I2.2 keeps the leading
    // zero, as in 07:03:09.
    write_fmt(ch, "(15X,'Date:  ',A,' ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
              {kMonths[month], local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min,
               local.tm_sec});
}

void write_heading_line(int ch) {
    // The stage test comes first, so in a staged run problem 1 also prints as a stage, under
    // RUN_TITLE. Without stages, problem 1 prints its own TITLE and later ones print as long-term
    // cases under RUN_TITLE.
    if (CONTROL.NSTAGE > 1) {
        write_fmt(ch, "(6X,'Stage No :',I2,2X,A70)",
                  {RUN_STATE.IPROB, RUN_STATE.RUN_TITLE.first(70)});
    } else if (RUN_STATE.IPROB == 1) {
        write_fmt(ch, "(6X,A70)", {RUN_STATE.TITLE.first(70)});
    } else {
        write_fmt(ch, "(6X,'Long Term :',2X,A70)", {RUN_STATE.RUN_TITLE.first(70)});
    }
}

void write_report_start(int ch, const std::tm& local) {
    // Two empty records set a later problem apart from the one before it in the same report.
    if (RUN_STATE.IPROB >= 2) {
        write_fmt(ch, "()");
        write_fmt(ch, "()");
    }
    write_banner(ch, RUN_FILES.VERSION.view());
    write_file_header(ch, RUN_FILES.INPUT_FILE.trimmed(), RUN_FILES.REPORT_FILE.trimmed(),
                      RUN_FILES.PLOT_FILE.trimmed());
    write_date_block(ch, local);
    write_problem_heading(ch);
}

void write_problem_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_heading_line(ch);
}

void write_solution_heading(int ch) {
    write_fmt(ch, "()");
    write_heading_line(ch);
}

void write_end_of_analysis(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     END OF ANALYSIS                             ')");
}

}  // namespace korvan
