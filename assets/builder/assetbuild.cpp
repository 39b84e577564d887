// Build-time tool: turns the sample assets' text forms into the files the game reads.
//   assetbuild db  <out.sqlite> <in.sql>...
//   assetbuild gxl <out.dat> <in.gxt>
//   assetbuild captions <out dir> <table>

#include <cstdio>
#include <string>
#include <vector>

#include "CaptionPictures.h"
#include "GxlTextCompiler.h"
#include "SqliteScriptRunner.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s db <out.sqlite> <in.sql>... | gxl <out.dat> <in.gxt> | captions <out dir> <table>\n",
                     argv[0]);
        return 2;
    }
    std::string mode = argv[1];
    std::string out = argv[2];
    std::string error;
    bool ok = false;
    if (mode == "db") {
        std::vector<std::string> inputs(argv + 3, argv + argc);
        ok = assetbuild::SqliteScriptRunner::buildFiles(inputs, out, error);
    } else if (mode == "gxl" && argc == 4) {
        ok = assetbuild::GxlTextCompiler::compileFile(argv[3], out, error);
    } else if (mode == "captions" && argc == 4) {
        ok = assetbuild::CaptionPictures::buildFolder(argv[3], out, error);
    } else {
        error = "unknown mode " + mode;
    }
    if (!ok) {
        std::fprintf(stderr, "assetbuild: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
