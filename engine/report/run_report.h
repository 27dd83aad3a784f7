// The start and the end of a problem's report: banner, file header, the date and time block,
// the problem heading, and the end-of-analysis lines.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace korvan {

// A file name made absolute and split as the header prints it: drive (empty on this platform),
// directory with its closing separator, base name, extension with its point (at most 5
// characters, a longer one cut).
struct PathParts {
    std::string drive;
    std::string directory;
    std::string base;
    std::string extension;
};
// Makes a name absolute against the current directory (at most 260 characters) and splits it.
PathParts split_file_name(std::string_view name);
// Splits a name that is already absolute.
PathParts split_absolute(std::string_view absolute);

// The notice on a name line of the run file that cannot be read.
void write_run_file_notice(int ch);

void write_date_block(int ch, const std::tm& local);
// The start of a problem's report: two empty records from the second problem on, the banner,
// the file header, the date and time block and the problem heading.
void write_report_start(int ch, const std::tm& local);
// The problem heading line alone (the stage or long-term line, or the title).
void write_heading_line(int ch);
// Two empty records, then the heading line.
void write_problem_heading(int ch);
// One empty record, then the heading line: the heading over the solution of a problem.
void write_solution_heading(int ch);
// The two empty records and "END OF ANALYSIS".
void write_end_of_analysis(int ch);

}  // namespace korvan
