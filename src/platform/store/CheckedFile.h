#pragma once
// A file of derived data kept between runs (a cache), in one envelope: an 8-byte magic naming
// what it holds, a format number, the whole key the data was made for, the data, and a
// checksum of all of it. A reader gets the data back only when every part matches, so a file
// that is cut short, damaged, not ours, or made from other inputs is refused with the reason,
// and the caller makes the data afresh. Written to a temporary name and renamed into place,
// so a crash mid-write leaves the old file or none, never half of one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::Platform::CheckedFile {

using Magic = std::array<char, 8>;

struct Kind {
    Magic magic;
    std::uint32_t format = 1;
};

// The data of `path` when it holds `key` in an intact envelope of this kind. Nothing when the
// file is missing (refusal left empty) or refused (refusal says why).
std::optional<std::vector<unsigned char>> Read(const std::string& path, const Kind& kind,
                                               const std::string& key, std::string& refusal);
// Writes the envelope; false with the reason when it could not be put in place.
bool Write(const std::string& path, const Kind& kind, const std::string& key,
           const std::vector<unsigned char>& data, std::string& error);

// FNV-1a, 64 bits: the envelope's checksum (and a short name for a long key).
std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash = 14695981039346656037ull);

} // namespace Quillon::Platform::CheckedFile
