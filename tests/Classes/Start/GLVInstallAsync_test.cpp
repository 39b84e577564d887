// The install worker on its real thread: verification of a list by size and MD5, writes of downloaded files, one
// result per frame in queue order, the name rule, and a signal during the worker's wait.
#include "GLVInstallAsync.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "StartStage.h"
#include "ZKHttpHelper.h"
#include "stage/Array.h"
#include "stage/FileUtils.h"

namespace {

// Keeps each result together with the number of the frame that delivered it. A null result is
// stored as well, since null is a real answer of a verification.
class Receiver : public stage::Object {
public:
    void got(stage::Object* result) {
        frames.push_back(frameNow);
        // The receiver takes its own reference, so a result can still be read after the callback
        // has returned; the destructor gives it back.
        if (result) result->retain();
        results.push_back(result);
    }
    ~Receiver() override {
        for (stage::Object* o : results)
            if (o) o->release();
    }
    int frameNow = 0;
    std::vector<int> frames;
    std::vector<stage::Object*> results;
};

// Builds one list entry whose size and MD5 fit the given bytes, unless a hash is passed. An empty
// hash means "compute it", so this helper cannot produce an entry with an empty HASH.
Json::Value Entry(const std::string& type, const std::string& path, const std::string& name, const std::string& bytes,
                  const std::string& hash = "") {
    Json::Value e;
    e["TYPE"] = type;
    e["SIZE"] = static_cast<Json::UInt64>(bytes.size());
    e["PATH"] = path;
    e["NAME"] = name;
    e["HASH"] = hash.empty() ? ZKHttpHelper::getMD5(bytes) : hash;
    return e;
}

std::vector<std::string> Names(stage::Object* result) {
    std::vector<std::string> out;
    // A null result, or one that is not an array, gives an empty list of names.
    if (auto* a = dynamic_cast<stage::Array*>(result))
        for (stage::Object* o : *a) out.push_back(dynamic_cast<stage::Dict*>(o)->getString("NAME"));
    return out;
}

class GLVInstallAsyncTest : public ::testing::Test {
protected:
    GLVInstallAsyncTest() : rx(new Receiver()) {}
    ~GLVInstallAsyncTest() override { rx->release(); }
    GLVInstallAsync* worker() { return GLVInstallAsync::sharedGLVInstallAsync(); }
    // Frames until the worker has delivered everything, numbering them for the receiver.
    void Deliver(int maxFrames = 200) {
        // Waiting for the worker before each frame lets a finished result be ready for it. The
        // number goes up before the frame runs, so the first delivery is recorded as frame 1. The
        // limit keeps a stuck worker from hanging the test.
        for (int i = 0; i < maxFrames && GLVInstallAsync::IsRunningAsyncProcess(); ++i) {
            stage.d->waitWorkers(5);
            ++rx->frameNow;
            stage.d->frames(1);
        }
    }
    StartStage stage{false};
    Receiver* rx;
};

TEST_F(GLVInstallAsyncTest, VerificationReturnsWhatMustBeDownloaded) {
    stage.AddWritable("Resources/ui/right.png", "right bytes");
    stage.AddWritable("Resources/ui/short.png", "short");
    stage.AddWritable("Resources/ui/upper.dat", "upper case");
    stage.AddWritable("Resources/top.dat", "top level");
    std::string upper = ZKHttpHelper::getMD5("upper case");
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Json::Value list(Json::arrayValue);
    list.append(Entry("Image", "Resources/ui", "right.png", "right bytes"));
    // The file on disk has 5 bytes and the entry asks for 14.
    list.append(Entry("Image", "Resources/ui", "short.png", "short and more"));  // size mismatch
    // The content is right, but the hash is in upper case. The entry still comes back for
    // download, so the comparison of hashes is case-sensitive.
    list.append(Entry("DATA", "Resources/ui", "upper.dat", "upper case", upper));
    list.append(Entry("DATA", "Resources/ui", "missing.dat", "never written"));
    list.append(Entry("DATA", "Resources", "top.dat", "top level"));  // "Resources/F" lookup is F alone
    list.append(Entry("DATA", "../outside", "evil.dat", "x"));        // unsafe: dropped, never returned
    worker()->asyncProcess(list, nullptr, rx, &Receiver::got);
    Deliver();
    ASSERT_EQ(rx->results.size(), 1u);
    // One job gives one result however many files it lists, and the names keep the order of the
    // list.
    EXPECT_EQ(Names(rx->results[0]), (std::vector<std::string>{"short.png", "upper.dat", "missing.dat"}));
    EXPECT_TRUE(stage.d->logContains("unsafe resource name dropped: ../outside/evil.dat"));

    // Every file right: null.
    Json::Value good(Json::arrayValue);
    good.append(Entry("Image", "Resources/ui", "right.png", "right bytes"));
    worker()->asyncProcess(good, nullptr, rx, &Receiver::got);
    Deliver();
    ASSERT_EQ(rx->results.size(), 2u);
    // Null, not an empty array, tells the receiver that nothing has to be downloaded.
    EXPECT_EQ(rx->results[1], nullptr);
}

TEST_F(GLVInstallAsyncTest, ThreeJobsThreeFramesInOrderThenTheCallbackGoes) {
    for (int i = 0; i < 3; ++i) {
        Json::Value list(Json::arrayValue);
        // None of these files exists, so each job returns its own name, which shows later which
        // job a result belongs to.
        list.append(Entry("DATA", "Resources/j", "f" + std::to_string(i), "content"));
        worker()->asyncProcess(list, nullptr, rx, &Receiver::got);
    }
    EXPECT_TRUE(GLVInstallAsync::IsRunningAsyncProcess());
    // All three jobs are finished before the first frame, so the spacing seen below comes from the
    // delivery of one result per frame and not from the worker's speed.
    ASSERT_TRUE(stage.d->waitWorkers(5));
    // The fourth frame has nothing left to deliver; after it the process no longer counts as
    // running.
    for (int f = 1; f <= 4; ++f) {
        rx->frameNow = f;
        stage.d->frames(1);
    }
    EXPECT_EQ(rx->frames, (std::vector<int>{1, 2, 3}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Names(rx->results[static_cast<std::size_t>(i)]).at(0), "f" + std::to_string(i));
    EXPECT_FALSE(GLVInstallAsync::IsRunningAsyncProcess());
}

TEST_F(GLVInstallAsyncTest, WritesByTypeWithTheOutcomeAndTheOldFileKeptOnFailure) {
    const std::string writable = stage.d->writablePath();
    std::filesystem::create_directories(writable + "Resources/w");
    auto record = [](const std::string& type, const std::string& path, const std::string& name,
                     const std::string& data) {
        auto* r = new stage::Dict();
        r->setString("TYPE", type);
        r->setString("PATH", path);
        r->setString("NAME", name);
        r->setString("SIZE", std::to_string(data.size()));
        r->setString("Data", data);
        return r;
    };
    // The explicit length is needed: without it the string would end at the first zero byte and
    // hold just "a".
    const std::string zeros("a\0b\0c", 5);
    worker()->asyncProcess(Json::Value(), record("DATA", "Resources/w", "bin.dat", zeros), rx, &Receiver::got);
    worker()->asyncProcess(Json::Value(), record("Sound", "Resources/w", "s.ogg", "sound"), rx, &Receiver::got);
    worker()->asyncProcess(Json::Value(), record("Image", "Resources/../../x", "p.png", "p"), rx, &Receiver::got);
    // No target: processed, nothing called.
    worker()->asyncProcessWith(Json::Value(), record("DATA", "Resources/w", "quiet.dat", "q"), nullptr, nullptr);
    Deliver();
    // Four jobs give three results, because the one without a target reports to nobody; its file
    // is checked on disk instead.
    ASSERT_EQ(rx->results.size(), 3u);
    EXPECT_EQ(stage.ReadWritable("Resources/w/bin.dat"), zeros);
    EXPECT_EQ(dynamic_cast<stage::Dict*>(rx->results[0])->getString("Written"), "1");
    // A "Sound" record reports success although no file appears under its path, so "Written" alone
    // does not prove that a file is there.
    EXPECT_FALSE(stage.WritableExists("Resources/w/s.ogg"));
    EXPECT_EQ(dynamic_cast<stage::Dict*>(rx->results[1])->getString("Written"), "1");
    EXPECT_EQ(dynamic_cast<stage::Dict*>(rx->results[2])->getString("Written"), "0");
    EXPECT_EQ(stage.ReadWritable("Resources/w/quiet.dat"), "q");

    // A write that fails leaves the file that was there whole.
    stage.AddWritable("Resources/w/keep.dat", "old content");
    // A directory takes the place of the temporary file, and the entry inside it keeps it from
    // being removed as an empty one.
    std::filesystem::create_directories(writable +
                                        "Resources/w/keep.dat.part/blocker");  // the temporary cannot be made
    worker()->asyncProcess(Json::Value(), record("DATA", "Resources/w", "keep.dat", "new"), rx, &Receiver::got);
    Deliver();
    ASSERT_EQ(rx->results.size(), 4u);
    EXPECT_EQ(dynamic_cast<stage::Dict*>(rx->results[3])->getString("Written"), "0");
    EXPECT_EQ(stage.ReadWritable("Resources/w/keep.dat"), "old content");
}

TEST_F(GLVInstallAsyncTest, TheTargetLivesUntilDelivery) {
    auto* target = new Receiver();
    Json::Value list(Json::arrayValue);
    list.append(Entry("DATA", "Resources/t", "x", "x"));
    worker()->asyncProcess(list, nullptr, target, &Receiver::got);
    // One reference belongs to this test and one to the queued job.
    EXPECT_EQ(target->refCount(), 2);
    target->release();  // the screen goes; the job still holds it
    Deliver();
    EXPECT_FALSE(GLVInstallAsync::IsRunningAsyncProcess());
}

TEST_F(GLVInstallAsyncTest, ASignalDuringTheWaitDoesNotEndTheWorker) {
    // The handler does nothing but has to exist, since the default action of SIGUSR1 would end the
    // whole process.
    struct sigaction sa {};
    sa.sa_handler = [](int) {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: the wait returns EINTR
    struct sigaction old {};
    sigaction(SIGUSR1, &sa, &old);
    Json::Value list(Json::arrayValue);
    list.append(Entry("DATA", "Resources/s", "first", "1"));
    worker()->asyncProcess(list, nullptr, rx, &Receiver::got);
    // The first job is run to its end so that the worker thread exists and has no work left when
    // the signals arrive.
    Deliver();
    pthread_t handle;
    ASSERT_TRUE(GLVInstallAsync::workerHandle(handle));
    for (int i = 0; i < 5; ++i) pthread_kill(handle, SIGUSR1);
    // The new name tells the second result from the first.
    list[0]["NAME"] = "second";
    worker()->asyncProcess(list, nullptr, rx, &Receiver::got);
    Deliver();
    // The old handler is put back before the fatal assertion, which could otherwise leave the test
    // with the handler still installed.
    sigaction(SIGUSR1, &old, nullptr);
    ASSERT_EQ(rx->results.size(), 2u);
    EXPECT_EQ(Names(rx->results[1]).at(0), "second");
}

// A path must start with the part "Resources" and have no empty, "." or ".." part, so a double or
// trailing slash fails as well. A name must not be empty, "..", or lead through a parent folder,
// and the backslash row is refused too.
TEST_F(GLVInstallAsyncTest, NameRuleTable) {
    struct Row {
        const char* path;
        const char* name;
        bool safe;
    };
    const Row rows[] = {
        {"Resources", "a.png", true},      {"Resources/ui/sub", "a.png", true}, {"Images", "a.png", false},
        {"/Resources", "a.png", false},    {"Resources/../x", "a.png", false},  {"Resources/./x", "a.png", false},
        {"Resources//x", "a.png", false},  {"Resources/x", "../a.png", false},  {"Resources/x", "", false},
        {"Resources/x", "..", false},      {"Resources/x/", "a.png", false},    {"", "a.png", false},
        {"Resources\\..", "a.png", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GLVInstallAsync::IsSafeResource(r.path, r.name), r.safe) << r.path << " " << r.name;
}

}  // namespace
