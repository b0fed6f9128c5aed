#pragma once
// The command line and the console of a program: arguments as UTF-8 whatever the system passes,
// and a console that shows the program's UTF-8 messages in Japanese whatever its code page.
#include <string>
#include <vector>

namespace koris {

// The arguments after the program's name, in UTF-8. Windows passes them in its ANSI code page
// through argv, so they are taken from its wide command line instead.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Makes the console show UTF-8 output as long as the program runs.
void UseUtf8Console();

// True when standard input is a terminal a person types into.
bool InputIsTerminal();
// True when standard error is a terminal a person reads, where a line may rewrite itself.
bool ErrorIsTerminal();

}  // namespace koris
