// What a process takes up, from its status in /proc.
#pragma once

#include <string>
#include <string_view>

namespace test {

// A field such as "VmRSS" (resident now) or "VmHWM" (resident at the peak); 0 when there is none.
double StatusMegabytes(std::string_view field, const std::string& process = "self");

}  // namespace test
