#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scn {

// Larger inputs are refused: no scenario, nor its JSON, comes near this.
inline constexpr std::size_t kLargestInput = 64u << 20;

// The whole content of a regular file ("-": standard input), or nothing and why not in plain
// words ("it is a directory", "the file does not exist").
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& why);

}  // namespace scn
