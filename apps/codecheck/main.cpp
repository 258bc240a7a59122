// The code checker's console front end: checks program.txt in the working directory.
#include <iostream>

#include "src/coding/checker/ValidatorConsole.h"

int main() {
    brenloch::ValidatorConsole console(std::cin, std::cout);
    console.Run();
    return 0;
}
