// The programs' terminate handler. libstdc++'s default, __gnu_cxx::__verbose_terminate_handler,
// prints the escaping exception's demangled type to stderr, which a GUI program has not, and
// brings the demangler and printf (about 75 KB) into every program. std::set_terminate refers
// to it by name as well, so only a definition of our own keeps the library's out of the link.
// Ours ends the program at once with abort()'s exit code 3, without the run time's
// "abnormal program termination" box, which would wait for a click.
#include <cstdlib>
#include <exception>

void __gnu_cxx::__verbose_terminate_handler() { std::_Exit(3); }
