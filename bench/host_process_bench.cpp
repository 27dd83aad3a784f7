// The host as a process: a whole run of a free-head pile on 200 user p-y curves of 33 points
// (the input written by make_pile_input.py when the benchmarks are built), beside a bare start of
// the host (korvan --help: the process, the loader and nothing else), and their ratio. The two are
// timed in turns so that the load of the machine falls on both alike; the counters give the
// medians in milliseconds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the host with one argument, its standard streams sent to /dev/null; the seconds it took.
double run_host(const std::string& arg) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string host = KORVAN_HOST;
    std::string argument = arg;
    char* argv[] = {host.data(), argument.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, host.c_str(), &actions, nullptr, argv, environ) != 0) {
        throw std::runtime_error("cannot start " + host);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the host failed on " + arg);
    }
    return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The pile's input in a directory of this process, where the host writes its files.
struct PileCase {
    fs::path dir = fs::temp_directory_path() / ("korvan-pile-" + std::to_string(getpid()));
    fs::path input = dir / "pile.dat";
    PileCase() {
        fs::create_directories(dir);
        fs::copy_file(KORVAN_PILE_INPUT, input, fs::copy_options::overwrite_existing);
    }
    ~PileCase() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

void BM_WholeRunOverBareStart(benchmark::State& state) {
    const PileCase pile;
    std::vector<double> whole;
    std::vector<double> bare;
    for (auto _ : state) {
        bare.push_back(run_host("--help"));
        whole.push_back(run_host(pile.input.string()));
    }
    const double w = median(whole);
    const double b = median(bare);
    state.counters["whole_run_ms"] = w * 1e3;
    state.counters["bare_start_ms"] = b * 1e3;
    state.counters["ratio"] = w / b;
}
BENCHMARK(BM_WholeRunOverBareStart)->Iterations(25)->Unit(benchmark::kMillisecond);

}  // namespace
