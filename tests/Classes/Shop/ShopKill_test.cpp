// A real-money purchase under real kills: the purchase road runs in a child process (this program again, on the
// shop's screen stage with its scripted game server and the store stand-in) on a data folder that outlives it
// (the real settings file and "TempReposit.sqlite"). The child is killed with SIGKILL at every step of the road
// (the store's answer, the pending number's write, 1801, 1803, the delivery, the row's removal, ...) and at
// seeded random moments (frames, SQLite steps and the steps themselves, counted); a second child then starts
// on the same folder the way the title does and enters the shop. The game server's and the store's records live
// in a ledger file beside it, written before either answers, as a real server and store keep theirs whatever
// becomes of the phone. After the restart: a purchase the store took is delivered exactly once, nothing is
// delivered that the store did not take, and no purchase number is lost or left behind.
//
// SHOP_KILL_MOMENTS=N runs N random moments (10 by default), SHOP_KILL_SEED=S seeds them.
//
// A second run kills from outside, with no help of the child: this process keeps the game server's and the
// store's records and decisions (the purchase numbers, the payments, the deliveries), which the child's server
// and store stand-ins ask for over a loopback socket before they answer; a kill then lands wherever the child
// happens to be after a seeded random wall-clock delay, never inside a record's save, as a real server and store
// are never killed with a phone. SHOP_OUTSIDE_KILLS=N runs N delays (24 by default), SHOP_KILL_SEED=S seeds them.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "JniThreadSafeHelper.h"
#include "PacketsPurchase.h"
#include "ShopScreenStage.h"
#include "ZKSQLiteCache.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

using namespace shoptest;
namespace fs = std::filesystem;

namespace {

constexpr int32_t kProduct = 150002;
constexpr int32_t kFirstNumber = 9401;
constexpr int32_t kBalance = 1000;
constexpr int32_t kCredit = 600;  // diamonds the product delivers

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// ---- the ledger: what the game server and the store have recorded ---------------------------------------------

struct Ledger {
    int32_t next = kFirstNumber;
    int32_t balance = kBalance;
    std::set<int32_t> issued, paid;
    std::map<int32_t, int> credited;  // deliveries per number

    static Ledger Load(const std::string& path) {
        Ledger l;
        std::ifstream in(path);
        std::string word;
        int32_t n = 0;
        while (in >> word >> n) {
            if (word == "next") l.next = n;
            if (word == "balance") l.balance = n;
            if (word == "issued") l.issued.insert(n);
            if (word == "paid") l.paid.insert(n);
            if (word == "credited") ++l.credited[n];
        }
        return l;
    }
    // Written whole beside the file and renamed over it: a kill leaves the old or the new record, never half.
    void Save(const std::string& path) const {
        std::ostringstream out;
        out << "next " << next << "\nbalance " << balance << "\n";
        for (int32_t n : issued) out << "issued " << n << "\n";
        for (int32_t n : paid) out << "paid " << n << "\n";
        for (const auto& [n, count] : credited)
            for (int i = 0; i < count; ++i) out << "credited " << n << "\n";
        const std::string tmp = path + ".part";
        std::ofstream(tmp, std::ios::trunc) << out.str();
        fs::rename(tmp, path);
    }
};

// ---- the records kept outside the child -----------------------------------------------------------------------
//
// One request a connection, one line each way: "issue" -> "N" (a new purchase number, recorded as issued),
// "pay N" -> "ok" (the store took the payment of order N), "deliver N..." -> "B P..." (each paid number not yet
// credited is credited; the balance, then the numbers paid).

// Sends one line to the record keeper on the port and answers its line ("" when it cannot be reached).
std::string AskKeeper(int port, const std::string& line) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return "";
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) {
        const std::string out = line + "\n";
        if (::send(fd, out.data(), out.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(out.size())) {
            char c = 0;
            while (::recv(fd, &c, 1, 0) == 1 && c != '\n') answer += c;
        }
    }
    ::close(fd);
    return answer;
}

// The game server's and the store's records, in this (the parent) process, saved to the run's ledger file.
class RecordKeeper {
public:
    RecordKeeper() {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::listen(m_listen, 16) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            return;
        m_port = ntohs(at.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~RecordKeeper() {
        m_stop = true;
        if (m_port) AskKeeper(m_port, "");  // wakes the accept
        if (m_thread.joinable()) m_thread.join();
        if (m_listen >= 0) ::close(m_listen);
    }
    int port() const { return m_port; }
    // The ledger file of the next run.
    void use(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_path = path;
    }

private:
    void Serve() {
        while (!m_stop) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::string line;
            char c = 0;
            while (::recv(fd, &c, 1, 0) == 1 && c != '\n') line += c;
            const std::string answer = Answer(line) + "\n";
            ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(fd);
        }
    }
    std::string Answer(const std::string& line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word.empty() || m_path.empty()) return "";
        Ledger l = Ledger::Load(m_path);
        std::ostringstream out;
        if (word == "issue") {
            const int32_t number = l.next++;
            l.issued.insert(number);
            out << number;
        } else if (word == "pay") {
            int32_t n = 0;
            in >> n;
            l.paid.insert(n);
            out << "ok";
        } else if (word == "deliver") {
            std::vector<int32_t> paid;
            int32_t n = 0;
            while (in >> n) {
                if (!l.paid.count(n)) continue;
                paid.push_back(n);
                if (l.credited[n] == 0) {
                    l.credited[n] = 1;
                    l.balance += kCredit;
                }
            }
            out << l.balance;
            for (int32_t p : paid) out << " " << p;
        }
        l.Save(m_path);
        return out.str();
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_path;
};

// ---- kill points in the child -----------------------------------------------------------------------------------

std::atomic<long> g_moment{0};
std::string g_killAt;   // a named step, or empty
long g_killMoment = 0;  // a moment, or 0
std::mutex g_ledgerMutex;

// One moment of the road; `step` names the fixed steps.
void Moment(const char* step = nullptr) {
    const long now = ++g_moment;
    if ((step && g_killAt == step) || (g_killMoment > 0 && now == g_killMoment)) ::kill(::getpid(), SIGKILL);
}

// Every SQLite connection of the child: a moment for every 20 virtual-machine steps, and the purchase row's
// insert and delete as named steps, inside their statements (before the commit).
void RowChanged(void*, int op, const char*, const char* table, sqlite3_int64) {
    if (std::string(table) != "Data") return;
    if (op == SQLITE_INSERT) Moment("repository: number being written");
    if (op == SQLITE_DELETE) Moment("repository: row being removed");
}
int VmSteps(void*) {
    Moment();
    return 0;
}
int HookConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(db, RowChanged, nullptr);
    sqlite3_progress_handler(db, 20, VmSteps, nullptr);
    return SQLITE_OK;
}

// The road's steps, in order (the names the child knows).
const char* const kSteps[] = {
    "before the purchase",
    "server: 1800 received",
    "server: number issued, 1801 not sent",
    "repository: number being written",
    "number stored",
    "store: payment asked",
    "store: payment taken, not answered",
    "store answered",
    "server: 1802 received",
    "server: delivered, 1803 not sent",
    "1803 received",
    "repository: row being removed",
    "road done",
};

class ShopKillChild : public ShopScreenStage {
public:
    void SetUp() override {
        folder = Env("SHOP_KILL_DIR");
        ASSERT_FALSE(folder.empty());
        if (const char* at = Env("SHOP_KILL_AT")) g_killAt = at;
        if (const char* m = Env("SHOP_KILL_MOMENT")) g_killMoment = std::atol(m);
        if (const char* k = Env("SHOP_KILL_KEEPER")) keeper = std::atoi(k);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(HookConnection));
        ShopScreenStage::SetUp();
        if (HasFatalFailure()) return;
        // The data folder that outlives the process: settings and repository.
        ZKSQLiteCache::shared().setEnabled(false);
        ZKSQLiteCache::shared().setEnabled(true);
        stage::FileUtils::shared().setWritablePath(folder);
        stage::Settings::shared().open(folder);
        XBPushAndPurchaseManager::destroyInstance();
        XBPushAndPurchaseManager::getInstance();
        // The server's balance, as the login reports it (the keeper saves the ledger before it answers).
        CClubInfoManager::sharedClubInfoManager()->Dia = Ledger::Load(LedgerPath()).balance;
        Serve();
        // The store stand-in of the stage answers on a thread; this one also keeps the store's record.
        d->java().define(tesselsdk::CTesselSDK::kClass, "doPayment", kPaymentSignature,
                         [this](const std::vector<stage::JavaValue>& a) { return Pay(a); });
    }
    void TearDown() override {
        if (m_store.joinable()) m_store.join();
        ShopScreenStage::TearDown();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(HookConnection));
    }

    std::string LedgerPath() const { return folder + "ledger.txt"; }

    // The game server's side of the purchase, on the ledger.
    void Serve() {
        server->answering(API_JQ_CS_BUY_ITEM_REQUEST, [this](const gameserver::Frame&) {
            Moment("server: 1800 received");
            int32_t number = 0;
            if (keeper) {
                number = std::atoi(AskKeeper(keeper, "issue").c_str());
            } else {
                std::lock_guard<std::mutex> lock(g_ledgerMutex);
                Ledger l = Ledger::Load(LedgerPath());
                number = l.next++;
                l.issued.insert(number);
                l.Save(LedgerPath());
            }
            Moment("server: number issued, 1801 not sent");
            return gameserver::MakeReply(API_JQ_CS_BUY_ITEM_REQUEST + 1, 0, Number(number));
        });
        server->answering(API_JQ_CS_BUY_ITEM_RESULT, [this](const gameserver::Frame& f) {
            Moment("server: 1802 received");
            std::vector<Paid> records;
            int32_t balance = 0;
            if (keeper) {
                const int32_t count = gameserver::S32At(f.body, 0);
                std::string ask = "deliver";
                std::vector<int32_t> numbers;
                for (int32_t i = 0; i < count; ++i) {
                    numbers.push_back(gameserver::S32At(f.body, 4 + 4 * static_cast<std::size_t>(i)));
                    ask += " " + std::to_string(numbers.back());
                }
                std::istringstream answer(AskKeeper(keeper, ask));
                answer >> balance;
                std::set<int32_t> paid;
                for (int32_t n = 0; answer >> n;) paid.insert(n);
                for (int32_t n : numbers) records.emplace_back(n, kProduct, 0, 0, "", paid.count(n) ? 1 : 0);
            } else {
                std::lock_guard<std::mutex> lock(g_ledgerMutex);
                Ledger l = Ledger::Load(LedgerPath());
                const int32_t count = gameserver::S32At(f.body, 0);
                for (int32_t i = 0; i < count; ++i) {
                    const int32_t n = gameserver::S32At(f.body, 4 + 4 * static_cast<std::size_t>(i));
                    const bool paid = l.paid.count(n) > 0;
                    if (paid && l.credited[n] == 0) {
                        l.credited[n] = 1;
                        l.balance += kCredit;
                    }
                    records.emplace_back(n, kProduct, 0, 0, "", paid ? 1 : 0);
                }
                l.Save(LedgerPath());
                balance = l.balance;
            }
            Moment("server: delivered, 1803 not sent");
            return gameserver::MakeReply(API_JQ_CS_BUY_ITEM_RESULT + 1, 0, Result(balance, 5000, records));
        });
    }

    stage::JavaValue Pay(const std::vector<stage::JavaValue>& a) {
        Moment("store: payment asked");
        const std::string productId = std::get<std::string>(a[0]);
        const std::string order = std::get<std::string>(a[6]);
        if (m_store.joinable()) m_store.join();
        const std::string ledger = LedgerPath();
        const int keeperPort = keeper;
        m_store = std::thread([productId, order, ledger, keeperPort] {
            if (keeperPort) {
                if (AskKeeper(keeperPort, "pay " + order) != "ok") return;  // the store never answered
            } else {
                std::lock_guard<std::mutex> lock(g_ledgerMutex);
                Ledger l = Ledger::Load(ledger);
                l.paid.insert(std::atoi(order.c_str()));
                l.Save(ledger);
            }
            Moment("store: payment taken, not answered");
            const std::string data = "{\"productId\":\"" + productId + "\",\"order\":\"" + order + "\"}";
            tesselsdk::CTesselSDK::OnCallback("PAYMENT", 100000, "", data);
        });
        return stage::JavaValue();
    }

    // Frames, each a moment; `until` ends them early. The game server and the store answer on threads of their
    // own, so after n frames a wait goes on while a request or a store answer is still under way (for up to a
    // minute), however fast the frames run on an idle machine or slowly the answers come on a loaded one.
    bool Frames(int n, const std::function<bool()>& until = {}) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto answering = [this] {
            return !net->cmd_queue.empty() || net->m_bReadPending ||
                   JniThreadSafeHelper::getInst()->pendingCount() != 0;
        };
        for (int i = 0; i < n || (until && answering() && std::chrono::steady_clock::now() < giveUp); ++i) {
            if (until && until()) return true;
            d->frames(1);
            Moment();
        }
        return until && until();
    }

    // The verdict of the run: what the client holds.
    void WriteVerdict() {
        std::ofstream out(folder + "verdict.txt", std::ios::trunc);
        out << "moments " << g_moment.load() << "\n";
        for (int n : StoredNumbers()) out << "stored " << n << "\n";
        for (uint32_t n : Pending()) out << "pending " << n << "\n";
        out << "dia " << CClubInfoManager::sharedClubInfoManager()->Dia << "\n";
    }

    std::string folder;
    int keeper = 0;  // the record keeper's port, 0: the records are the child's own
    std::thread m_store;
};

TEST_F(ShopKillChild, Road) {
    const std::string phase = Env("SHOP_KILL_PHASE") ? Env("SHOP_KILL_PHASE") : "";
    if (phase == "restart") {
        // The next start: the title restores the stored numbers, the shop is entered, the report resumes.
        XBPushAndPurchaseManager::getInstance()->LoadPurchaseSetData();
        CPacketsPurchase::RestoreStoredNumbers();
        EnterShop(0);
        Frames(60 * 30, [] { return Pending().empty(); });
        Frames(30);
        WriteVerdict();
        return;
    }
    EnterShop(0);
    OpenProduct(0, kProduct);
    Moment("before the purchase");
    TapProduct("Buy");
    ASSERT_TRUE(Frames(600, [] { return !StoredNumbers().empty(); }));
    Moment("number stored");
    ASSERT_TRUE(Frames(600, [this] { return storePayments().size() > 0 || m_store.joinable(); }));
    if (m_store.joinable()) m_store.join();
    ASSERT_TRUE(Frames(600, [] { return NoticeOpen(); }));
    Moment("store answered");
    TapNotice("OK");
    // The scene base reports the number; its answer is credited 0.1 s later and the row removed.
    ASSERT_TRUE(Frames(60 * 30, [this] { return !net->pay_info_list.empty(); }));
    Moment("1803 received");
    ASSERT_TRUE(Frames(60 * 5, [] { return Pending().empty() && StoredNumbers().empty(); }));
    Moment("road done");
    WriteVerdict();
}

// ---- the parent -------------------------------------------------------------------------------------------------

struct ChildRun {
    bool killed = false;  // ended by SIGKILL
    int exitCode = -1;
};

pid_t StartChild(const std::string& folder, const std::string& phase, const std::string& killAt, long moment,
                 int keeper) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SHOP_KILL_CHILD", "1", 1);
        ::setenv("SHOP_KILL_DIR", folder.c_str(), 1);
        ::setenv("SHOP_KILL_PHASE", phase.c_str(), 1);
        ::setenv("SHOP_KILL_AT", killAt.c_str(), 1);
        ::setenv("SHOP_KILL_MOMENT", std::to_string(moment).c_str(), 1);
        if (keeper)
            ::setenv("SHOP_KILL_KEEPER", std::to_string(keeper).c_str(), 1);
        else
            ::unsetenv("SHOP_KILL_KEEPER");
        ::setenv("TZ", "UTC", 1);
        const int quiet = ::open((folder + phase + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (quiet >= 0) {
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
        }
        const char* argv[] = {"shop_kill_tests", "--gtest_filter=ShopKillChild.Road", nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(argv));
        ::_exit(127);
    }
    return pid;
}

ChildRun WaitChild(pid_t pid) {
    ChildRun r;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return r;
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

ChildRun RunChild(const std::string& folder, const std::string& phase, const std::string& killAt, long moment,
                  int keeper = 0) {
    return WaitChild(StartChild(folder, phase, killAt, moment, keeper));
}

struct Verdict {
    long moments = 0;
    std::vector<int32_t> stored, pending;
    int32_t dia = -1;
};

Verdict ReadVerdict(const std::string& folder) {
    Verdict v;
    std::ifstream in(folder + "verdict.txt");
    std::string word;
    long n = 0;
    while (in >> word >> n) {
        if (word == "moments") v.moments = n;
        if (word == "stored") v.stored.push_back(static_cast<int32_t>(n));
        if (word == "pending") v.pending.push_back(static_cast<int32_t>(n));
        if (word == "dia") v.dia = static_cast<int32_t>(n);
    }
    return v;
}

std::string Tail(const std::string& path) {
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.size() > 3000 ? all.substr(all.size() - 3000) : all;
}

class ShopKill : public ::testing::Test {
protected:
    std::string NewFolder() {
        std::string pattern = (fs::temp_directory_path() / "shop-kill-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return "";
        folders.push_back(pattern);
        return pattern + "/";
    }
    ~ShopKill() override {
        std::error_code ec;
        for (const std::string& f : folders) fs::remove_all(f, ec);
    }

    // A first run killed at a step or a moment (none: it runs to its end), then the restart; checks the outcome.
    // Answers the first run's moments when it ran to its end.
    long KillAndRestart(const std::string& step, long moment) {
        const std::string folder = NewFolder();
        if (folder.empty()) {
            ADD_FAILURE() << "no folder";
            return 0;
        }
        const ChildRun first = RunChild(folder, "buy", step, moment);
        const bool expectKill = !step.empty() || moment > 0;
        if (expectKill && !step.empty()) {
            EXPECT_TRUE(first.killed) << "the step was never reached:\n" << Tail(folder + "buy.log");
        } else if (!expectKill) {
            EXPECT_EQ(first.exitCode, 0) << Tail(folder + "buy.log");
        } else {
            EXPECT_TRUE(first.killed || first.exitCode == 0) << Tail(folder + "buy.log");
        }
        const long moments = first.killed ? 0 : ReadVerdict(folder).moments;
        RestartAndCheck(folder, 0);
        return moments;
    }

    // The restart on the folder, then the promises: a paid number delivered exactly once and gone from the
    // client, an unpaid one never delivered and pending exactly while stored. Answers the deliveries.
    int RestartAndCheck(const std::string& folder, int keeper) {
        const ChildRun second = RunChild(folder, "restart", "", 0, keeper);
        EXPECT_EQ(second.exitCode, 0) << Tail(folder + "restart.log");

        const Ledger l = Ledger::Load(folder + "ledger.txt");
        const Verdict v = ReadVerdict(folder);
        EXPECT_LE(l.issued.size(), 1u);
        for (int32_t n : l.paid) EXPECT_EQ(l.issued.count(n), 1u) << "the store took an order the server never made";
        for (int32_t n : l.issued) {
            SCOPED_TRACE("number " + std::to_string(n));
            const int deliveries = l.credited.count(n) ? l.credited.at(n) : 0;
            const bool stored = std::count(v.stored.begin(), v.stored.end(), n) > 0;
            const bool pending = std::count(v.pending.begin(), v.pending.end(), n) > 0;
            if (l.paid.count(n)) {
                EXPECT_EQ(deliveries, 1) << "paid: delivered exactly once";
                EXPECT_FALSE(stored) << "a delivered number's row is left behind";
                EXPECT_FALSE(pending) << "a delivered number is still pending";
            } else {
                EXPECT_EQ(deliveries, 0) << "delivered though the store took no payment";
                EXPECT_EQ(stored, pending) << "a stored number is not pending again (or the other way)";
            }
        }
        for (int32_t n : v.stored) EXPECT_EQ(l.issued.count(n), 1u) << "a stored number the server never issued";
        EXPECT_EQ(v.dia, l.balance) << "the client's balance is the server's";
        EXPECT_EQ(l.balance, kBalance + kCredit * static_cast<int32_t>(l.credited.size()));
        int deliveries = 0;
        for (const auto& entry : l.credited) deliveries += entry.second;
        return deliveries;
    }

    std::vector<std::string> folders;
};

TEST_F(ShopKill, AKillAtEveryStepOrRandomMomentEndsWithOneDeliveryOnceTheStoreTookThePayment) {
    // The whole road once: it delivers, and it counts its moments.
    long moments = 0;
    {
        SCOPED_TRACE("no kill");
        moments = KillAndRestart("", 0);
        ASSERT_GT(moments, 0);
        ASSERT_FALSE(HasFailure());
    }
    for (const char* step : kSteps) {
        SCOPED_TRACE(std::string("killed at: ") + step);
        KillAndRestart(step, 0);
    }
    const char* count = Env("SHOP_KILL_MOMENTS");
    const int randomRuns = count ? std::atoi(count) : 10;
    const char* seed = Env("SHOP_KILL_SEED");
    std::mt19937 rng(seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261228u);
    std::uniform_int_distribution<long> pick(1, moments);
    for (int i = 0; i < randomRuns; ++i) {
        const long moment = pick(rng);
        SCOPED_TRACE("killed at moment " + std::to_string(moment) + " of " + std::to_string(moments));
        KillAndRestart("", moment);
    }
}

TEST_F(ShopKill, AKillFromOutsideAtARandomDelayEndsWithOneDeliveryOnceTheStoreTookThePayment) {
    RecordKeeper keeper;
    ASSERT_NE(keeper.port(), 0);
    using Clock = std::chrono::steady_clock;
    // The whole road, timed three times: the delays fall within the quickest, so that a run slowed by a busy
    // machine does not make most delays fall after the road has ended.
    std::string folder;
    std::chrono::microseconds road = std::chrono::microseconds::max();
    for (int timed = 0; timed < 3; ++timed) {
        folder = NewFolder();
        ASSERT_FALSE(folder.empty());
        keeper.use(folder + "ledger.txt");
        const Clock::time_point start = Clock::now();
        const ChildRun whole = RunChild(folder, "buy", "", 0, keeper.port());
        road = std::min(road, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
        ASSERT_EQ(whole.exitCode, 0) << Tail(folder + "buy.log");
        ASSERT_EQ(RestartAndCheck(folder, keeper.port()), 1);
        ASSERT_FALSE(HasFailure());
    }

    const char* count = Env("SHOP_OUTSIDE_KILLS");
    const int runs = count ? std::atoi(count) : 24;
    const char* seedText = Env("SHOP_KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20261228u;
    std::mt19937 rng(seed);
    // A little past the timed road: a slower run may still be under way there.
    std::uniform_int_distribution<long long> pick(0, road.count() * 5 / 4);
    int kills = 0, deliveries = 0;
    for (int i = 0; i < runs; ++i) {
        const std::chrono::microseconds delay(pick(rng));
        SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(i) + ": killed after " +
                     std::to_string(delay.count()) + " us of a " + std::to_string(road.count()) + " us road");
        folder = NewFolder();
        ASSERT_FALSE(folder.empty());
        keeper.use(folder + "ledger.txt");
        const pid_t child = StartChild(folder, "buy", "", 0, keeper.port());
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        const ChildRun first = WaitChild(child);
        EXPECT_TRUE(first.killed || first.exitCode == 0) << Tail(folder + "buy.log");
        if (first.killed) ++kills;
        deliveries += RestartAndCheck(folder, keeper.port());
    }
    std::printf("outside kills: %d of %d runs killed, %d deliveries (seed %u, road %lld us)\n", kills, runs, deliveries,
                seed, static_cast<long long>(road.count()));
    EXPECT_GT(kills, runs / 4) << "most delays fall inside the road";
}

}  // namespace

// The child runs only the road it is started for; a plain run (and the test list) leaves it out.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!Env("SHOP_KILL_CHILD")) {
        std::string filter = ::testing::GTEST_FLAG(filter);
        filter += filter.find('-') == std::string::npos ? "-ShopKillChild.*" : ":ShopKillChild.*";
        ::testing::GTEST_FLAG(filter) = filter;
    }
    return RUN_ALL_TESTS();
}
