#pragma once
// The key-value settings store. Values are kept as text with a type tag and written at once, on every change,
// to <folder>/settings.kv (one line per key: escaped key, tab, type tag, tab, escaped value), replaced atomically
// through a temporary file and a rename. The file ends with an end line, so one cut short is noticed; a file that
// was cut short or had bad lines is copied once to settings.kv.damaged before anything rewrites it.

#include <map>
#include <mutex>
#include <string>

namespace stage {

class Settings {
    struct Entry {
        char type;  // 'b', 'i', 'f', 'd' or 's'
        std::string text;
    };

public:
    static Settings& shared();

    // Points the store at a folder (the writable path) and loads its file, merging a crash side file left by a
    // previous run. Until open() is called, the first use opens FileUtils' writable path (memory only while unset).
    void open(const std::string& folder);
    bool isOpen() const;
    // <folder>/settings.kv, empty while no folder is set.
    std::string filePath() const;

    // Absent or unparsable values give the default. Reads parse the stored text whatever its tag.
    bool getBool(const std::string& key, bool def = false);
    int getInt(const std::string& key, int def = 0);
    float getFloat(const std::string& key, float def = 0.0f);
    double getDouble(const std::string& key, double def = 0.0);
    std::string getString(const std::string& key, const std::string& def = std::string());
    bool has(const std::string& key);

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    void remove(const std::string& key);
    // Empties every key and deletes the file.
    void clear();

    // A whole new set of keys, built before anything is written.
    class Fresh {
    public:
        void setBool(const std::string& key, bool value);
        void setInt(const std::string& key, int value);
        void setDouble(const std::string& key, double value);
        void setString(const std::string& key, const std::string& value);

    private:
        friend class Settings;
        std::map<std::string, Entry> m_entries;
    };
    // Every key replaced by those of `fresh` in one write of the file: a kill at any moment leaves the old keys or
    // the new ones, never no file or a file of part of them. False when the file could not be written (the
    // memory state is the new set all the same, as after any failed write).
    bool replaceAll(const Fresh& fresh);
    // Forces a write; false when the file could not be written (the previous file is then left intact).
    bool flush();
    // Forgets the memory state and reads the file again (a restart, for tests).
    void reload();

    // Crash flag. arm() (at launch) opens <folder>/settings.kv.crash and prepares the line "key = true";
    // raise() writes it with write(2) and fsync(2) only, so a signal handler may call it. The next load merges the
    // side file into the store and removes it.
    static bool armCrashFlag(const std::string& key);
    static void raiseCrashFlag();
    static void disarmCrashFlag();

    // Back to the unopened state, crash flag disarmed; the files are deleted unless kept.
    void reset(bool keepFile = false);

private:
    Settings() = default;
    // Callers hold m_mutex.
    void ensureOpenLocked();
    void openLocked(const std::string& folder);
    void loadLocked();
    void setLocked(const std::string& key, char type, std::string text);
    bool writeLocked();
    const Entry* findLocked(const std::string& key);
    bool armLocked(const std::string& key);

    std::mutex m_mutex;
    std::string m_folder;  // ends with "/", empty while unopened
    bool m_opened = false;
    std::map<std::string, Entry> m_entries;
    std::string m_crashKey;  // armed key, empty when disarmed
    int m_failedWrites = 0;  // writes failed since the last that succeeded: only the first of them is logged
};

}  // namespace stage
