/*
 * Checks a shared key-value store against real files in a temporary folder: values are set,
 * written to a tab-separated text file and read back after a reload, which stands in for a
 * restart. Tests go through the store or plant and inspect the raw text, which covers both the
 * format and the recovery from damage, failed writes and a crash. The store is shared by the whole
 * process, so the fixture resets it around each test and opens it on a new folder.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "stage/Log.h"
#include "stage/Settings.h"

using namespace stage;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, not as an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Each test gets its own folder, while s refers to the one shared store. TearDown runs before the
// members are destroyed, so reset() still finds the folder in place.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        dir = tmp.path() + "/";
        s.reset();
        s.open(dir);
    }
    void TearDown() override { s.reset(); }
    std::string file() const { return dir + "settings.kv"; }

    TempFolder tmp{"settings_test"};  // removed after TearDown
    Settings& s = Settings::shared();
    std::string dir;
};

TEST_F(SettingsTest, ValuesSurviveARestart) {
    s.setBool("PushOn", true);
    s.setBool("OP_BGM", false);
    s.setInt("KeybordHeigth", -412);
    s.setFloat("vol", 0.1f);
    s.setDouble("ratio", 1.0 / 3.0);
    // Holds both separators, the escape character, a control byte and a three-byte UTF-8
    // character. The space after \x80 matters: without it the e of end would join the hex escape.
    const std::string odd = "tab\there\nline\\back\r\x01 \xea\xb0\x80 end";
    s.setString("id", "user@example");
    s.setString("key\twith\nbreaks", odd);
    s.setString("empty", "");
    s.reload();

    EXPECT_TRUE(s.getBool("PushOn"));
    EXPECT_FALSE(s.getBool("OP_BGM", true));
    EXPECT_EQ(s.getInt("KeybordHeigth"), -412);
    // Compared exactly: the text written for a float or double needs enough digits to parse back
    // to the same value.
    EXPECT_EQ(s.getFloat("vol"), 0.1f);
    EXPECT_EQ(s.getDouble("ratio"), 1.0 / 3.0);
    EXPECT_EQ(s.getString("id"), "user@example");
    EXPECT_EQ(s.getString("key\twith\nbreaks"), odd);
    EXPECT_TRUE(s.has("empty"));
    EXPECT_EQ(s.getString("empty", "dflt"), "");

    // One line per key; nothing left behind by the atomic replace.
    std::string text = readFile(file());
    // A raw newline from the key or the value with line breaks would push this count above 1 + 8 +
    // 1 = 10.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);  // header + 8 keys + end line
    EXPECT_FALSE(fs::exists(file() + ".tmp"));

    s.remove("id");
    s.reload();
    EXPECT_FALSE(s.has("id"));
    EXPECT_EQ(s.getInt("KeybordHeigth"), -412);
}

TEST_F(SettingsTest, ReadsParseTheTextWhateverItsTag) {
    s.setString("s_num", "42");
    s.setString("s_text", "abc");
    s.setString("s_true", "TRUE");
    s.setDouble("d", 3.75);
    s.setInt("i", 7);
    // Fits a double but exceeds the 32-bit int maximum of 2147483647, so getInt gives its default
    // instead of wrapping.
    s.setString("s_big", "99999999999");
    struct Case {
        const char* key;
        int asInt;
        double asDouble;
        bool asBool;
        const char* asString;
    };
    // Defaults used below: int -1, double -1.5, bool false (true for the unparsable rows shows the default).
    const Case cases[] = {
        {"s_num", 42, 42.0, true, "42"},
        {"s_text", -1, -1.5, true, "abc"},
        {"s_true", -1, -1.5, true, "TRUE"},
        {"d", 3, 3.75, true, "3.75"},
        {"i", 7, 7.0, true, "7"},
        {"absent", -1, -1.5, true, "dflt"},
        {"s_big", -1, 99999999999.0, true, "99999999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.getInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(s.getDouble(c.key, -1.5), c.asDouble) << c.key;
        EXPECT_EQ(s.getBool(c.key, true), c.asBool) << c.key;
        EXPECT_EQ(s.getString(c.key, "dflt"), c.asString) << c.key;
    }
    // With the opposite default the answer flips, so the true in the table was the default and not
    // a parsed value.
    EXPECT_FALSE(s.getBool("s_text", false));
}

TEST_F(SettingsTest, BadLinesAreSkipped) {
    // The bad rows have, in order: no separator, too many fields, an unknown tag, characters after
    // the number, an unknown escape, a key ending in a lone backslash and, last, a two-letter tag.
    // The carriage return in the crlf row does not spoil its value.
    writeFile(file(),
              "#stage-settings 1\n"
              "good\ti\t5\n"
              "no tabs at all\n"
              "toomany\ts\ta\tb\n"
              "badtag\tq\tx\n"
              "notint\ti\t5x\n"
              "badescape\ts\tend\\q\n"
              "cut\\\ts\tx\n"
              "\n"
              "str\ts\tfine\\tvalue\n"
              "crlf\tb\ttrue\r\n"
              "longtag\tss\tx\n");
    s.reload();
    EXPECT_EQ(s.getInt("good"), 5);
    EXPECT_EQ(s.getString("str"), "fine\tvalue");
    EXPECT_TRUE(s.getBool("crlf"));
    for (const char* k : {"no tabs at all", "toomany", "badtag", "notint", "badescape", "cut\\", "longtag"})
        EXPECT_FALSE(s.has(k)) << k;
    // The next write keeps only the good entries.
    s.setInt("good", 6);
    // The rewrite puts the keys in order, raises the header from 1 to 2, drops the carriage return
    // and adds the end line.
    EXPECT_EQ(readFile(file()), "#stage-settings 2\ncrlf\tb\ttrue\ngood\ti\t6\nstr\ts\tfine\\tvalue\n#end\n");
}

TEST_F(SettingsTest, DamagedFilesAreKeptAsideAndCutFilesAreNoticed) {
    struct Case {
        const char* what;
        const char* text;
        bool damaged;       // a copy is kept beside the file
        const char* value;  // what "last" reads back ("-" absent)
    };
    // The header number decides whether a missing #end is damage: with 1 the file counts as whole,
    // with 2 as cut. In the third row the last line has no line feed, so abc is discarded rather
    // than taken for the full value; in the fourth that line is complete and abcdef is kept.
    const Case cases[] = {
        {"whole file", "#stage-settings 2\nfirst\ti\t1\nlast\ts\tabcdef\n#end\n", false, "abcdef"},
        {"older file without an end line", "#stage-settings 1\nfirst\ti\t1\nlast\ts\tabcdef\n", false, "abcdef"},
        {"cut inside the last value", "#stage-settings 2\nfirst\ti\t1\nlast\ts\tabc", true, "-"},
        {"cut after a whole line", "#stage-settings 2\nfirst\ti\t1\nlast\ts\tabcdef\n", true, "abcdef"},
        {"a bad line", "#stage-settings 2\nfirst\ti\t1\nlast\ts\tabcdef\nbroken\n#end\n", true, "abcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An existing copy is not replaced, so the previous row's copy must go or this row would
        // be compared with old text.
        fs::remove(file() + ".damaged");
        writeFile(file(), c.text);
        LogCapture::shared().clear();
        s.reload();
        EXPECT_EQ(s.getInt("first"), 1);
        EXPECT_EQ(s.getString("last", "-"), c.value);
        EXPECT_EQ(fs::exists(file() + ".damaged"), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(readFile(file() + ".damaged"), c.text);
        }
    }
    // The first damaged copy stays: later damage and rewrites do not replace it.
    writeFile(file(), "#stage-settings 2\nother\n");
    s.reload();
    s.setInt("first", 2);
    EXPECT_EQ(readFile(file() + ".damaged"), cases[4].text);
    EXPECT_NE(LogCapture::shared().count("cut short"), 0u);
}

// The header and the end line start with a hash too, so the reader must tell such keys from them
// and not report damage.
TEST_F(SettingsTest, KeysStartingWithAHashSurviveAReload) {
    s.setString("#note", "kept");
    s.setInt("a#b", 3);
    s.reload();
    EXPECT_EQ(s.getString("#note"), "kept");
    EXPECT_EQ(s.getInt("a#b"), 3);
    // The crash flag's line is written the same way.
    ASSERT_TRUE(Settings::armCrashFlag("#crash"));
    Settings::raiseCrashFlag();
    Settings::disarmCrashFlag();
    s.reload();
    EXPECT_TRUE(s.getBool("#crash"));
    EXPECT_FALSE(fs::exists(file() + ".damaged"));
}

TEST_F(SettingsTest, AFailedWriteLeavesThePreviousFileWhole) {
    s.setString("a", "1");
    const std::string before = readFile(file());
    fs::create_directory(file() + ".tmp");  // the temporary file cannot be created
    s.setString("a", "2");
    // The value 2 stays in memory, still unwritten, so flush() tries again and fails. Once the
    // folder is gone, the same call writes it without another set.
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(readFile(file()), before);
    fs::remove(file() + ".tmp");
    EXPECT_TRUE(s.flush());
    s.reload();
    EXPECT_EQ(s.getString("a"), "2");
}

// A settings path that is a folder failed every write with its own log line (34 in one run of the game), and no
// line said what that costs the player.
TEST_F(SettingsTest, APathThatIsAFolderIsSaidOnceWithWhatIsLost) {
    fs::create_directory(file());
    LogCapture::shared().clear();
    for (int i = 0; i < 34; ++i) s.setInt("key" + std::to_string(i), i);
    EXPECT_EQ(LogCapture::shared().count("cannot replace"), 1u);
    EXPECT_EQ(LogCapture::shared().count("Is a directory"), 1u);
    EXPECT_EQ(LogCapture::shared().count("not kept"), 1u);
    EXPECT_EQ(s.getInt("key33"), 33);  // the game carries on with what it set
    // The folder gone, the next write keeps everything set meanwhile, and says so; a later failure is said again.
    fs::remove(file());
    // One set writes the whole store, so key0 to key33, whose own writes failed, reach the file
    // with it.
    s.setInt("after", 1);
    EXPECT_EQ(LogCapture::shared().count("written again"), 1u);
    s.reload();
    EXPECT_EQ(s.getInt("key33"), 33);
    fs::remove(file());
    fs::create_directory(file());
    s.setInt("after", 2);
    // The log was not cleared in between: 2 is the first failure plus this one, since the
    // successful write lets a new failure be reported.
    EXPECT_EQ(LogCapture::shared().count("cannot replace"), 2u);
    fs::remove(file());
}

TEST_F(SettingsTest, ReplaceAllWritesTheFreshKeysInOneWrite) {
    s.setString("gone", "x");
    s.setInt("kept", 1);
    // Collects values apart from the store. Keys it lacks, such as gone, disappear when
    // replaceAll() takes it over.
    Settings::Fresh fresh;
    fresh.setInt("kept", 2);
    fresh.setString("name", "a\tb");
    fresh.setBool("flag", true);
    fresh.setDouble("time", 1.5);
    ASSERT_TRUE(s.replaceAll(fresh));
    s.reload();
    EXPECT_FALSE(s.has("gone"));
    EXPECT_EQ(s.getInt("kept"), 2);
    EXPECT_EQ(s.getString("name"), "a\tb");
    EXPECT_TRUE(s.getBool("flag"));
    EXPECT_EQ(s.getDouble("time"), 1.5);
    // A failed write leaves the previous file whole.
    const std::string before = readFile(file());
    fs::create_directory(file() + ".tmp");
    // An empty set would erase every key if written, so the unchanged file shows that nothing went
    // through.
    EXPECT_FALSE(s.replaceAll(Settings::Fresh{}));
    EXPECT_EQ(readFile(file()), before);
    fs::remove(file() + ".tmp");
}

TEST_F(SettingsTest, MissingFileAndClear) {
    s.setInt("x", 1);
    ASSERT_TRUE(fs::exists(file()));
    s.clear();
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_FALSE(s.has("x"));
    s.reload();
    EXPECT_FALSE(s.has("x"));
    EXPECT_EQ(s.getInt("x", 9), 9);
    // reset() deletes the file unless kept.
    s.setInt("y", 2);
    // Forgets the values but keeps the file, so the y read after open() comes from disk.
    s.reset(true);
    EXPECT_TRUE(fs::exists(file()));
    s.open(dir);
    EXPECT_EQ(s.getInt("y"), 2);
    s.reset();
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SettingsTest, CrashFlagSurvivesDeathBySignal) {
    s.setString("id", "kept");
    // Armed before the fork, so the child inherits the armed state. The false set next goes to the
    // main file, so the true read after the restart shows that the side file overrides it.
    ASSERT_TRUE(Settings::armCrashFlag("AppErrToast"));
    s.setBool("AppErrToast", false);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit none = {0, 0};
        setrlimit(RLIMIT_CORE, &none);
        struct sigaction sa = {};
        // SIGSEGV is blocked while its handler runs, so the raise() here stays pending until the
        // handler returns. The default action, restored by then, kills the child, and the parent
        // sees a real death by signal.
        sa.sa_handler = [](int sig) {
            Settings::raiseCrashFlag();
            signal(sig, SIG_DFL);
            raise(sig);
        };
        sigaction(SIGSEGV, &sa, nullptr);
        raise(SIGSEGV);
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_EQ(readFile(file() + ".crash"), "AppErrToast\tb\ttrue\n");

    // The next load (a restart) merges the side file, persists it and removes it.
    s.reset(true);
    s.open(dir);
    EXPECT_TRUE(s.getBool("AppErrToast"));
    EXPECT_EQ(s.getString("id"), "kept");
    EXPECT_FALSE(fs::exists(file() + ".crash"));
    // The side file is gone by now, so a flag that survives this second restart must have been
    // written to the main file.
    s.reset(true);
    s.open(dir);
    EXPECT_TRUE(s.getBool("AppErrToast"));
}

TEST_F(SettingsTest, ArmedButNotRaisedChangesNothing) {
    ASSERT_TRUE(Settings::armCrashFlag("AppErrToast"));
    s.reload();  // merges the empty side file and re-arms
    EXPECT_FALSE(s.has("AppErrToast"));
    // Still armed after the merge: raising now lands in the new side file.
    Settings::raiseCrashFlag();
    s.reload();
    EXPECT_TRUE(s.getBool("AppErrToast"));
    // If still armed, the next raise would leave a side file whose true overrides the false stored
    // below.
    Settings::disarmCrashFlag();
    Settings::raiseCrashFlag();  // disarmed: no-op
    s.setBool("AppErrToast", false);
    s.reload();
    EXPECT_FALSE(s.getBool("AppErrToast", true));
}

}  // namespace
