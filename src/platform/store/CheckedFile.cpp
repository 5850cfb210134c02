/*
 * Stores a block of bytes in a file that can prove it is whole, of the right kind and made from
 * the expected key. Write builds the full image in memory, saves it under a temporary name and
 * renames it into place. Read checks magic, checksum, format, key and sizes in that order, and
 * hands back the data only when all of them agree.
 */
#include "platform/store/CheckedFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace Quillon::Platform::CheckedFile {

namespace {

namespace fs = std::filesystem;

// magic, format, key size, key, data size, data, checksum
constexpr std::size_t kFixedBytes = sizeof(Magic) + 4 + 8 + 8 + 8;

// Copies the value's raw bytes in the machine's own byte order, which At reads back the same way.
template <typename T> void Append(std::vector<unsigned char>& out, const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// Copies instead of casting because a key of any length can leave the offset unaligned. The caller
// must make sure the value lies within the bytes.
template <typename T> T At(const std::vector<unsigned char>& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

} // namespace

// Passing an earlier result as `hash` continues it over another block; a size of 0 returns it
// unchanged.
std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

std::optional<std::vector<unsigned char>> Read(const std::string& path, const Kind& kind,
                                               const std::string& key, std::string& refusal) {
    refusal.clear();
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened leaves `refusal` empty, unlike one that was rejected.
    if (!file) return std::nullopt;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < kFixedBytes || std::memcmp(bytes.data(), kind.magic.data(), sizeof(Magic)) != 0) {
        refusal = "not a file of this kind";
        return std::nullopt;
    }
    // Offset of the trailing checksum, which covers everything before it.
    const std::size_t body = bytes.size() - sizeof(std::uint64_t);
    if (Fnv1a(bytes.data(), body) != At<std::uint64_t>(bytes, body)) {
        refusal = "damaged: checksum mismatch";
        return std::nullopt;
    }
    std::size_t at = sizeof(Magic);
    if (At<std::uint32_t>(bytes, at) != kind.format) {
        refusal = "written by another version";
        return std::nullopt;
    }
    at += 4;
    const auto keySize = At<std::uint64_t>(bytes, at);
    at += 8;
    // The size tests come first, as they keep the comparison inside the file.
    if (keySize > body - at || keySize != key.size() ||
        std::memcmp(bytes.data() + at, key.data(), key.size()) != 0) {
        refusal = "stale: made from other inputs";
        return std::nullopt;
    }
    at += keySize;
    // With 18 bytes left before the checksum, the stored data size must be 10.
    if (at + 8 > body || At<std::uint64_t>(bytes, at) != body - at - 8) {
        refusal = "damaged: its sizes do not add up";
        return std::nullopt;
    }
    at += 8;
    return std::vector<unsigned char>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(body));
}

bool Write(const std::string& path, const Kind& kind, const std::string& key,
           const std::vector<unsigned char>& data, std::string& error) {
    std::vector<unsigned char> bytes;
    bytes.reserve(kFixedBytes + key.size() + data.size());
    bytes.insert(bytes.end(), kind.magic.begin(), kind.magic.end());
    Append(bytes, kind.format);
    Append(bytes, static_cast<std::uint64_t>(key.size()));
    bytes.insert(bytes.end(), key.begin(), key.end());
    Append(bytes, static_cast<std::uint64_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    Append(bytes, Fnv1a(bytes.data(), bytes.size()));

    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // A sibling of the target, so the rename stays within one directory; the process id keeps
    // other processes off this name.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the test so that errors in buffered output show up.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        // The message is taken first, since the removal below overwrites `ec`.
        error = "cannot put " + path + " in place: " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace Quillon::Platform::CheckedFile
