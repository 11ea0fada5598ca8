#pragma once
// The main of a benchmark whose windows live as long as the process: it
// leaves without running the static destructors, which would tear the
// windows down after the application.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#define KET_BENCHMARK_MAIN_KEEPING_WINDOWS()                                                                       \
    int main(int argc, char **argv) {                                                                              \
        benchmark::Initialize(&argc, argv);                                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                                       \
        benchmark::Shutdown();                                                                                     \
        std::fflush(nullptr);                                                                                      \
        std::_Exit(0);                                                                                             \
    }
