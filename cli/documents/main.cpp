// Writes the manual page or a shell's completions of glyphwell-cli: the build runs it, so
// that they follow the subcommands' descriptions.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

#include "cli/documents/Documents.h"

int main(int argc, char* argv[])
{
    const std::map<std::string, std::string (*)()> writers = {
        {"man", glyphwell::cli::manualPage},
        {"bash", glyphwell::cli::bashCompletion},
        {"zsh", glyphwell::cli::zshCompletion},
        {"fish", glyphwell::cli::fishCompletion},
    };
    const auto writer = argc == 3 ? writers.find(argv[1]) : writers.end();
    if (writer == writers.end()) {
        std::cerr << "usage: glyphwell-cli-documents man|bash|zsh|fish OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << writer->second();
    out.close();
    if (!out) {
        std::cerr << "glyphwell-cli-documents: cannot write " << argv[2] << '\n';
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
