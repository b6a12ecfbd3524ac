#include "platform/Application.h"
#include "platform/files/Paths.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const zavvo::TemporaryFolder data;
    zavvo::Paths::SetData(data.Path());
    const zavvo::Application application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
