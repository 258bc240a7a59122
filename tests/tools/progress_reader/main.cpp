// Prints the saved level road of a player run's data folder as JSON on standard output:
//   progress-reader CONTENT_DIR DATA_DIR
#include <cstdio>
#include <exception>
#include <iostream>

#include "tests/support/SavedProgress.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: progress-reader CONTENT_DIR DATA_DIR\n");
        return 2;
    }
    try {
        std::cout << brenloch::test::ReadSavedProgress(argv[1], argv[2]).dump(2) << '\n';
    } catch (const std::exception& error) {
        std::fprintf(stderr, "progress-reader: %s\n", error.what());
        return 1;
    }
    return 0;
}
