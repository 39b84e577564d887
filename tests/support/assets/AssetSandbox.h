#pragma once
// Test fixture: a throw-away writable folder and a resource root for code that reads the game databases and
// table files. The root is either the built sample assets or an empty folder the test fills from text.

#include <string>

class AssetSandbox {
public:
    enum class Root {
        Sample,  // the sample assets built from assets/
        Own,     // an empty root; fill it with addDatabase / addTable
    };

    explicit AssetSandbox(Root root = Root::Sample);
    ~AssetSandbox();
    AssetSandbox(const AssetSandbox&) = delete;
    AssetSandbox& operator=(const AssetSandbox&) = delete;

    // Both end with "/".
    const std::string& writablePath() const { return m_writable; }
    const std::string& resourceRoot() const { return m_root; }

    // Builds <root>/data/SqliteDB/<name> from SQL text (Own root). False, with the message in lastError().
    bool addDatabase(const std::string& name, const std::string& sql);
    // Builds <root>/<path> (e.g. "data/XlsBoost.dat") from the ".gxt" text form, or writes raw bytes.
    bool addTable(const std::string& path, const std::string& gxtText);
    bool addFile(const std::string& path, const std::string& bytes);
    // Where the database helper keeps its working copy of a game database ("GameData.sqlite", ...).
    std::string workingCopy(const std::string& dbName) const;
    const std::string& lastError() const { return m_error; }

    // The built sample assets' resource root and the source folder of their text forms.
    static std::string sampleRoot();
    static std::string sampleSourceDir();

private:
    std::string m_base;      // the temporary folder holding both
    std::string m_writable;  // <base>/writable/
    std::string m_root;      // the resource root
    std::string m_error;
};
