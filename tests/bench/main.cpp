/*
 * Runs the benchmarks inside a TestProcess, created once Initialize has taken its own flags from
 * argv.
 */
#include "support/TestProcess.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const TestProcess process(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
