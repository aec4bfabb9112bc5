// The committed tables of reference values (tools/tables/make_*_tables.py): one line per function value, with
// the arguments and the correctly rounded value as exact hexadecimal extended reals.
#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qarven::test {

struct Reference {
    std::string function;
    std::vector<long double> arguments;
    long double value = 0;
    std::string line;
};

// The lines of tests/fixtures/numeric/<fileName>.
inline std::vector<Reference> ReadReferences(const std::string& fileName)
{
    std::ifstream in(std::string(QARVEN_FIXTURES) + "/numeric/" + fileName);
    std::vector<Reference> references;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line.substr(0, line.find('#')));
        Reference r;
        r.line = line;
        fields >> r.function;
        for (std::string field; fields >> field;)
            r.arguments.push_back(std::strtold(field.c_str(), nullptr));  // exact hexadecimal texts
        r.value = r.arguments.back();
        r.arguments.pop_back();
        references.push_back(r);
    }
    return references;
}

// The unit in the last place of a result.
inline long double Ulp(long double value) { return value == 0 ? 0 : std::ldexp(1.0L, std::ilogb(value) - 63); }

}  // namespace qarven::test
