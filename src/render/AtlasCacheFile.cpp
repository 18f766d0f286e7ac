/*
 * Reads and writes a binary cache of painted atlas pages, guarded by a running sum over the header
 * fields and then the pixels, which ends the file. Save and Load must handle the fields in the
 * same order and with the same sizes, since nothing in the file names them. Load fills local
 * objects and hands them over after the last check, while Save writes a neighbouring file and
 * renames it over the target.
 */
#include "render/AtlasCacheFile.h"

// The browser build is a WebAssembly module, with no ELF notes to read a build id from.
#ifndef __EMSCRIPTEN__
#include <elf.h>
#include <link.h>
#endif

#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "render/SpriteAtlas.h"

namespace render {

namespace {

// "VXATLAS1" read as a little-endian number.
constexpr uint64_t kMagic = 0x3153414c'54415856ull;
// More pages than a bake can make: a count above it is a damaged file.
constexpr uint32_t kMaxPages = 64;

// Mixes eight bytes at a time, then the tail byte by byte: 20 bytes make two words and four single
// steps. The length goes into the start value, so runs of zeros of different lengths start apart.
// Words are taken in the machine's byte order.
uint64_t Checksum(const unsigned char* p, size_t n) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    // Copying through memcpy allows p to have any alignment.
    std::memcpy(&w, p + i, sizeof w);
    h = (h ^ w) * 0x100000001B3ull;
    // A multiplication carries changes upward only; the shift brings the high bits back down for
    // the next round.
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

// The file: a header (magic, key, counts, the packer's shelf, every sprite's place,
// every page's size), the pages' pixels, then a checksum of the header and each page.
class Header {
 public:
  // Appends the raw bytes of v with no tag or padding, so T must be trivially copyable and its
  // size is part of the file format.
  template <class T>
  void Put(const T& v) {
    const size_t at = bytes.size();
    bytes.resize(at + sizeof v);
    std::memcpy(bytes.data() + at, &v, sizeof v);
  }
  std::vector<unsigned char> bytes;
};

// The order of the parts counts, so two fields or pages that change places give a different sum in
// practice.
uint64_t Fold(uint64_t sum, uint64_t part) { return (sum ^ part) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }

// Covers the pixels alone; the page's width and height enter the sum as header fields.
uint64_t PageSum(const AtlasPage& page) {
  return Checksum(reinterpret_cast<const unsigned char*>(page.pixels.data()), page.pixels.size() * sizeof(uint32_t));
}

// The counterpart of `put` in Save: it folds the same bytes in the same way, so both sums agree at
// the end. A short read returns false and leaves the sum as it was.
template <class T>
bool Get(std::istream& in, T& v, uint64_t& sum) {
  if (!in.read(reinterpret_cast<char*>(&v), sizeof v)) return false;
  sum = Fold(sum, Checksum(reinterpret_cast<const unsigned char*>(&v), sizeof v));
  return true;
}

#ifndef __EMSCRIPTEN__
// Callback for dl_iterate_phdr, which stops at the first non-zero return. It walks the note
// segments of one object and hashes the build id it finds.
int FindBuildId(dl_phdr_info* info, size_t, void* out) {
  // The first object listed is the program itself.
  auto* hash = static_cast<std::optional<uint64_t>*>(out);
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const auto* note = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
    size_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= ph.p_memsz) {
      ElfW(Nhdr) header;
      std::memcpy(&header, note + at, sizeof header);
      const size_t name = at + sizeof header;
      // Name and descriptor are each padded to four bytes. For a note at 0 with a 12-byte header,
      // a 4-byte name and a 20-byte id, the name is at 12, the id at 16 and the next note at 36.
      const size_t desc = name + ((header.n_namesz + 3u) & ~3u);
      const size_t next = desc + ((header.n_descsz + 3u) & ~3u);
      // Checked before the name or the id is read, so a note that claims to run past its segment
      // ends the walk there.
      if (next > ph.p_memsz) break;
      // The four bytes are "GNU" and its closing zero.
      if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(note + name, "GNU", 4) == 0) {
        *hash = Checksum(note + desc, header.n_descsz);
        return 1;
      }
      at = next;
    }
  }
  // Non-zero even when nothing was found: going on would take the id of a shared library for the
  // program's.
  return 1;
}
#endif

}  // namespace

// Calls can be chained by passing one result as the next seed. That is not the same as hashing the
// joined bytes, because each piece's length and order count.
uint64_t AtlasCacheFile::Hash(const void* data, size_t n, uint64_t seed) {
  return Fold(seed, Checksum(static_cast<const unsigned char*>(data), n));
}

std::optional<uint64_t> AtlasCacheFile::ProgramBuild() {
#ifdef __EMSCRIPTEN__
  return std::nullopt;
#else
  // The search runs once, on the first call; later calls return the kept result, including an
  // empty one.
  static const std::optional<uint64_t> build = [] {
    std::optional<uint64_t> hash;
    dl_iterate_phdr(FindBuildId, &hash);
    return hash;
  }();
  return build;
#endif
}

bool AtlasCacheFile::Load(const std::filesystem::path& file, uint64_t key, const std::vector<SpriteInfo>& sprites,
                          int pageWidth, std::vector<AtlasPage>& pages, Layout& layout) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  uint64_t sum = 0;
  uint64_t magic = 0, fileKey = 0;
  uint32_t spriteCount = 0, pageCount = 0;
  Layout read;
  // Each step runs only when the one before it passed, so both counts are checked before they size
  // a vector.
  if (!Get(in, magic, sum) || magic != kMagic || !Get(in, fileKey, sum) ||
      fileKey != key || !Get(in, spriteCount, sum) || spriteCount != sprites.size() || !Get(in, pageCount, sum) ||
      pageCount == 0 || pageCount > kMaxPages || !Get(in, read.shelfX, sum) || !Get(in, read.shelfY, sum) ||
      !Get(in, read.shelfH, sum))
    return false;
  read.places.resize(spriteCount);
  for (Layout::Place& p : read.places)
    if (!Get(in, p.page, sum) || !Get(in, p.x, sum) || !Get(in, p.y, sum)) return false;
  std::vector<AtlasPage> loaded(pageCount);
  // These limits also bound the memory asked for below: with a page width of 2048, one page takes
  // at most 2048 * 2048 * 4 bytes, or 16 MiB.
  for (AtlasPage& page : loaded)
    if (!Get(in, page.width, sum) || !Get(in, page.height, sum) || page.width != pageWidth || page.height <= 0 ||
        page.height > pageWidth)
      return false;
  // Every sprite inside its page, and the packer's shelf inside the last page.
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Layout::Place& p = read.places[i];
    if (p.page < 0 || static_cast<uint32_t>(p.page) >= pageCount) return false;
    const AtlasPage& page = loaded[static_cast<size_t>(p.page)];
    // Subtracting from the page size avoids an overflow that adding to a huge stored x could
    // cause. A 128 px sprite on a 1024 px page may start at 896 at the latest; one wider than the
    // page gives a negative limit and fails.
    if (p.x < 0 || p.y < 0 || p.x > page.width - sprites[i].width || p.y > page.height - sprites[i].height)
      return false;
  }
  if (read.shelfX < 0 || read.shelfY < 0 || read.shelfH < 0 || read.shelfX > pageWidth || read.shelfY > pageWidth ||
      read.shelfH > pageWidth)
    return false;
  for (AtlasPage& page : loaded) {
    page.pixels.resize(static_cast<size_t>(page.width) * static_cast<size_t>(page.height));
    if (!in.read(reinterpret_cast<char*>(page.pixels.data()),
                 static_cast<std::streamsize>(page.pixels.size() * sizeof(uint32_t))))
      return false;
    sum = Fold(sum, PageSum(page));
    page.version = 1;
  }
  uint64_t stored = 0;
  // The stored sum is read directly, as it is not part of itself. Bytes left after it also make
  // the file invalid.
  if (!in.read(reinterpret_cast<char*>(&stored), sizeof stored) || stored != sum || in.peek() != EOF) return false;
  pages = std::move(loaded);
  layout = std::move(read);
  return true;
}

bool AtlasCacheFile::Save(const std::filesystem::path& file, uint64_t key, const std::vector<AtlasPage>& pages,
                          const Layout& layout) {
  Header h;
  uint64_t sum = 0;
  // Buffers a field and folds it into the sum in one step, so the two cannot drift apart.
  auto put = [&](const auto& v) {
    h.Put(v);
    sum = Fold(sum, Checksum(reinterpret_cast<const unsigned char*>(&v), sizeof v));
  };
  put(kMagic);
  put(key);
  put(static_cast<uint32_t>(layout.places.size()));
  put(static_cast<uint32_t>(pages.size()));
  put(layout.shelfX);
  put(layout.shelfY);
  put(layout.shelfH);
  for (const Layout::Place& p : layout.places) {
    put(p.page);
    put(p.x);
    put(p.y);
  }
  for (const AtlasPage& page : pages) {
    put(static_cast<int32_t>(page.width));
    put(static_cast<int32_t>(page.height));
  }
  for (const AtlasPage& page : pages) sum = Fold(sum, PageSum(page));

  // An error here is not tested: without the folder the stream below fails to open, and the flush
  // test reports it.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path partial = file.string() + ".partial";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(h.bytes.data()), static_cast<std::streamsize>(h.bytes.size()));
    for (const AtlasPage& page : pages)
      out.write(reinterpret_cast<const char*>(page.pixels.data()),
                static_cast<std::streamsize>(page.pixels.size() * sizeof(uint32_t)));
    out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
    // A stream keeps its failed state, so this one test covers the opening and all the writes
    // above.
    if (!out.flush()) {
      engine::Log::Warning("cannot write the sprite cache {0}", partial.string());
      std::filesystem::remove(partial, ec);
      return false;
    }
  }
  // On POSIX the rename replaces an old cache in one step, so a reader finds either the old file
  // or the whole new one.
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    // Logged before the removal, which overwrites ec.
    engine::Log::Warning("cannot write the sprite cache {0}: {1}", file.string(), ec.message());
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace render
