// Turns one Csound score into one levelled Ogg Vorbis file. See docs/sounds.md.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Csound.h"
#include "Mastering.h"
#include "Score.h"

namespace {

namespace fs = std::filesystem;
using namespace bake::sound;

struct Job {
    fs::path csound;
    fs::path orchestraFolder;
    fs::path score;
    fs::path output;
    fs::path workFolder;
};

std::string escapedForMake(const fs::path& file) {
    std::string escaped;
    for (const char letter : file.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        if (letter == '$') escaped += '$';
        escaped += letter;
    }
    return escaped;
}

/// Tells the build which files the sound was made from.
void writeDependencies(const Job& job, const std::vector<fs::path>& sources) {
    std::ofstream out(job.workFolder / "sources.d");
    out << escapedForMake(job.output) << ':';
    for (const fs::path& source : sources) out << ' ' << escapedForMake(source);
    if (!(out << std::endl)) throw std::runtime_error("cannot write in " + job.workFolder.string());
}

void bakeSound(const Job& job) {
    fs::create_directories(job.workFolder);
    fs::create_directories(fs::absolute(job.output).parent_path());

    const Score score = readScore(job.score);
    std::vector<fs::path> sources = orchestraFor(score.kind, job.orchestraFolder);
    const Clip take = perform(job.csound, sources, score.text, job.workFolder);

    // Moved into place only when whole, so that an interrupted build leaves nothing that looks up to date.
    const fs::path unfinished = job.output.string() + ".part";
    encode(master(take, score), score.kind, unfinished);
    fs::rename(unfinished, job.output);

    sources.insert(sources.end(), score.files.begin(), score.files.end());
    writeDependencies(job, sources);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: gravenhold-bake-sound CSOUND ORCHESTRA_FOLDER SCORE.sco OUTPUT.ogg WORK_FOLDER\n";
        return 2;
    }
    const Job job{argv[1], argv[2], argv[3], argv[4], argv[5]};
    try {
        bakeSound(job);
    } catch (const std::exception& error) {
        std::cerr << job.score.string() << ": error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
