// The benchmarks, and the plays that they run in processes of their own.
#include "OlderFootprint.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1] == Vardello::FootprintOption)
        return Vardello::PlayForFootprint(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
