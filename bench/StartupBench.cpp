// Start-up of a generator against an empty frame, each timed as a whole process from exec to its
// first idle event (run under a display: xvfb-run bench/startup_bench).
#include <benchmark/benchmark.h>

#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace {

// Runs the probe as a child process in folder once per iteration and reports the wall time from
// launch to exit, so each measure covers process creation, toolkit start-up and the probe's first
// idle event.
void TimeStartup(benchmark::State& state, const char* probe, const char* folder)
{
    wxExecuteEnv env;
    env.cwd = folder;
    wxGetEnvMap(&env.env);
    // wxExecute takes a null-terminated argument list; this one holds only the program path.
    const wchar_t* argv[] = {nullptr, nullptr};
    const wxString program(probe);
    argv[0] = program.wc_str();
    for (auto _ : state) {
        wxStopWatch watch;
        // The call waits for the child, and wxEXEC_NOEVENTS keeps this process from handling
        // events meanwhile, so nothing else runs inside the timed span.
        const long exitCode = wxExecute(argv, wxEXEC_SYNC | wxEXEC_NOEVENTS, nullptr, &env);
        // Manual time is given in seconds, so the microseconds are divided by a million.
        state.SetIterationTime(watch.TimeInMicro().ToDouble() / 1e6);
        if (exitCode != 0)
            state.SkipWithError("the probe failed");
    }
}

void EmptyFrame(benchmark::State& state)
{
    TimeStartup(state, QX_PROBE_EMPTY, QX_DELIVERED_DATA_DIR "/formbuilder_c51");
}

void FormBuilderC51(benchmark::State& state)
{
    TimeStartup(state, QX_PROBE_C51, QX_DELIVERED_DATA_DIR "/formbuilder_c51");
}

void FormBuilderM0(benchmark::State& state)
{
    TimeStartup(state, QX_PROBE_M0, QX_DELIVERED_DATA_DIR "/formbuilder_m0");
}

} // namespace

// UseManualTime makes the reported time the stopwatch's, not the harness's own, and MinTime(2)
// runs starts for at least two seconds per benchmark.
BENCHMARK(EmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(FormBuilderC51)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(FormBuilderM0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv)
{
    wxInitializer initializer;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
