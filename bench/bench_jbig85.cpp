// Times libbitonal's encode + decode of a 128 x 4000 strip, file to file,
// against jbigkit's own pbmtojbg85 + jbgtopbm85 on the same image in the
// same run. The tools' time includes starting two processes, so the tools
// are also timed on a one-line image, and the second ratio compares against
// their time less that start-up: the coding work alone on both sides.
// Times are CPU time (user + system; for the tools, of the child processes),
// which stays steady on a machine busy with other work, unlike wall time.
// Exits 1 when a ratio is above the target, 2 when the run itself failed.

#include "jbig85/LVProcess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

constexpr int Rows = 128;
constexpr int Columns = 4000;
constexpr int Runs = 40;
constexpr double Target = 1.1;

using Bytes = std::vector<unsigned char>;

// Text-like content: strokes that run on over neighbouring columns inside a
// band of rows, with gaps between "glyphs".
Bytes makeStrip()
{
    Bytes strip(Rows * Columns, 0);
    unsigned state = 12345;
    auto next = [&state] { state = state * 1103515245u + 12345u; return (state >> 16) & 0x7fff; };
    std::vector<bool> stroke(Rows, false);
    for (int column = 0; column < Columns; ++column) {
        const bool gap = column % 11 >= 9;
        for (int row = 24; row < 104; ++row) {
            if (next() % 8 == 0)
                stroke[row] = !stroke[row];
            if (!gap && stroke[row])
                strip[column + row * Columns] = 255;
        }
    }
    return strip;
}

// The strip transposed into a binary PBM: strip column i is PBM row i.
Bytes pbmOf(const Bytes &strip, int columns)
{
    const std::string header = "P4\n128 " + std::to_string(columns) + "\n";
    Bytes pbm(header.begin(), header.end());
    Bytes line(Rows / 8);
    for (int column = 0; column < columns; ++column) {
        getBitsLineFromImage(line.data(), column, columns, const_cast<unsigned char *>(strip.data()));
        pbm.insert(pbm.end(), line.begin(), line.end());
    }
    return pbm;
}

bool writeFile(const std::string &path, const Bytes &bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(file);
}

Bytes readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool codeStrip(Bytes &strip, std::string bie, std::string raw)
{
    return JBig85Compress(Columns, Rows, strip.data(), bie.data()) == 0
        && JBig85Expand(bie.data(), raw.data()) == 0;
}

bool run(const std::vector<std::string> &command)
{
    std::vector<char *> argv;
    for (const std::string &part : command)
        argv.push_back(const_cast<char *>(part.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// CPU milliseconds used so far by this process (RUSAGE_SELF) or by its
// waited-for children (RUSAGE_CHILDREN).
double cpuMilliseconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval &time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

template<typename Step>
double timed(int who, Step step, bool &ok)
{
    const double start = cpuMilliseconds(who);
    ok = step() && ok;
    return cpuMilliseconds(who) - start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timings
{
    std::vector<double> ours, tools, toolsStartUp;
};

bool runTools(const std::string &pbm, const std::string &bie, const std::string &decoded)
{
    return run({"pbmtojbg85", "-s", "35", "-m", "127", "-p", "8", pbm, bie})
        && run({"jbgtopbm85", bie, decoded});
}

bool measure(const std::string &dir, Bytes &strip, Timings &timings)
{
    const std::string pbm = dir + "/strip.pbm", oneLine = dir + "/line.pbm";
    const std::string ours = dir + "/ours.jbg", theirs = dir + "/theirs.jbg";
    const std::string decoded = dir + "/theirs.pbm";
    const Bytes blankColumn(Rows, 0);
    if (!writeFile(pbm, pbmOf(strip, Columns)) || !writeFile(oneLine, pbmOf(blankColumn, 1)))
        return false;
    bool ok = true;
    for (int i = 0; i <= Runs; ++i) {
        const double own = timed(RUSAGE_SELF, [&] { return codeStrip(strip, ours, dir + "/ours.raw"); }, ok);
        const double tools = timed(RUSAGE_CHILDREN, [&] { return runTools(pbm, theirs, decoded); }, ok);
        const double startUp = timed(RUSAGE_CHILDREN, [&] { return runTools(oneLine, dir + "/line.jbg", decoded); }, ok);
        if (i == 0)
            continue; // warm-up
        timings.ours.push_back(own);
        timings.tools.push_back(tools);
        timings.toolsStartUp.push_back(startUp);
    }
    return ok && readFile(ours) == readFile(theirs);
}

int report(const Timings &timings)
{
    const double ours = median(timings.ours);
    const double tools = median(timings.tools);
    const double coding = tools - median(timings.toolsStartUp);
    std::printf("jbig85: encode + decode of a %d x %d strip, median CPU time of %d runs\n", Rows, Columns, Runs);
    std::printf("  libbitonal (in process)          %8.2f ms\n", ours);
    std::printf("  pbmtojbg85 + jbgtopbm85          %8.2f ms\n", tools);
    std::printf("  the same less process start-up   %8.2f ms\n", coding);
    std::printf("  ratio to the tools               %8.2f (target <= %.2f)\n", ours / tools, Target);
    std::printf("  ratio to the tools' coding       %8.2f (target <= %.2f)\n", ours / coding, Target);
    return ours / tools <= Target && ours / coding <= Target ? 0 : 1;
}

} // namespace

int main()
{
    char dirTemplate[] = "/tmp/bench_jbig85.XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        std::perror("bench_jbig85: temporary folder");
        return 2;
    }
    const std::string dir = dirTemplate;
    Bytes strip = makeStrip();
    Timings timings;
    const bool measured = measure(dir, strip, timings);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    if (!measured) {
        std::puts("jbig85: a coding step failed or the outputs differ (are pbmtojbg85 and jbgtopbm85 installed?)");
        return 2;
    }
    return report(timings);
}
