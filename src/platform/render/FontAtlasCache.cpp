/*
 * Stores baked font atlases as checksummed files, loads them back, amends them in place of a full
 * rewrite from memory, and prunes old ones. A file is the magic, the format, the key, the tables,
 * the picture with its byte count, and a checksum over all of that. Writer and Reader handle the
 * raw values, while PutTables and GetAtlas must agree on their order. Store and Amend both write a
 * temporary file and hand it to PutInPlace; the checksum that Load, Store or Amend gives out is
 * what a later Amend must present as its base.
 */
#include "platform/render/FontAtlasCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>
#include <unistd.h>

#include "platform/render/RenderLog.h"
#include "platform/store/CheckedFile.h"

namespace Quillon::Platform {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'Q', 'F', 'O', 'N', 'T', 'A', 'T', 'L'};
// Load and Amend turn away a file with another number here, so raise it whenever the layout
// written by PutHeader or PutTables changes, the layout of Glyph included.
constexpr std::uint32_t kFormat = 1;
constexpr const char* kPrefix = "font-atlas-";
constexpr const char* kSuffix = ".bin";
// Far above any real atlas: a larger count in a file means the file is damaged.
constexpr std::uint32_t kMaxCount = 1u << 24;
constexpr int kMaxSide = 16384;

using CheckedFile::Fnv1a;

// Writes straight to the file, summing the bytes as they go: the atlas (megabytes of pixels) is
// never copied into a buffer first, which a rebake in the middle of play would add to the peak.
class Writer {
public:
    explicit Writer(std::ostream& out) : out_(out) {}
    void PutBytes(const void* data, size_t size) {
        out_.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // The running hash is the seed for the next piece. Load sums the same bytes in a single
        // call, so the result must not depend on how the writes were split.
        hash_ = Fnv1a(data, size, hash_);
    }
    template <typename T> void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        PutBytes(&value, sizeof(T));
    }
    template <typename T> void PutVector(const std::vector<T>& values) {
        Put(static_cast<std::uint32_t>(values.size()));
        PutBytes(values.data(), values.size() * sizeof(T));
    }
    void PutString(const std::string& text) {
        Put(static_cast<std::uint32_t>(text.size()));
        PutBytes(text.data(), text.size());
    }
    // The checksum of everything written so far, as the file's last eight bytes.
    void PutChecksum() {
        const std::uint64_t sum = hash_;
        // Goes to the stream directly, not through PutBytes, so the checksum does not include
        // itself and Sum() stays the same afterwards.
        out_.write(reinterpret_cast<const char*>(&sum), sizeof(sum));
    }
    std::uint64_t Sum() const { return hash_; }

private:
    std::ostream& out_;
    // Must equal the seed Fnv1a uses by default, because Load and Amend start their sums without
    // giving one.
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Reads what Writer wrote; any read past the end or count out of range marks the reader failed,
// and every later read gives zeros, so parsing runs to the end and one check says it all.
class Reader {
public:
    Reader(const char* data, size_t size) : data_(data), size_(size) {}
    template <typename T> T Get() {
        T value{};
        if (!Take(&value, sizeof(T))) failed_ = true;
        return value;
    }
    template <typename T> std::vector<T> GetVector() {
        const auto count = Get<std::uint32_t>();
        std::vector<T> values;
        // Checked before the resize, so a damaged count cannot ask for a huge allocation. After an
        // earlier failure Get returns 0, which passes here and gives an empty vector.
        if (count > kMaxCount || count * sizeof(T) > size_ - pos_) {
            failed_ = true;
            return values;
        }
        values.resize(count);
        Take(values.data(), count * sizeof(T));
        return values;
    }
    std::string GetString() {
        const auto chars = GetVector<char>();
        return std::string(chars.begin(), chars.end());
    }
    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ == size_; }

private:
    bool Take(void* out, size_t n) {
        // An empty vector may have a null data pointer, so a read of nothing returns before the
        // memcpy.
        if (n == 0) return !failed_;
        // Compares with the bytes left instead of adding to pos_, which could overflow. Since pos_
        // never passes size_, the subtraction cannot wrap.
        if (failed_ || n > size_ - pos_) {
            failed_ = true;
            return false;
        }
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return true;
    }
    const char* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// Everything but the picture, which follows as its byte count and bytes.
void PutTables(Writer& w, const BakedAtlas& a) {
    // GetAtlas reads these fields back in exactly this order and with these widths; change both
    // together.
    w.PutVector(a.regularSizes);
    w.PutVector(a.boldSizes);
    w.PutVector(a.characters);
    w.PutVector(a.boldCjkCharacters);
    w.Put(static_cast<std::int32_t>(a.width));
    w.Put(static_cast<std::int32_t>(a.height));
    w.Put(a.whitePixel[0]);
    w.Put(a.whitePixel[1]);
    w.PutVector(a.lineUvs);
    w.Put(static_cast<std::uint32_t>(a.fonts.size()));
    for (const BakedAtlas::Font& f : a.fonts) {
        w.Put(f.pixelSize);
        // Bit 0 is bold and bit 1 is debug, so a font with both set is stored as 3.
        w.Put(static_cast<std::uint8_t>((f.bold ? 1 : 0) | (f.debug ? 2 : 0)));
        w.Put(f.fontSize);
        w.Put(f.ascent);
        w.Put(f.descent);
        w.Put(f.fallbackChar);
        w.Put(f.ellipsisChar);
        w.Put(f.dotChar);
        // Glyphs go out as raw memory: ten 4-byte fields, 40 bytes each with no padding between
        // them.
        w.PutVector(f.glyphs);
    }
}

void PutHeader(Writer& w, const std::string& key) {
    w.PutBytes(kMagic, sizeof(kMagic));
    w.Put(kFormat);
    w.PutString(key);
}

// Lays the rows [top, top + rows) of every patch over `chunk`, those rows of a picture `width`
// texels wide.
void LayPatches(const std::vector<AtlasPatch>& patches, int width, int top, int rows, std::uint8_t* chunk) {
    for (const AtlasPatch& p : patches) {
        // A patch that sticks out sideways is skipped whole, because its rows would run over into
        // the neighbouring ones.
        if (p.x < 0 || p.width <= 0 || p.x + p.width > width) continue;
        // Covers only the rows the patch shares with the chunk. With top 64 and 64 rows, a patch
        // at y 60 of height 10 gives y 64 to 69: its own rows 4 to 9 land in chunk rows 0 to 5.
        for (int y = std::max(p.y, top); y < std::min(p.y + p.height, top + rows); ++y) {
            std::memcpy(chunk + static_cast<size_t>(y - top) * width + p.x,
                        p.pixels.data() + static_cast<size_t>(y - p.y) * p.width,
                        static_cast<size_t>(p.width));
        }
    }
}

// Empty reason: the atlas is whole and makes sense.
std::string GetAtlas(Reader& r, BakedAtlas& a) {
    a.regularSizes = r.GetVector<float>();
    a.boldSizes = r.GetVector<float>();
    a.characters = r.GetVector<std::uint16_t>();
    a.boldCjkCharacters = r.GetVector<std::uint16_t>();
    a.width = r.Get<std::int32_t>();
    a.height = r.Get<std::int32_t>();
    a.whitePixel[0] = r.Get<float>();
    a.whitePixel[1] = r.Get<float>();
    a.lineUvs = r.GetVector<float>();
    const auto fonts = r.Get<std::uint32_t>();
    if (fonts > 256) return "too many fonts";
    // After a failed read the number is worthless, so no fonts are set up and parsing goes on to
    // the common check below.
    a.fonts.resize(r.Failed() ? 0 : fonts);
    for (BakedAtlas::Font& f : a.fonts) {
        f.pixelSize = r.Get<float>();
        const auto flags = r.Get<std::uint8_t>();
        f.bold = flags & 1;
        f.debug = flags & 2;
        f.fontSize = r.Get<float>();
        f.ascent = r.Get<float>();
        f.descent = r.Get<float>();
        f.fallbackChar = r.Get<std::uint16_t>();
        f.ellipsisChar = r.Get<std::uint16_t>();
        f.dotChar = r.Get<std::uint16_t>();
        f.glyphs = r.GetVector<BakedAtlas::Glyph>();
    }
    a.pixels = r.GetVector<std::uint8_t>();
    // Tested before the values themselves, since a failed reader leaves zeros that would otherwise
    // be reported under a misleading reason. Bytes left over are refused as well.
    if (r.Failed() || !r.AtEnd()) return "cut short or overlong";
    // The signs are checked before the casts to size_t, where a negative side would turn into a
    // huge number.
    if (a.width <= 0 || a.height <= 0 || a.width > kMaxSide || a.height > kMaxSide ||
        a.pixels.size() != static_cast<size_t>(a.width) * static_cast<size_t>(a.height))
        return "picture size does not match its pixels";
    // Characters come as first and last pairs, and each line takes four floats, so any remainder
    // means broken tables.
    if (a.fonts.empty() || a.characters.size() % 2 != 0 || a.boldCjkCharacters.size() % 2 != 0 ||
        a.lineUvs.size() % 4 != 0)
        return "tables do not add up";
    return {};
}

} // namespace

std::string FontFileIdentity(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // A missing file still gets an identity, so the key changes once the file appears.
    if (ec) return path + " (missing)";
    const auto modified = fs::last_write_time(path, ec);
    const long long stamp = ec ? 0 : static_cast<long long>(modified.time_since_epoch().count());
    return path + " " + std::to_string(size) + " " + std::to_string(stamp);
}

std::string FontAtlasCache::PathFor(const std::string& key) const {
    // Sixteen hex digits and the terminating zero. Two keys with the same hash would share a file
    // name, which is why Load also compares the whole stored key.
    char name[17];
    std::snprintf(name, sizeof(name), "%016llx",
                  static_cast<unsigned long long>(Fnv1a(key.data(), key.size())));
    return (fs::path(directory_) / (std::string(kPrefix) + name + kSuffix)).string();
}

std::optional<BakedAtlas> FontAtlasCache::Load(const std::string& key, std::uint64_t* checksum) const {
    if (!Enabled()) return std::nullopt;
    const std::string path = PathFor(key);
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt; // not cached yet
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto refuse = [&](const std::string& why) -> std::optional<BakedAtlas> {
        RenderLog::Warning("render: font cache {} refused ({}); baking the fonts instead", path, why);
        return std::nullopt;
    };
    constexpr size_t kHeader = sizeof(kMagic) + sizeof(kFormat);
    constexpr size_t kTrailer = sizeof(std::uint64_t);
    // The smallest size is 8 + 4 + 8 = 20 bytes. This test also keeps the subtractions of kTrailer
    // below from wrapping.
    if (bytes.size() < kHeader + kTrailer || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        return refuse("not a font cache file");
    std::uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + bytes.size() - kTrailer, kTrailer);
    if (Fnv1a(bytes.data(), bytes.size() - kTrailer) != stored) return refuse("damaged: checksum mismatch");
    // The reader starts behind the magic and stops short of the checksum, so AtEnd in GetAtlas
    // means the picture ends exactly where the checksum begins.
    Reader reader(bytes.data() + sizeof(kMagic), bytes.size() - sizeof(kMagic) - kTrailer);
    if (reader.Get<std::uint32_t>() != kFormat) return refuse("written by another version");
    if (reader.GetString() != key) return refuse("stale: made for other fonts, sizes or texts");
    BakedAtlas atlas;
    if (const std::string why = GetAtlas(reader, atlas); !why.empty()) return refuse("damaged: " + why);
    // A hit counts as a use: the directory keeps the most recently used entries.
    std::error_code ec;
    // Prune sorts by this time. A failure is ignored: the atlas is good, and the entry merely
    // looks older than it is.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    if (checksum) *checksum = stored;
    return atlas;
}

bool FontAtlasCache::Store(const std::string& key, const BakedAtlas& atlas,
                           std::span<const std::uint8_t> pixels, std::uint64_t* checksum) const {
    if (!Enabled()) return false;
    std::error_code ec;
    fs::create_directories(directory_, ec);
    const std::string path = PathFor(key);
    // The process id keeps two processes from writing the same temporary file. The name begins
    // with kPrefix but does not end in kSuffix, which is how Prune recognises a leftover.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        Writer w(out);
        PutHeader(w, key);
        PutTables(w, atlas);
        // Same form as PutVector, a 32-bit count and then the bytes, so GetAtlas can read the
        // picture with GetVector.
        w.Put(static_cast<std::uint32_t>(pixels.size()));
        w.PutBytes(pixels.data(), pixels.size());
        // Set before the write is known to have succeeded; it names an entry only when Store
        // returns true.
        if (checksum) *checksum = w.Sum();
        w.PutChecksum();
        // Pushes buffered bytes out now, so that a full disk shows in the stream state before the
        // file is renamed.
        out.flush();
        if (!out) {
            RenderLog::Warning("render: font cache {} cannot be written; the fonts are baked at each start",
                               temporary);
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    if (!PutInPlace(temporary, path)) return false;
    // Runs after the rename so that the new entry is counted among those kept.
    Prune();
    return true;
}

bool FontAtlasCache::PutInPlace(const std::string& temporary, const std::string& path) const {
    std::error_code ec;
    // Both names are in the same directory, so the rename replaces an old entry in one step.
    fs::rename(temporary, path, ec);
    if (!ec) return true;
    RenderLog::Warning("render: font cache {} cannot be put in place: {}", path, ec.message());
    fs::remove(temporary, ec);
    return false;
}

std::optional<std::uint64_t> FontAtlasCache::Amend(const std::string& key, std::uint64_t base,
                                                   const BakedAtlas& tables,
                                                   const std::vector<AtlasPatch>& patches) const {
    if (!Enabled() || tables.width <= 0 || tables.height <= 0) return std::nullopt;
    const std::string path = PathFor(key);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The file was opened at its end, so the position is its size.
    const auto size = static_cast<size_t>(in.tellg());
    const size_t texels = static_cast<size_t>(tables.width) * static_cast<size_t>(tables.height);
    constexpr size_t kTrailer = sizeof(std::uint64_t);
    // The picture's share of the file, measured from the end so that the old tables need not be
    // parsed. For 512 x 512 texels it is 4 + 262144 + 8 = 262156 bytes.
    const size_t pictureBytes = sizeof(std::uint32_t) + texels + kTrailer;
    // Also ensures that head, sized below, has room for at least the magic and the count.
    if (size < sizeof(kMagic) + pictureBytes) return std::nullopt;
    // The file's own checksum names the entry: another one is not the picture the patches fit.
    std::uint64_t stored = 0;
    in.seekg(static_cast<std::streamoff>(size - kTrailer));
    in.read(reinterpret_cast<char*>(&stored), kTrailer);
    if (!in || stored != base) return std::nullopt;

    // The tables before the picture are small: read whole, summed, and checked to be this key's.
    std::vector<char> head(size - pictureBytes + sizeof(std::uint32_t));
    in.seekg(0);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::uint64_t sum = Fnv1a(head.data(), head.size());
    Reader reader(head.data() + sizeof(kMagic), head.size() - sizeof(kMagic));
    if (!in || std::memcmp(head.data(), kMagic, sizeof(kMagic)) != 0 ||
        reader.Get<std::uint32_t>() != kFormat || reader.GetString() != key)
        return std::nullopt;
    std::uint32_t count = 0;
    std::memcpy(&count, head.data() + head.size() - sizeof(count), sizeof(count));
    // The old picture must have as many texels as the new tables describe, or the rows read below
    // would not line up with them.
    if (count != texels) return std::nullopt;

    const std::string temporary = path + ".amend" + std::to_string(::getpid());
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        Writer w(out);
        PutHeader(w, key);
        // The new tables may be longer or shorter than the old ones and so move the picture, which
        // is why the file is written anew.
        PutTables(w, tables);
        w.Put(count);
        constexpr int kRows = 64;
        std::vector<std::uint8_t> chunk(static_cast<size_t>(kRows) * static_cast<size_t>(tables.width));
        for (int top = 0; top < tables.height && in; top += kRows) {
            // The last band may be shorter: a height of 100 is copied as 64 rows and then 36.
            const int rows = std::min(kRows, tables.height - top);
            const size_t bytes = static_cast<size_t>(rows) * static_cast<size_t>(tables.width);
            in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(bytes));
            // The old bytes are summed before the patches change them, as this sum has to match
            // the old checksum; the Writer sums the patched bytes separately.
            sum = Fnv1a(chunk.data(), bytes, sum);
            LayPatches(patches, tables.width, top, rows, chunk.data());
            w.PutBytes(chunk.data(), bytes);
        }
        const std::uint64_t written = w.Sum();
        w.PutChecksum();
        out.flush();
        // The old file must have been whole: its bytes add up to its checksum.
        if (!in || sum != stored || !out) {
            out.close();
            fs::remove(temporary, ec);
            return std::nullopt;
        }
        // Closed before the rename, so the finished file is what gets put in place.
        out.close();
        if (!PutInPlace(temporary, path)) return std::nullopt;
        return written;
    }
}

void FontAtlasCache::Prune() const {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const auto& entry : fs::directory_iterator(directory_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        // Left-over temporary files of a crashed write go too.
        const bool finished =
            name.size() > std::strlen(kSuffix) &&
            name.compare(name.size() - std::strlen(kSuffix), std::string::npos, kSuffix) == 0;
        const auto modified = entry.last_write_time(ec);
        if (!finished) {
            // A younger temporary file may belong to a write still under way in another process.
            if (!ec && modified < fs::file_time_type::clock::now() - std::chrono::minutes(10))
                fs::remove(entry.path(), ec);
            continue;
        }
        entries.emplace_back(modified, entry.path());
    }
    if (entries.size() <= static_cast<size_t>(kKeptEntries)) return;
    // Newest first, so the loop removes from the tail: with six entries and four kept, those at 4
    // and 5, the two oldest, go.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = kKeptEntries; i < entries.size(); ++i)
        fs::remove(entries[i].second, ec);
}

} // namespace Quillon::Platform
