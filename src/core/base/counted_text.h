// A count with its noun, for messages and reports: "1 transponder", "2 transponders".
#pragma once

#include <string>
#include <string_view>

inline std::string CountedText(int n, std::string_view noun) {
    return std::to_string(n) + " " + std::string(noun) + (n == 1 ? "" : "s");
}
