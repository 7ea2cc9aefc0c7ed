#include "FuzzProcess.h"

// libFuzzer's start-up hook, the same for every fuzzer of the client.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    CastwellFuzz::setUpProcess(argc, argv);
    return 0;
}
