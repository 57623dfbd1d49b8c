/*
 * Plays the desktop game's first frame if that option stands alone, and otherwise runs the
 * registered benchmarks.
 */
#include "bench/cold_start.h"

#include <benchmark/benchmark.h>

int main(int count, char** arguments) {
    if (count == 2 && arguments[1] == posy::kFirstFrameOption)
        return posy::PlayFirstFrame();
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
