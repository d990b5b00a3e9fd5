// The program's start until its first refresh, started by bench_startup with the launch time as
// argument.
#include "StartupReport.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    return ReportStartup(argc, argv, argv[1]);
}
