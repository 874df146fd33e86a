// Reading every entry of a generated archive of about 50 MB (compressible and
// incompressible entries mixed) through the file manager, against the same
// work done with zlib straight from memory: inflating the compressed entries
// and copying the plain ones, each into a buffer of its own. The difference is
// what the archive layer costs (opening, seeking and reading the file,
// looking the name up).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FileManager.h"
#include "FileStream.h"
#include "Jov.h"
#include "MemoryFile.h"
#include "WadFormat.h"

namespace {

constexpr int ENTRY_PAIRS = 100;
constexpr std::size_t COMPRESSIBLE_SIZE = 300 * 1024;
constexpr std::size_t INCOMPRESSIBLE_SIZE = 200 * 1024;

// Text-like bytes: words from a small vocabulary, so zlib shrinks them a few
// times the way it shrinks the game's ini files and uncompressed images.
std::string compressibleBytes(std::mt19937& random, std::size_t size) {
    static const char* words[] = {
        "chicken", "egg", "asteroid", "saucer",           "left=", "top=", "width=", "[Skin 12]",
        "\n",      "0",   "255",      "origin_adjust_x=", "128"};
    std::string bytes;
    while (bytes.size() < size) {
        bytes += words[random() % (sizeof words / sizeof words[0])];
        bytes += static_cast<char>('0' + random() % 10);
    }
    bytes.resize(size);
    return bytes;
}

std::string incompressibleBytes(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The archive, built once in a folder of its own that becomes the working
// folder, and the stored form of every entry in memory for the baseline.
class Fixture {
public:
    Fixture() {
        char pattern[] = "/tmp/wad_bench-XXXXXX";
        if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
        folder = pattern;
        // The engine's log goes to the working folder.
        setenv("U3_APP_DATA_PATH", pattern, 1);
        engine = std::make_unique<Jov>(Jov::Bare{});

        std::mt19937 random(2024);
        {
            FileManager builder(true, true, false);
            builder.useWad("bench.dat");
            for (int i = 0; i < ENTRY_PAIRS; ++i) {
                for (const bool bCompressible : {true, false}) {
                    const JString name = format("%s/entry%03d.bin", bCompressible ? "text" : "noise", i);
                    const std::string bytes = bCompressible ? compressibleBytes(random, COMPRESSIBLE_SIZE)
                                                            : incompressibleBytes(random, INCOMPRESSIBLE_SIZE);
                    mkdir(bCompressible ? "text" : "noise", 0755);
                    FILE* file = std::fopen(name.c_str(), "wb");
                    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
                    std::fclose(file);
                    builder.openDisk(name, nullptr);
                    names.push_back(name);
                }
            }
        }
        for (const JString& name : names) std::remove(name.c_str());

        files = new FileManager();
        engine->fileManager = files;
        files->useWad("bench.dat");

        FileStream archive("bench.dat", FileStream::FILE_READ);
        std::vector<unsigned char> whole(static_cast<std::size_t>(archive.size));
        archive.read(whole.data(), archive.size);
        for (const JString& name : names) {
            const WadEntry* entry = files->findEntry(name);
            stored.push_back(Stored{std::vector<unsigned char>(whole.begin() + entry->offset,
                                                               whole.begin() + entry->offset + entry->storedSize),
                                    entry->size});
            totalBytes += entry->size;
            if (entry->storedSize != entry->size) compressedEntries++;
        }
    }

    ~Fixture() {
        engine->fileManager = nullptr;
        delete files;
        engine.reset();
        theJov = nullptr;
        std::remove("bench.dat");
        std::string command = "rm -rf '" + folder + "'";
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", folder.c_str());
    }

    struct Stored {
        std::vector<unsigned char> bytes;
        std::uint32_t size;
    };

    std::string folder;
    std::unique_ptr<Jov> engine;
    FileManager* files = nullptr;
    std::vector<JString> names;
    std::vector<Stored> stored;
    std::int64_t totalBytes = 0;
    int compressedEntries = 0;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_ArchiveReadAllEntries(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        for (const JString& name : f.names) {
            MemoryFile file(name);
            benchmark::DoNotOptimize(file.data);
        }
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
    state.counters["entries"] = static_cast<double>(f.names.size());
    state.counters["compressed"] = f.compressedEntries;
}
BENCHMARK(BM_ArchiveReadAllEntries)->Unit(benchmark::kMillisecond);

void BM_PlainZlibSameEntries(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        for (const Fixture::Stored& entry : f.stored) {
            std::unique_ptr<unsigned char[]> out(new unsigned char[entry.size]);
            if (entry.bytes.size() != entry.size) {
                uLongf length = entry.size;
                if (uncompress(out.get(), &length, entry.bytes.data(), entry.bytes.size()) != Z_OK) std::abort();
            } else {
                std::memcpy(out.get(), entry.bytes.data(), entry.size);
            }
            benchmark::DoNotOptimize(out.get());
        }
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}
BENCHMARK(BM_PlainZlibSameEntries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
