#pragma once

// For the fuzzers that read JSON; included by one file of each such fuzzer.
// Qt 5.15's JSON reader leaks the array or object of a key that the same
// object names again ({"a":[1],"a":[2]}): any body can hold that, and the
// leak is Qt's to fix, not ours. It is left out by the function that reaches
// it, which the leak checker sees only in stacks unwound in full (Qt keeps no
// frame pointers); every other leak, Qt's allocations made for us included,
// still fails the fuzzer.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}
