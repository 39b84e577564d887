// patch-server: the local patch server as a program, for scripts/run.
//   patch-server --folder DIR [--game HOST:PORT] [--chat HOST:PORT]
// --game: every zone's game server (its state answer's "server_name" and the list's "port"); the zones are open.
// --chat: every zone's chat server (its state answer's "coummunity_server_name").
// Serves DIR on a free loopback port, prints "patch server http://127.0.0.1:PORT" as its first line, and stops
// when its standard input closes or on SIGINT / SIGTERM.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "PatchServer.h"
#include "StopOnSignalOrInput.h"

int main(int argc, char** argv) {
    std::string folder, game, chat;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc)
            folder = argv[++i];
        else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc)
            game = argv[++i];
        else if (std::strcmp(argv[i], "--chat") == 0 && i + 1 < argc)
            chat = argv[++i];
        else {
            const bool valued = std::strcmp(argv[i], "--folder") == 0 || std::strcmp(argv[i], "--game") == 0 ||
                                std::strcmp(argv[i], "--chat") == 0;
            std::fprintf(stderr, valued ? "patch-server: %s needs a value\n" : "patch-server: unknown option %s\n",
                         argv[i]);
            std::fprintf(stderr, "usage: patch-server --folder DIR [--game HOST:PORT] [--chat HOST:PORT]\n");
            return 2;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: patch-server --folder DIR [--game HOST:PORT] [--chat HOST:PORT]\n");
        return 2;
    }
    PatchServer server(folder);
    if (!game.empty())
        for (PatchServer::Zone& z : server.zones) {
            z.gameServer = game;
            if (z.state == 0) z.state = 5;
        }
    if (!chat.empty())
        for (PatchServer::Zone& z : server.zones) z.chatServer = chat;
    if (!server.start()) {
        std::fprintf(stderr, "patch-server: no free port\n");
        return 1;
    }
    std::printf("patch server %s\n", server.base().c_str());
    std::fflush(stdout);
    WatchForTheStop();
    while (!StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
