#pragma once
// The command-line tools and benchmarks take their arguments as plain
// positions, so "--help" would otherwise be taken as a file name or a
// number (bx_fixturegen wrote a database named "--help"). Each main asks
// this first, before it creates its application object.
#include <cstdio>
#include <cstring>

// True when the arguments ask for the usage ("--help", "-h"); the usage has
// then been printed to standard output and main should return 0.
inline bool bxToolAnswersHelp(int argc, char **argv, const char *usage)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
    }
    return false;
}
