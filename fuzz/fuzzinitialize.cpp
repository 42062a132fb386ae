// The set-up of every target that libFuzzer's own main runs, before its first input.
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    dalvora::fuzz::initialised(argc, argv);
    return 0;
}
