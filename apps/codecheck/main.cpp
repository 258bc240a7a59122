// The code checker's console front end: checks program.txt in the working directory. The exit status
// is 0 for a correct program and 1 for an error or a file that cannot be checked, for scripts.
#include <iostream>

#include "src/coding/checker/ValidatorConsole.h"

int main() {
    brenloch::ValidatorConsole console(std::cin, std::cout);
    return console.Run() ? 0 : 1;
}
