#pragma once
// A peer program (the game peer, the chat peer) started as the run starts it: its standard input on a pipe that
// stays open until the object goes (closing it stops the program, which is then waited for), its standard output on
// a pipe read a line at a time, and its standard error in a file when one is named.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

class PeerProgram {
public:
    explicit PeerProgram(const std::vector<std::string>& args, const std::string& errFile = "") {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            if (!errFile.empty()) {
                const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (err >= 0) dup2(err, STDERR_FILENO);
            }
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~PeerProgram() {
        if (m_in >= 0) close(m_in);
        if (m_pid > 0) waitpid(m_pid, nullptr, 0);
        if (m_out >= 0) close(m_out);
    }
    PeerProgram(const PeerProgram&) = delete;
    PeerProgram& operator=(const PeerProgram&) = delete;

    // One line of its output, waiting at most `ms`.
    std::string line(int ms = 10000) {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_out, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            char c;
            if (read(m_out, &c, 1) != 1) break;
            if (c == '\n') return text;
            text.push_back(c);
        }
        return text;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1, m_out = -1;
};
