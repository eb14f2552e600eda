// Stands in for a generator program in tests: writes its arguments, joined by blanks, and its
// working directory to "started.txt" beside itself. The record is renamed into place, so a
// test polling for it never reads half of it.
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    const fs::path folder = fs::absolute(argv[0]).parent_path();
    const fs::path partial = folder / "started.txt.part";
    {
        std::ofstream record(partial, std::ios::binary);
        for (int i = 1; i < argc; ++i)
            record << (i > 1 ? " " : "") << argv[i];
        record << '\n' << fs::current_path().string() << '\n';
    }
    fs::rename(partial, folder / "started.txt");
    return 0;
}
