#pragma once
// The real executable as a child process with its standard input and output on pipes, so a test can talk
// to it line by line, signal it or kill it at any moment, and read its save with SQLite meanwhile.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct GameProcess {
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string buffered;
    std::filesystem::path errFile;

    // Runs `cardrunner --headless --script - <args>` (without `--script -` for a run that drives itself,
    // like --autoplay), its standard error into `errFile`.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& err, bool script = true)
        : errFile(err) {
        int toChild[2], fromChild[2];
        EXPECT_EQ(pipe(toChild), 0);
        EXPECT_EQ(pipe(fromChild), 0);
        pid = fork();
        if (pid == 0) {
            signal(SIGPIPE, SIG_DFL);  // the game gets the disposition a shell would give it
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(errFd, 2);
            for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], errFd}) close(fd);
            std::vector<std::string> all = {CARDRUNNER_EXE, "--headless"};
            if (script) all.insert(all.end(), {"--script", "-"});
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in = toChild[1];
        out = fromChild[0];
        signal(SIGPIPE, SIG_IGN);  // a killed game must not take the test with it
    }
    ~GameProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            Wait();
        }
        if (in >= 0) close(in);
        if (out >= 0) close(out);
    }

    void Send(const std::string& lines) {
        size_t done = 0;
        while (done < lines.size()) {
            ssize_t n = write(in, lines.data() + done, lines.size() - done);
            if (n <= 0) return;  // the game has gone; its answers tell the rest
            done += static_cast<size_t>(n);
        }
    }
    void CloseInput() {
        close(in);
        in = -1;
    }
    // The next answer line, or nothing once the output ends (or after `timeoutMs`).
    std::optional<nlohmann::json> Answer(int timeoutMs = 60000) {
        for (;;) {
            if (auto nl = buffered.find('\n'); nl != std::string::npos) {
                std::string line = buffered.substr(0, nl);
                buffered.erase(0, nl + 1);
                auto j = nlohmann::json::parse(line, nullptr, false);
                EXPECT_FALSE(j.is_discarded()) << "not one JSON line: " << line;
                return j;
            }
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) {
                ADD_FAILURE() << "no answer within " << timeoutMs << " ms";
                return std::nullopt;
            }
            char buf[4096];
            ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            buffered.append(buf, static_cast<size_t>(n));
        }
    }
    // Sends one command and answers its answer.
    nlohmann::json Ask(const std::string& line) {
        Send(line + "\n");
        auto a = Answer();
        return a ? *a : nlohmann::json();
    }
    // Every answer left once the output has ended.
    std::vector<nlohmann::json> Rest() {
        std::vector<nlohmann::json> all;
        while (auto a = Answer()) all.push_back(*a);
        return all;
    }
    void Signal(int sig) { kill(pid, sig); }
    // The raw wait status.
    int Wait() {
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
    std::string Stderr() const {
        std::ifstream f(errFile);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

// The save's database, read as another program would while the game may run.
struct SaveFile {
    sqlite3* db = nullptr;
    explicit SaveFile(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    }
    ~SaveFile() { sqlite3_close(db); }
    // Column 0 of the first row, or nothing.
    std::optional<std::string> Query(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        std::optional<std::string> v;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            if (auto* t = sqlite3_column_text(s, 0)) v = reinterpret_cast<const char*>(t);
        sqlite3_finalize(s);
        return v;
    }
    std::optional<nlohmann::json> Record(const std::string& key) {
        auto text = Query("SELECT value FROM prefs WHERE key = '" + key + "'");
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text, nullptr, false);
    }
    bool Exec(const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};
